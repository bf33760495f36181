// The naming functions beside the start button on the shipped data: 定字起名 (its refusals, and
// names that hold the character in its place), 五行起名 (names that bring what the chart lacks,
// or its weakest), 小名 and 叠字 (for the sex, checked with the family name), the presses' walk
// through a list, and the names for fiction.

#include "app/CuratedNames.h"
#include "app/ElementNames.h"
#include "app/FictionNames.h"
#include "app/FixedCharacter.h"
#include "app/FullNameCheck.h"
#include "app/HanziBase.h"
#include "app/NamePinyin.h"
#include "app/NameStore.h"
#include "app/PoetryBase.h"
#include "app/SourceNames.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct Shipped {
    Shipped() {
        names.SetConnectionString(QStringLiteral(TOLVANE_NAME_DATABASE));
        hanzi.SetPath(QStringLiteral(TOLVANE_HANZI_DATABASE));
        poetry.SetPath(QStringLiteral(TOLVANE_POETRY_DATABASE));
        check.Load(names.Database(), names.ConnectionString());
    }
    TADOConnection names;
    THanziBase hanzi;
    TPoetryBase poetry;
    TFullNameCheck check;
};

Shipped& Data() {
    static Shipped* data = new Shipped;
    return *data;
}

TEST(FixedCharacter, RefusesWhatCannotStandInAName) {
    const struct {
        const char* typed;
        const char* says;
    } cases[] = {
        {"", "请输入一个"},    {"安然", "不是一个汉字"}, {"a", "不是一个汉字"},
        {"😀", "不是一个汉字"}, {"𪚥", "不是一个汉字"}, // outside the knowledge base
        {"玥", nullptr},                               // in the list of 8,105
        {"死", "字义为死亡"},  {"病", "不宜用在名字里"},
    };
    for (const auto& c : cases) {
        const QString refusal = FixedCharacterRefusal(QString::fromUtf8(c.typed), Data().hanzi);
        if (!c.says)
            EXPECT_TRUE(refusal.isEmpty()) << c.typed << ": " << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.says)))
                << c.typed << ": " << refusal.toStdString();
    }
}

TEST(FixedCharacter, CharacterOutsideTheStandardListIsRefusedWithTheReason) {
    // A character the base knows (a name source uses it) but the 2013 list does not hold.
    QString outside;
    for (const char* c : {"嬅", "卨", "冫"}) {
        const std::optional<THanziInfo> info = Data().hanzi.Lookup(QString::fromUtf8(c));
        if (info && info->Level() == 0) {
            outside = info->character;
            break;
        }
    }
    ASSERT_FALSE(outside.isEmpty());
    EXPECT_TRUE(FixedCharacterRefusal(outside, Data().hanzi).contains(QStringLiteral("8,105")));
}

TEST(FixedCharacter, NamesHoldTheCharacterInItsPlaceSourcesFirst) {
    Shipped& d = Data();
    const QString an = QStringLiteral("安");
    for (const TCharacterPlace place :
         {TCharacterPlace::First, TCharacterPlace::Second, TCharacterPlace::Either}) {
        for (const char* sex : {"男", "女"}) {
            SCOPED_TRACE(PlaceName(place).toStdString() + sex);
            const QString s = QString::fromUtf8(sex);
            const std::vector<TCandidate> names =
                FixedCharacterNames(an, place, s, TableNames(d.names.Database(), s, true), d.poetry, d.hanzi);
            ASSERT_GE(names.size(), 3u);
            QSet<QString> seen;
            bool pairing = false;
            for (const TCandidate& n : names) {
                const QStringList characters = NameCharacters(n.given);
                ASSERT_EQ(characters.size(), 2);
                if (place == TCharacterPlace::First) {
                    EXPECT_EQ(characters[0], an);
                } else if (place == TCharacterPlace::Second) {
                    EXPECT_EQ(characters[1], an);
                } else {
                    EXPECT_TRUE(characters.contains(an));
                }
                EXPECT_FALSE(seen.contains(n.given)) << n.given.toStdString();
                seen.insert(n.given);
                // Pairings only after every name of the sources.
                const bool isPairing = n.note.startsWith(QStringLiteral("由“"));
                EXPECT_FALSE(pairing && !isPairing) << n.given.toStdString();
                pairing = pairing || isPairing;
            }
        }
    }
    EXPECT_TRUE(
        FixedCharacterNames(an, TCharacterPlace::Either, QStringLiteral("未知"), {}, d.poetry, d.hanzi)
            .empty());
}

