#include "app/FixedCharacter.h"

#include "app/HanziBase.h"
#include "app/NamePinyin.h"
#include "app/NameReading.h"
#include "app/PoetryBase.h"

#include <QSet>
#include <algorithm>
#include <bit>

namespace {

bool InPlace(const QString& given, const QString& character, TCharacterPlace place) {
    const QStringList characters = NameCharacters(given);
    if (characters.size() != 2)
        return false;
    switch (place) {
    case TCharacterPlace::First:
        return characters[0] == character;
    case TCharacterPlace::Second:
        return characters[1] == character;
    case TCharacterPlace::Either:
        break;
    }
    return characters.contains(character);
}

bool IsLevelTone(int tone) {
    return tone == 1 || tone == 2;
}

// Whether two characters read badly side by side: one tone twice, or one initial, or one final.
bool ReadsBadly(const Syllable& a, const Syllable& b) {
    const QString initialA = InitialOf(a.letters), initialB = InitialOf(b.letters);
    return a.tone == b.tone || initialA == initialB ||
           a.letters.mid(initialA.size()) == b.letters.mid(initialB.size());
}

// How well two characters read side by side, beyond not reading badly: one level tone (平) and
// one oblique (仄), a partner with one reading only, from the commonest characters.
int SoundScore(const Syllable& a, const Syllable& b, const THanziInfo& partner) {
    return (IsLevelTone(a.tone) != IsLevelTone(b.tone) ? 2 : 0) + (partner.Polyphonic() ? -1 : 0) +
           (partner.Level() == 1 ? 1 : 0);
}

// How often each character stands first and second in the names of the program's sources: a
// partner is taken only in a place where names put it, so that a pairing reads like a name.
struct PlaceCounts {
    QHash<QString, int> first, second;
};

PlaceCounts CountPlaces(const std::vector<TCandidate>& names) {
    PlaceCounts counts;
    for (const TCandidate& n : names) {
        const QStringList characters = NameCharacters(n.given);
        if (characters.size() == 2) {
            ++counts.first[characters[0]];
            ++counts.second[characters[1]];
        }
    }
    return counts;
}

// A partner must stand in its place in at least this many names of the sources.
constexpr int kMinimumPlaceCount = 3;

// Pairings of the character with the name characters that suit the sex, that stand in the
// partner's place in the sources' names and read well with it.
std::vector<TCandidate> Pairings(const QString& character, TCharacterPlace place, const QString& sex,
                                 const std::vector<TCandidate>& sourceNames, THanziBase& base) {
    const std::optional<THanziInfo> own = base.Lookup(character);
    const Reading ownReading = ParseReading(own ? own->pinyin : QString());
    if (ownReading.size() != 1)
        return {};
    const PlaceCounts counts = CountPlaces(sourceNames);
    struct Scored {
        int sound, uses;
        TCandidate candidate;
    };
    std::vector<Scored> scored;
    for (const THanziInfo& partner : base.NameCharacters()) {
        if (partner.character == character || (partner.sex != sex && partner.sex != QStringLiteral("通")) ||
            partner.Level() == 0 || partner.Level() == 3 || !base.UnfitReason(partner.character).isEmpty())
            continue;
        const Reading partnerReading = ParseReading(partner.pinyin);
        if (partnerReading.size() != 1)
            continue;
        const QString note = QStringLiteral("由“%1”与“%2”搭配而成").arg(character, partner.character);
        const auto add = [&](const QString& given, const Syllable& first, const Syllable& second, int uses) {
            if (uses >= kMinimumPlaceCount && !ReadsBadly(first, second))
                scored.push_back(
                    Scored{SoundScore(first, second, partner), uses, TCandidate{given, note, {}}});
        };
        if (place != TCharacterPlace::Second)
            add(character + partner.character, ownReading[0], partnerReading[0],
                counts.second.value(partner.character));
        if (place != TCharacterPlace::First)
            add(partner.character + character, partnerReading[0], ownReading[0],
                counts.first.value(partner.character));
    }
    // The most used in their place first, in steps of doubling, so that a better sound comes
    // before a few more uses.
    const auto step = [](int uses) { return std::bit_width(static_cast<unsigned>(uses)); };
    std::stable_sort(scored.begin(), scored.end(), [&](const Scored& a, const Scored& b) {
        if (step(a.uses) != step(b.uses))
            return step(a.uses) > step(b.uses);
        return a.sound != b.sound ? a.sound > b.sound : a.uses > b.uses;
    });
    std::vector<TCandidate> pairings;
    for (Scored& s : scored)
        pairings.push_back(std::move(s.candidate));
    return pairings;
}

} // namespace

QString PlaceName(TCharacterPlace place) {
    switch (place) {
    case TCharacterPlace::First:
        return QStringLiteral("第一个字");
    case TCharacterPlace::Second:
        return QStringLiteral("第二个字");
    case TCharacterPlace::Either:
        break;
    }
    return QStringLiteral("都可以");
}

QString FixedCharacterRefusal(const QString& text, THanziBase& base) {
    const QString character = text.trimmed();
    if (character.isEmpty())
        return QStringLiteral("请输入一个想放进名字里的汉字。");
    const std::optional<THanziInfo> info =
        CharacterCount(character) == 1 ? base.Lookup(character) : std::nullopt;
    if (!info)
        return QStringLiteral("“%1”不是一个汉字，请只输入一个汉字。").arg(character);
    if (info->Level() == 0)
        return QStringLiteral(
                   "“%1”不在《通用规范汉字表》的 8,105 字之内：银行、学校、车票和证件的系统可能打不出它，"
                   "不宜用在名字里。")
            .arg(character);
    const QString reason = base.UnfitReason(character);
    if (!reason.isEmpty())
        return QStringLiteral("“%1”不宜用在名字里：%2。").arg(character, reason);
    return QString();
}

std::vector<TCandidate> FixedCharacterNames(const QString& character, TCharacterPlace place,
                                            const QString& sex, const QStringList& tableNames,
                                            TPoetryBase& poetry, THanziBase& base) {
    std::vector<TCandidate> candidates;
    if (sex != QStringLiteral("男") && sex != QStringLiteral("女"))
        return candidates;
    std::vector<TCandidate> sourceNames;
    for (const QString& given : tableNames)
        sourceNames.push_back(TCandidate{given, QString(), {}});
    for (const QString& kind : {QStringLiteral("唐诗"), QStringLiteral("宋词"), QStringLiteral("成语")}) {
        for (const TSourceName& n : poetry.Names(kind, sex))
            sourceNames.push_back(TCandidate{n.given, n.source.Text(), n.source});
    }
    QSet<QString> seen;
    const auto take = [&](const TCandidate& c) {
        if (InPlace(c.given, character, place) && !seen.contains(c.given)) {
            seen.insert(c.given);
            candidates.push_back(c);
        }
    };
    for (const TCandidate& c : sourceNames)
        take(c);
    for (const TCandidate& c : Pairings(character, place, sex, sourceNames, base))
        take(c);
    return candidates;
}
