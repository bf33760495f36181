// The name card: the five grids for single and compound family names and one- and two-character
// given names, the notes on how a name sounds, the card of a typed name with a character outside
// the standard list, and keeping a name with a note.

#include "app/FiveGrids.h"
#include "app/FullNameCheck.h"
#include "app/NameCardWindow.h"
#include "app/NameExplanation.h"
#include "app/Shortlist.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Grids(const TFiveGrids& g) {
    QStringList grids;
    // Each grid becomes its number followed by its luck, e.g. "8吉", joined with spaces in
    // InOrder's order.
    for (const auto& [name, grid] : g.InOrder())
        grids << QString::number(grid.number) + grid.luck;
    return grids.join(QLatin1Char(' '));
}

// For 李浩然 with 7, 11 and 12: 天 = 7+1 = 8, 人 = 7+11 = 18, 地 = 11+12 = 23, 总 = 30, and 外 = 30−18+1 =
// 13.
TEST(FiveGrids, SingleAndCompoundFamilyNamesWithOneOrTwoGivenCharacters) {
    struct Case {
        QList<int> family, given;
        const char* grids; // 天 人 地 外 总
    } const cases[] = {
        {{7}, {11, 12}, "8吉 18吉 23吉 13吉 30半吉"},     // 李浩然
        {{11}, {3}, "12凶 14凶 4凶 2凶 14凶"},            // 张三: a single name is completed with 1
        {{15, 17}, {10}, "32吉 27半吉 11吉 16吉 42半吉"}, // 欧阳修
        {{16, 15}, {9}, "31吉 24吉 10凶 17吉 40半吉"},    // 诸葛亮
        {{16, 15}, {9, 12}, "31吉 24吉 21吉 28凶 52吉"},  // compound and two characters: 外 = 16 + 12
    };
    for (const Case& c : cases)
        EXPECT_EQ(Grids(FiveGridsOf(c.family, c.given)), QString::fromUtf8(c.grids)) << c.grids;
}

// Above 81 the count goes on from 1, i.e. 80 is subtracted: 82 reads as 2, 101 as 21.
TEST(FiveGrids, NumbersBeyondEightyOneCountOnFromOne) {
    EXPECT_EQ(LuckOfNumber(81), QStringLiteral("吉"));
    EXPECT_EQ(LuckOfNumber(82), LuckOfNumber(2));
    EXPECT_EQ(LuckOfNumber(101), LuckOfNumber(21));
}

THanziBase& Base() {
    // Built once on first use and never deleted, so every test shares one loaded base.
    static THanziBase* base = [] {
        auto* b = new THanziBase;
        b->SetPath(QStringLiteral(TOLVANE_HANZI_DATABASE));
        return b;
    }();
    return *base;
}

TNameExplanation Explain(const char* family, const char* given,
                         const TFullNameCheck& check = TFullNameCheck{}) {
    // Sex is fixed to 男 and no chart is passed, so chart notes stay out of these results.
    return ExplainName(QString::fromUtf8(family), QString::fromUtf8(given), QStringLiteral("男"), Base(),
                       check, std::nullopt);
}

TEST(NameExplanation, TonesPingzeAndWhatMakesANameHardToSay) {
    const TNameExplanation plain = Explain("李", "浩然");
    EXPECT_EQ(plain.pinyin, QStringLiteral("lǐ hào rán"));
    EXPECT_EQ(plain.tones, QStringLiteral("3 4 2"));
    // Tones 3 and 4 read as 仄 and tone 2 as 平, giving 仄仄平 for tones 3 4 2.
    EXPECT_EQ(plain.pingze, QStringLiteral("仄仄平"));
    EXPECT_TRUE(plain.soundNotes.isEmpty());

    const auto notes = [](const char* family, const char* given) {
        return Explain(family, given).soundNotes.join(QLatin1Char(' '));
    };
    EXPECT_EQ(notes("王", "文华"), QStringLiteral("各字同一声调，读来平板，略显拗口")); // wáng wén huá
    const QString lili = notes("李", "丽莉");                                           // lǐ lì lì
    EXPECT_NE(lili.indexOf(QStringLiteral("声母")), -1);
    EXPECT_NE(lili.indexOf(QStringLiteral("韵母")), -1);
    EXPECT_NE(notes("张", "珍").indexOf(QStringLiteral("声母")), -1); // zhāng zhēn
}