// Pairings are images poems make with the character, not everyday words or grammar: 秋月 and
// 秋雨 come, 明月 (a word), 正月, 九月, 上月 (a month), 雨中 and 雨伞-like 雨珊 do not, and none
// ends on 子.
TEST(FixedCharacter, PairingsAreImagesOfThePoemsNotEverydayWords) {
    Shipped& d = Data();
    const auto pairings = [&](const char* character, TCharacterPlace place, const char* sex) {
        QStringList given;
        const QString s = QString::fromUtf8(sex);
        for (const TCandidate& n :
             FixedCharacterNames(QString::fromUtf8(character), place, s,
                                 TableNames(d.names.Database(), s, true), d.poetry, d.hanzi)) {
            if (n.note.startsWith(QStringLiteral("由“")))
                given << n.given;
        }
        return given;
    };
    const QStringList moon = pairings("月", TCharacterPlace::Second, "男");
    EXPECT_TRUE(moon.contains(QStringLiteral("秋月"))) << moon.join(' ').toStdString();
    for (const char* word : {"明月", "正月", "九月", "上月", "年月", "来月"})
        EXPECT_FALSE(moon.contains(QString::fromUtf8(word))) << word;
    const QStringList rain = pairings("雨", TCharacterPlace::Either, "女");
    EXPECT_TRUE(rain.contains(QStringLiteral("秋雨"))) << rain.join(' ').toStdString();
    for (const char* word : {"雨中", "雨珊", "雨时"})
        EXPECT_FALSE(rain.contains(QString::fromUtf8(word))) << word;
    for (const QString& given : pairings("子", TCharacterPlace::Either, "男"))
        EXPECT_FALSE(given.endsWith(QStringLiteral("子"))) << given.toStdString();
}

TEST(ElementNames, NamesBringWhatTheChartLacksOrItsWeakest) {
    Shipped& d = Data();
    const QStringList table = TableNames(d.names.Database(), QStringLiteral("男"), true);
    const struct {
        std::array<int, 5> chart; // 木 火 土 金 水
        const char* needs;
        const char* line;
    } cases[] = {
        {{2, 2, 2, 2, 0}, "水", "八字缺水"},
        {{0, 0, 4, 4, 0}, "木火水", "八字缺木、火、水"},
        {{3, 0, 3, 0, 2}, "火金", "八字缺火、金"},
        {{2, 1, 2, 2, 1}, "火水", "八字五行俱全，最弱为火、水"}, // lacks nothing: the weakest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.needs);
        const std::vector<TCandidate> names = ElementNames(c.chart, table, d.hanzi);
        ASSERT_GE(names.size(), 77u);
        for (const TCandidate& n : names) {
            QSet<QString> brought;
            for (const QString& character : NameCharacters(n.given)) {
                const QString element = d.hanzi.Lookup(character)->element;
                if (QString::fromUtf8(c.needs).contains(element))
                    brought.insert(element);
            }
            // As many needs as the name has characters, or all of them.
            EXPECT_EQ(brought.size(), std::min<qsizetype>(QString::fromUtf8(c.needs).size(), 2))
                << n.given.toStdString();
            EXPECT_TRUE(n.note.contains(QString::fromUtf8(c.line))) << n.note.toStdString();
            EXPECT_TRUE(n.note.contains(QStringLiteral("传统")));
        }
    }
    // One need: every name brings it.
    const std::vector<TCandidate> water = ElementNames({2, 2, 2, 2, 0}, table, d.hanzi);
    EXPECT_TRUE(water.front().note.contains(QStringLiteral("水")));
}

