#include "app/NameReading.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace {

// The vowels with tone marks, as pinyin writes them (precomposed), and their plain letters.
struct MarkedVowel {
    char16_t marked;
    char16_t plain;
    int tone;
};
constexpr MarkedVowel kMarkedVowels[] = {
    {u'ā', u'a', 1}, {u'á', u'a', 2}, {u'ǎ', u'a', 3}, {u'à', u'a', 4}, {u'ē', u'e', 1}, {u'é', u'e', 2},
    {u'ě', u'e', 3}, {u'è', u'e', 4}, {u'ī', u'i', 1}, {u'í', u'i', 2}, {u'ǐ', u'i', 3}, {u'ì', u'i', 4},
    {u'ō', u'o', 1}, {u'ó', u'o', 2}, {u'ǒ', u'o', 3}, {u'ò', u'o', 4}, {u'ū', u'u', 1}, {u'ú', u'u', 2},
    {u'ǔ', u'u', 3}, {u'ù', u'u', 4}, {u'ǖ', u'ü', 1}, {u'ǘ', u'ü', 2}, {u'ǚ', u'ü', 3}, {u'ǜ', u'ü', 4},
    {u'ń', u'n', 2}, {u'ň', u'n', 3}, {u'ǹ', u'n', 4}, {u'ḿ', u'm', 2},
};

// The tone marks as combining characters, for text that comes decomposed.
int ToneOfMark(char16_t c) {
    switch (c) {
    case 0x0304:
        return 1;
    case 0x0301:
        return 2;
    case 0x030C:
        return 3;
    case 0x0300:
        return 4;
    default:
        return 0;
    }
}

bool IsSeparator(QChar c) {
    return c.isSpace() || c == QLatin1Char('-');
}

} // namespace

Reading ParseReading(const QString& marked) {
    Reading reading;
    Syllable current;
    const auto finish = [&] {
        if (!current.letters.isEmpty() || current.tone != 0)
            reading << current;
        current = Syllable{};
    };
    for (const QChar qc : marked) {
        if (IsSeparator(qc)) {
            finish();
            continue;
        }
        const char16_t c = qc.toLower().unicode();
        if (const int tone = ToneOfMark(c)) {
            current.tone = tone;
            continue;
        }
        const auto* vowel = std::find_if(std::begin(kMarkedVowels), std::end(kMarkedVowels),
                                         [c](const MarkedVowel& v) { return v.marked == c; });
        if (vowel != std::end(kMarkedVowels)) {
            current.letters += QChar(vowel->plain);
            current.tone = vowel->tone;
        } else if (c == 0x0308 && current.letters.endsWith(QLatin1Char('u'))) {
            current.letters.back() = QChar(u'ü'); // a decomposed ü
        } else {
            current.letters += QChar(c);
        }
    }
    finish();
    return reading;
}

QString ToneFreeKey(const Reading& reading, qsizetype from, qsizetype count) {
    QStringList letters;
    for (qsizetype i = from; i < from + count && i < reading.size(); ++i)
        letters << reading[i].letters;
    return letters.join(QLatin1Char(' '));
}

QString InitialOf(const QString& letters) {
    static const QStringList kInitials{
        QStringLiteral("zh"), QStringLiteral("ch"), QStringLiteral("sh"), QStringLiteral("b"),
        QStringLiteral("p"),  QStringLiteral("m"),  QStringLiteral("f"),  QStringLiteral("d"),
        QStringLiteral("t"),  QStringLiteral("n"),  QStringLiteral("l"),  QStringLiteral("g"),
        QStringLiteral("k"),  QStringLiteral("h"),  QStringLiteral("j"),  QStringLiteral("q"),
        QStringLiteral("x"),  QStringLiteral("r"),  QStringLiteral("z"),  QStringLiteral("c"),
        QStringLiteral("s"),  QStringLiteral("y"),  QStringLiteral("w"),
    };
    for (const QString& initial : kInitials) {
        if (letters.startsWith(initial))
            return initial;
    }
    return QString();
}
