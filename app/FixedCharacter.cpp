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

// Characters no pairing ends on: a given name ending in 子 reads as a Japanese woman's name or
// as a noun (桌子, 梳子) when it is not a name of the sources.
const QStringList kNeverLastInPairing{QStringLiteral("子")};

// Characters that poems put beside others as grammar, not as an image: pronouns, particles,
// prepositions, places and times in a sentence (子而, 雨中, 来月, 人书).
const QString kGrammarCharacters =
    QStringLiteral("之而其中上下来去时里间门人今从未以于与为所者也乎兮焉哉同成行问闻随自向何此彼"
                   "不无已又亦皆将欲犹却能可得见在有是非年日一二三四五六七八九十百千");

// A partner must stand in its place in at least this many names of the sources: a place where
// names put it.
constexpr int kMinimumPlaceCount = 2;

// A pairing is two characters that poems put side by side, in that order, at least this often:
// an image they share (秋月, 安澜), not two characters that merely sound well together. One that
// is also an everyday word (明月, 书信, 正月, 雨伞 for 雨珊) reads as that word, not as a name.
constexpr int kMinimumVerses = 3;

// Pairings of the character with the name characters that suit the sex, that names put in the
// partner's place, that the poems of the corpus put side by side with it, and that read well and
// not as an everyday word. A character that names and poems rarely pair gets few or none: fewer
// names, not names no parent would give (a reader graded pairings with merely popular partners,
// 卓月, 超雨, 守思, as machine-made).
std::vector<TCandidate> Pairings(const QString& character, TCharacterPlace place, const QString& sex,
                                 const std::vector<TCandidate>& sourceNames, THanziBase& base,
                                 TPoetryBase& poetry) {
    QHash<QString, int> firsts, seconds; // how often each character stands there in the sources
    for (const TCandidate& n : sourceNames) {
        const QStringList characters = NameCharacters(n.given);
        if (characters.size() == 2) {
            ++firsts[characters[0]];
            ++seconds[characters[1]];
        }
    }
    const std::optional<THanziInfo> own = base.Lookup(character);
    const Reading ownReading = ParseReading(own ? own->pinyin : QString());
    if (ownReading.size() != 1)
        return {};
    const QHash<QString, int> after =
        place != TCharacterPlace::Second ? poetry.Neighbours(character, false) : QHash<QString, int>();
    const QHash<QString, int> before =
        place != TCharacterPlace::First ? poetry.Neighbours(character, true) : QHash<QString, int>();
    struct Scored {
        int verses, sound;
        TCandidate candidate;
    };
    std::vector<Scored> scored;
    for (const THanziInfo& partner : base.NameCharacters()) {
        if (partner.character == character || kGrammarCharacters.contains(partner.character) ||
            (partner.sex != sex && partner.sex != QStringLiteral("通")) || partner.Level() == 0 ||
            partner.Level() == 3 || !base.UnfitReason(partner.character).isEmpty())
            continue;
        const Reading partnerReading = ParseReading(partner.pinyin);
        if (partnerReading.size() != 1)
            continue;
        const auto add = [&](const QString& given, const Syllable& first, const Syllable& second, int verses,
                             int uses) {
            if (verses < kMinimumVerses || uses < kMinimumPlaceCount || ReadsBadly(first, second) ||
                kNeverLastInPairing.contains(NameCharacters(given).constLast()) ||
                !base.WordSoundingLike(given).isEmpty())
                return;
            scored.push_back(Scored{verses, SoundScore(first, second, partner),
                                    TCandidate{given,
                                               QStringLiteral("由“%1”与“%2”搭配而成，诗词里常见二字相连")
                                                   .arg(character, partner.character),
                                               {}}});
        };
        if (place != TCharacterPlace::Second)
            add(character + partner.character, ownReading[0], partnerReading[0],
                after.value(partner.character), seconds.value(partner.character));
        if (place != TCharacterPlace::First)
            add(partner.character + character, partnerReading[0], ownReading[0],
                before.value(partner.character), firsts.value(partner.character));
    }
    // The commonest in the poems first.
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        return a.verses != b.verses ? a.verses > b.verses : a.sound > b.sound;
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
            sourceNames.push_back(TCandidate{n.given, QString(), n.source});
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
    for (const TCandidate& c : Pairings(character, place, sex, sourceNames, base, poetry))
        take(c);
    return candidates;
}

QString NoFixedCharacterNames(const QString& character, const QString& familyName, bool anyCandidate,
                              THanziBase& base) {
    if (!anyCandidate)
        return QStringLiteral(
                   "名单和诗词成语里没有含“%1”的名字，诗词里也少见与它相连的名字用字，请换一个字或换个位置。")
            .arg(character);
    const std::optional<THanziInfo> info = base.Lookup(character);
    const Reading own = ParseReading(info ? info->pinyin : QString());
    const Reading family = ParseReading(FamilyNamePinyin(familyName));
    if (own.size() == 1 && !family.isEmpty() && own[0].letters == family.constLast().letters)
        return QStringLiteral("“%1”与姓“%2”同音，放进名字里连读相叠，请换一个字。")
            .arg(character, familyName);
    return QStringLiteral("含“%1”的名字与姓“%2”连读时都有不好的谐音或与名人同名，请换一个字。")
        .arg(character, familyName);
}