TEST(CuratedNames, NicknamesAndDoubledNamesSuitTheSexAndPassTheCheck) {
    Shipped& d = Data();
    for (const char* sex : {"男", "女"}) {
        const QString s = QString::fromUtf8(sex);
        const std::vector<TCandidate> nicknames = Nicknames(d.names.Database(), s);
        EXPECT_GE(nicknames.size(), 150u) << sex;
        for (const TCandidate& n : nicknames)
            EXPECT_FALSE(n.note.isEmpty()) << n.given.toStdString();
        const std::vector<TCandidate> doubled = DoubledNames(d.names.Database(), s);
        EXPECT_GE(doubled.size(), 5u) << sex; // few boys' formal names are doubled today
        for (const TCandidate& n : doubled)
            EXPECT_EQ(n.given.left(n.given.size() / 2), n.given.mid(n.given.size() / 2));
    }
    EXPECT_TRUE(Nicknames(d.names.Database(), QStringLiteral("其他")).empty());

    // A nickname is shown alone but checked with the family name, as it is called out.
    TFullNameCheck check;
    const std::vector<TCandidate> list{{QStringLiteral("朵朵"), QStringLiteral("像花朵"), {}},
                                       {QStringLiteral("乐乐"), QStringLiteral("快乐"), {}}};
    check.Add(QStringLiteral("吴朵朵"), QStringLiteral("wú duǒ duǒ"), false, true);
    qsizetype next = 0;
    const std::vector<TSuggestion> shown = TakePress(list, QStringLiteral("吴"), check, next, false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].fullName, QStringLiteral("乐乐"));
    EXPECT_EQ(shown[0].reading, QStringLiteral("lè lè"));
}

TEST(PressList, PressesGoOnWhereTheLastStoppedAndWrapAround) {
    std::vector<TCandidate> list;
    for (int i = 0; i < 100; ++i)
        list.push_back(TCandidate{QString(QChar(0x4E00 + i)) + QChar(0x4E00 + i / 2), QString(), {}});
    list.push_back(list.front()); // a name listed twice is shown once a press
    const TFullNameCheck check;
    qsizetype next = 0;
    const std::vector<TSuggestion> first = TakePress(list, QStringLiteral("李"), check, next);
    ASSERT_EQ(first.size(), 77u);
    EXPECT_EQ(next, 77);
    const std::vector<TSuggestion> second = TakePress(list, QStringLiteral("李"), check, next);
    ASSERT_EQ(second.size(), 77u);
    EXPECT_EQ(second.front().given, list[77].given);
    QSet<QString> givens;
    for (const TSuggestion& s : second)
        givens.insert(s.given);
    EXPECT_EQ(givens.size(), 77); // the repeat at the end is skipped in favour of the next
    next = 1000;                  // a cursor past the end of a shorter list starts at its last
    EXPECT_EQ(TakePress(list, QString(), check, next).size(), 77u);
}

TEST(FictionNames, BatchesAreOfTheStyleSexAndCountAndSeedRepeatsThem) {
    Shipped& d = Data();
    const QStringList wuxia = FictionNames(d.names.Database(), QStringLiteral("武侠"), QStringLiteral("女"));
    ASSERT_GE(wuxia.size(), 60);
    for (const QString& style : kFictionStyles) {
        SCOPED_TRACE(style.toStdString());
        std::mt19937 random(7);
        const TFictionRequest request{style, QStringLiteral("女"), 200};
        const QStringList names = FictionFullNames(request, d.names.Database(), d.poetry, d.check, random);
        EXPECT_EQ(names.size(), 200);
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
        bool compound = false;
        for (const QString& name : names) {
            const TNameParts parts = SplitFullName(name);
            EXPECT_EQ(CharacterCount(parts.given), 2) << name.toStdString();
            compound = compound || CharacterCount(parts.family) == 2;
            if (style == QStringLiteral("武侠")) {
                EXPECT_TRUE(wuxia.contains(parts.given)) << name.toStdString();
            }
        }
        if (style != QStringLiteral("现代")) {
            EXPECT_TRUE(compound);
        }
        std::mt19937 again(7);
        EXPECT_EQ(FictionFullNames(request, d.names.Database(), d.poetry, d.check, again), names);
    }
}

} // namespace
