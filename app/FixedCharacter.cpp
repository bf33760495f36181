#include "app/FixedCharacter.h"

#include "app/HanziBase.h"
#include "app/NamePinyin.h"
#include "app/NameReading.h"
#include "app/PoetryBase.h"

#include <QSet>
#include <algorithm>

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

// How well two characters read side by side: different tones, and better one level (平) and one
// oblique (仄); different initials and finals; a partner for this sex rather than for both, from
// the commonest characters, with one reading only.
int SoundScore(const Syllable& a, const Syllable& b, const THanziInfo& partner, const QString& sex) {
    int score = 0;
    if (a.tone != b.tone)
        score += 2;
    if (IsLevelTone(a.tone) != IsLevelTone(b.tone))
        score += 2;
    const QString initialA = InitialOf(a.letters), initialB = InitialOf(b.letters);
    if (initialA == initialB)
        score -= 3;
    if (a.letters.mid(initialA.size()) == b.letters.mid(initialB.size()))
        score -= 3;
    if (partner.sex == sex)
        score += 1;
    if (partner.Level() == 1)
        score += 1;
    if (partner.Polyphonic())
        score -= 1;
    return score;
}

// Pairings of the character with every name character that suits the sex, best first.
std::vector<TCandidate> Pairings(const QString& character, TCharacterPlace place, const QString& sex,
                                 THanziBase& base) {
    const std::optional<THanziInfo> own = base.Lookup(character);
    const Reading ownReading = ParseReading(own ? own->pinyin : QString());
    if (ownReading.size() != 1)
        return {};
    struct Scored {
        int score;
        int rank;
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
        const auto add = [&](const QString& given, const Syllable& first, const Syllable& second) {
            scored.push_back(Scored{SoundScore(first, second, partner, sex), partner.standardNumber,
                                    TCandidate{given, note, {}}});
        };
        if (place != TCharacterPlace::Second)
            add(character + partner.character, ownReading[0], partnerReading[0]);
        if (place != TCharacterPlace::First)
            add(partner.character + character, partnerReading[0], ownReading[0]);
    }
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        return a.score != b.score ? a.score > b.score : a.rank < b.rank;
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
    QSet<QString> seen;
    const auto take = [&](const TCandidate& c) {
        if (InPlace(c.given, character, place) && !seen.contains(c.given)) {
            seen.insert(c.given);
            candidates.push_back(c);
        }
    };
    for (const QString& given : tableNames)
        take(TCandidate{given, QString(), {}});
    for (const QString& kind : {QStringLiteral("唐诗"), QStringLiteral("宋词"), QStringLiteral("成语")}) {
        for (const TSourceName& n : poetry.Names(kind, sex))
            take(TCandidate{n.given, n.source.Text(), n.source});
    }
    for (const TCandidate& c : Pairings(character, place, sex, base))
        take(c);
    return candidates;
}
