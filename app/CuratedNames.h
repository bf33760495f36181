#pragma once
// The hand-written lists of the name database: nicknames (小名) and doubled given names (叠字),
// each with what it evokes, and given names for fiction by style. Each list for a sex holds the
// lines for that sex and those for both (通), in the order of the list.

#include "app/PressList.h"

#include <QStringList>
#include <vector>

class QSqlDatabase;

// None for a sex other than 男 or 女, or a database without the list.
std::vector<TCandidate> Nicknames(QSqlDatabase db, const QString& sex);
// The given names are the character doubled ("依依").
std::vector<TCandidate> DoubledNames(QSqlDatabase db, const QString& sex);
// The given names of a style of fiction ("武侠") for 男 or 女.
QStringList FictionNames(QSqlDatabase db, const QString& style, const QString& sex);
