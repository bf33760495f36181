#include "app/NameExplanation.h"

#include "app/ChartNeed.h"
#include "app/FullNameCheck.h"
#include "app/NamePinyin.h"
#include "app/NameReading.h"

#include <QSet>

namespace {

// Notes on what makes a name hard to say: every syllable in one tone, or with one initial, or one
// final.
QStringList SoundNotes(const Reading& reading) {
    QStringList notes;
    if (reading.size() < 2)
        return notes;
    QSet<int> tones;
    QSet<QString> initials, finals;
    for (const Syllable& s : reading) {
        const QString initial = InitialOf(s.letters);
        tones.insert(s.tone);
        initials.insert(initial.isEmpty() ? QStringLiteral("-") : initial);
        finals.insert(s.letters.mid(initial.size()));
    }
    if (tones.size() == 1)
        notes << QStringLiteral("各字同一声调，读来平板，略显拗口");
    if (initials.size() == 1)
        notes << QStringLiteral("各字声母相同，连读拗口");
    if (finals.size() == 1)
        notes << QStringLiteral("各字韵母相同，连读拗口");
    return notes;
}

// What the given name's elements bring to a chart that lacks some (or, lacking none, to its
// weakest).
QString ChartNote(const QString& elements, const std::array<int, 5>& chart) {
    const TChartNeed need = ChartNeed(chart);
    QString brought;
    for (const QChar element : need.elements) {
        if (elements.contains(element))
            brought += element;
    }
    if (!need.lacking) {
        const QString head = QStringLiteral("八字五行俱全，最弱为%1").arg(need.elements);
        return brought.isEmpty() ? head + QStringLiteral("；名字未带%1").arg(need.elements)
                                 : head + QStringLiteral("；名字带%1，可补其弱").arg(brought);
    }
    const QString head = QStringLiteral("八字五行缺%1").arg(need.elements);
    return brought.isEmpty() ? head + QStringLiteral("；名字未补%1").arg(need.elements)
                             : head + QStringLiteral("；名字带%1，补其所缺").arg(brought);
}

} // namespace

QStringList TNameExplanation::Unknown() const {
    QStringList unknown;
    for (const TCharacterCard& c : characters) {
        if (!c.info)
            unknown << c.character;
    }
    return unknown;
}

QStringList TNameExplanation::OutsideStandardList() const {
    QStringList outside;
    for (const TCharacterCard& c : characters) {
        if (!c.info || c.info->Level() == 0)
            outside << c.character;
    }
    return outside;
}

TNameExplanation ExplainName(const QString& family, const QString& given, const QString& sex,
                             THanziBase& base, const TFullNameCheck& check,
                             const std::optional<std::array<int, 5>>& chart) {
    TNameExplanation card;
    card.family = family;
    card.given = given;
    card.sex = sex;
    const QString familyPinyin = FamilyNamePinyin(family);
    const std::optional<QString> stored = check.StoredReading(given);
    const QString givenPinyin = stored ? *stored : GivenNamePinyin(given);
    card.pinyin = (familyPinyin + QLatin1Char(' ') + givenPinyin).simplified();
    const Reading familyReading = ParseReading(familyPinyin);
    const Reading givenReading = ParseReading(givenPinyin);
    const QStringList syllables = card.pinyin.split(QLatin1Char(' '), Qt::SkipEmptyParts);

    const QStringList familyCharacters = NameCharacters(family);
    const QStringList givenCharacters = NameCharacters(given);
    QList<int> familyStrokes, givenStrokes;
    bool strokesKnown = true;
    const QStringList all = familyCharacters + givenCharacters;
    for (qsizetype i = 0; i < all.size(); ++i) {
        TCharacterCard c{all[i], i < syllables.size() ? syllables[i] : QString(), base.Lookup(all[i])};
        strokesKnown = strokesKnown && c.info && c.info->kangxiStrokes > 0;
        (i < familyCharacters.size() ? familyStrokes : givenStrokes) << (c.info ? c.info->kangxiStrokes : 0);
        if (i >= familyCharacters.size() && c.info)
            card.elements += c.info->element;
        card.characters << c;
    }

    const Reading reading = familyReading + givenReading;
    QStringList tones;
    for (const Syllable& s : reading) {
        tones << QString::number(s.tone);
        card.pingze += s.tone == 1 || s.tone == 2   ? QStringLiteral("平")
                       : s.tone == 3 || s.tone == 4 ? QStringLiteral("仄")
                                                    : QStringLiteral("轻");
    }
    card.tones = tones.join(QLatin1Char(' '));
    card.soundNotes = SoundNotes(reading);
    card.refusal = check.Refusal(family, familyReading, given, givenReading);
    card.common = base.IsCommonName(given, sex);
    if (chart)
        card.chartNote = ChartNote(card.elements, *chart);
    if (strokesKnown && !familyStrokes.isEmpty() && !givenStrokes.isEmpty())
        card.grids = FiveGridsOf(familyStrokes, givenStrokes);
    return card;
}
