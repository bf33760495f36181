#pragma once
// What the naming buttons other than the start button have in common: a list of candidate given
// names, best first, shown 77 at a time. Each press goes on from where the last one of the same
// list stopped, so every press shows new names, shows none twice, and shows only full names that
// pass the full-name check with the window's family name.

#include "app/PoetryBase.h"

#include <QHash>
#include <QString>
#include <vector>

class TFullNameCheck;

// A given name a list may show, with the lines its tooltip adds: its source (a poem's line or
// an idiom, written out only for the names shown), or a note (its elements, what a nickname
// evokes, that it is a pairing).
struct TCandidate {
    QString given;
    QString note;
    TSource source; // empty unless it comes from a poem or an idiom
};

struct TSuggestion {
    QString fullName; // as the cell shows it
    QString given;
    QString reading; // of what the cell shows, in pinyin
    QString note;
    TSource source;
};

// Where the presses of each list stopped: per button and the fields it depends on.
class TPressCursor {
public:
    qsizetype& At(const QString& kind, const QString& sex, const QString& length) {
        return next_[kind + QLatin1Char('\t') + sex + QLatin1Char('\t') + length];
    }

private:
    QHash<QString, qsizetype> next_;
};

inline constexpr qsizetype kNamesPerPress = 77;

// Up to 77 candidates from `next` on, going round once; `next` moves past them (to 0 when the
// whole list fitted). With `showFamily` off the cells show the given name alone (a nickname),
// but it is still checked with the family name, as it is called out.
std::vector<TSuggestion> TakePress(const std::vector<TCandidate>& candidates, const QString& familyName,
                                   const TFullNameCheck& check, qsizetype& next, bool showFamily = true);

// The pinyin of a given name, worked out once each.
const QString& GivenReading(const QString& given);
