#pragma once
// The names of 唐诗起名, 宋词起名 and 成语起名: full names whose given names come from a line of
// a poem or from an idiom, best first. Each press goes on from where the last one stopped, so
// every press shows new names, and shows none twice; each passes the full-name check, as the
// start button's names do. A one-character given name (二字) is the first character of such a
// name when it stands alone as a name (the program's single-character list for the sex).

#include "app/PressList.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class QSqlDatabase;
class TFullNameCheck;

// The given names of the name database's table for a sex (男 or 女) and length, each once, in the
// table's order. None for another sex or a database without the table.
QStringList TableNames(QSqlDatabase db, const QString& sex, bool twoCharacters);

// The characters of the name database's single-character table for a sex (男 or 女): those that
// stand alone as a name. None for another sex or a database without the table.
QSet<QString> SingleCharacters(QSqlDatabase db, const QString& sex);

// Up to 77 names of `kind` ("唐诗", "宋词" or "成语") for the family name, sex and length as the
// window holds them (三字: two-character given names; anything else: one character). Nothing for
// a sex other than 男 or 女. `singleCharacters` are the characters that stand alone as a name for
// that sex. Each name's note is its source. Throws EDatabaseError when the corpus cannot be read.
std::vector<TSuggestion> SuggestSourceNames(const QString& kind, const QString& familyName,
                                            const QString& sex, const QString& length, TPoetryBase& poetry,
                                            const TFullNameCheck& check,
                                            const QSet<QString>& singleCharacters, TPressCursor& cursor);