TEST(NameExplanation, TheCheckTheCommonNamesAndTheChart) {
    TFullNameCheck check;
    check.Add(QStringLiteral("无知"), QStringLiteral("wú zhī"), true, false);
    // 吴知 reads wú zhī like the listed 无知, so the listed name is returned as the refusal; 浩然
    // matches nothing and gets no refusal.
    EXPECT_EQ(Explain("吴", "知夏", check).refusal, QStringLiteral("无知"));
    EXPECT_TRUE(Explain("李", "浩然", check).refusal.isEmpty());
    EXPECT_TRUE(Explain("李", "浩然").common);
    EXPECT_FALSE(Explain("李", "思远").common);

    // A chart without metal and water: 浩 brings water.
    const TNameExplanation card =
        ExplainName(QStringLiteral("李"), QStringLiteral("浩然"), QStringLiteral("男"), Base(), check,
                    std::array<int, 5>{3, 2, 3, 0, 0});
    EXPECT_EQ(card.elements, QStringLiteral("水火"));
    EXPECT_EQ(card.chartNote, QStringLiteral("八字五行缺金水；名字带水，补其所缺"));
}

TEST(NameCardWindow, ATypedNameWithACharacterOutsideTheListIsFlagged) {
    TFullNameCheck check;
    QTemporaryDir dir;
    TShortlist shortlist(dir.filePath(QStringLiteral("shortlist.json")));
    TNameCardSources sources;
    sources.base = &Base();
    // The sources return the test's own check, sex and shortlist, so the card uses these objects.
    sources.check = [&]() -> const TFullNameCheck& { return check; };
    sources.sex = [] { return QStringLiteral("女"); };
    sources.shortlist = [&]() -> TShortlist& { return shortlist; };
    TNameCardWindow card(sources);

    card.NameField()->setText(QStringLiteral("欧阳雲𠀀"));
    // The signal is emitted directly, standing in for Enter in the name field.
    emit card.NameField()->returnPressed();
    ASSERT_TRUE(card.Shown().has_value());
    EXPECT_EQ(card.Shown()->family, QStringLiteral("欧阳"));
    // 雲 is outside the standard list but known; only 𠀀 is unknown, and with it the card shows no
    // grids and names the character in its Problem label.
    EXPECT_EQ(card.Shown()->OutsideStandardList(), (QStringList{QStringLiteral("雲"), QStringLiteral("𠀀")}));
    EXPECT_EQ(card.Shown()->Unknown(), QStringList{QStringLiteral("𠀀")});
    EXPECT_FALSE(card.Shown()->grids.has_value());
    EXPECT_NE(card.Problem()->text().indexOf(QStringLiteral("𠀀")), -1);

    card.ShowName(QStringLiteral("李"), QStringLiteral("思远"));
    card.NoteField()->setText(QStringLiteral("奶奶提的"));
    card.KeepShownName();
    // A second shortlist reads the same file, so it proves the name, note, sex "女" from the
    // sources, and today's date were written to disk.
    TShortlist reread(dir.filePath(QStringLiteral("shortlist.json")));
    EXPECT_EQ(reread.Names(), QStringList{QStringLiteral("李思远")});
    EXPECT_EQ(reread.Details(QStringLiteral("李思远")).note, QStringLiteral("奶奶提的"));
    EXPECT_EQ(reread.Details(QStringLiteral("李思远")).sex, QStringLiteral("女"));
    EXPECT_EQ(reread.Details(QStringLiteral("李思远")).added, QDate::currentDate());
}

} // namespace
