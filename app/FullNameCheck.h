#pragma once
// The check every full name passes before the program shows it: a family name and a given name
// together must not sound like a word with a bad or silly sense (杨伟 is heard as 阳痿, 吴知夏
// begins with 无知), nor be or sound like the name of a well-known person (王俊凯, 吴亦凡). A list
// shared by every family name cannot avoid these; only the full name shows them.
//
// The words and people are data of the name database (table `avoid`: word, reading, rule, kind),
// judged by reading when the lists were built; so are the readings of the given names (table
// `readings`: name, pinyin), which the check compares and the tooltips show. A word is matched in any tone
// (rule "any") or in its own tones (rule "tones"), where a syllable written without a tone matches any tone
// and a third tone before another third is heard as the second it is said as (左婉 as 昨晚).
// The check looks at the whole full name and at every stretch of two or three syllables that
// holds both the end of the family name and the start of the given name; and a given name that
// opens on the family name's own syllable (朱珠, 杨洋) stutters, in any tone, as a two-character
// one that ends on it echoes (杨一阳).

#include "app/NameReading.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVarLengthArray>
#include <optional>
#include <vector>

class QSqlDatabase;

class TFullNameCheck {
public:
    // Reads the tables `avoid` and `readings` of `db`; a database without them checks nothing
    // and knows no reading. Loading again with the same `source` does nothing.
    void Load(QSqlDatabase db, const QString& source);
    void Clear();
    qsizetype Size() const { return size_; }

    // Adds one entry; `reading` is tone-marked pinyin. For tests and tools.
    void Add(const QString& word, const QString& reading, bool anyTone, bool person);

    // The stored reading of a given name of the database, or none.
    std::optional<QString> StoredReading(const QString& givenName) const;

    // The word or person the full name is heard as, or empty when it may be shown.
    QString Refusal(const QString& familyName, const Reading& family, const QString& givenName,
                    const Reading& given) const;

    // For each syllable of a full name, whether it is a third tone before another.
    using Rises = QVarLengthArray<bool, 8>;

private:
    struct Entry {
        QString word;
        Reading reading;
        bool anyTone = false;
        bool person = false;
    };
    // The entry that `count` syllables of a full name from `from` are heard as; `rises` tells, for
    // each syllable of the name, whether it is a third tone before another, said as a second.
    const Entry* Match(const Reading& name, const Rises& rises, qsizetype from, qsizetype count,
                       bool whole) const;

    QHash<QString, std::vector<Entry>> byToneFreeKey_;
    QSet<QString> people_; // as written
    QHash<QString, QString> readings_;
    QString source_;
    qsizetype size_ = 0;
};
