#pragma once
// 定字起名: two-character given names that hold one character the parents have chosen, in the
// place they want it. First the names of the program's own sources that hold it (the name table
// for the sex, then names from poems, then from idioms), then, to fill the list, pairings of it
// with the characters we wrote meanings for, the best-sounding first.

#include "app/PressList.h"

#include <QString>
#include <QStringList>
#include <vector>

class THanziBase;
class TPoetryBase;

enum class TCharacterPlace { First, Second, Either };

// Why `text` cannot be the chosen character, in a sentence for the parent, or empty when it
// can: it must be one character of the 2013 list of 8,105 whose sense suits a name.
QString FixedCharacterRefusal(const QString& text, THanziBase& base);

// Every candidate for the character (one that passes FixedCharacterRefusal), place and sex (男 or
// 女; none for another), best first, each given name once. `tableNames` are the two-character
// given names of the name table for the sex.
std::vector<TCandidate> FixedCharacterNames(const QString& character, TCharacterPlace place,
                                            const QString& sex, const QStringList& tableNames,
                                            TPoetryBase& poetry, THanziBase& base);

// Why a press of 定字起名 shows no name, for a parent: no name holds the character (`anyCandidate`
// false), or every one is refused with the family name, as one with the same sound as the
// character always is (陈 and 晨).
QString NoFixedCharacterNames(const QString& character, const QString& familyName, bool anyCandidate,
                              THanziBase& base);

// The place as the dialog and the command line name it: "第一个字", "第二个字", "都可以".
QString PlaceName(TCharacterPlace place);
