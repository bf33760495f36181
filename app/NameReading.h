#pragma once
// A name's reading as syllables, for comparing how names sound: "hào rán" is the syllables hao
// (tone 4) and ran (tone 2). Tone 0 is a syllable written without a tone mark: a light syllable,
// or one that matches in any tone.

#include <QList>
#include <QString>

struct Syllable {
    QString letters; // lower case, no tone mark, ü kept
    int tone = 0;    // 1 to 4, 0 for none
    bool operator==(const Syllable&) const = default;
};

using Reading = QList<Syllable>;

// The syllables of tone-marked pinyin, apart by spaces or hyphens ("ōu-yáng", "hào rán").
Reading ParseReading(const QString& marked);

// The letters of `count` syllables from `from`, without tones, apart by spaces: the key under
// which words that sound alike in any tone meet.
QString ToneFreeKey(const Reading& reading, qsizetype from, qsizetype count);

// The initial of a toneless syllable ("zh" of "zhang"; y and w count as initials, since 杨艺 is as
// hard to say as 李玲), empty for none; the rest of the letters are its final.
QString InitialOf(const QString& letters);
