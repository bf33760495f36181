// The name database the build ships: enough rows for the longest walk, real names, single
// characters that do not come back too soon, and presses that show no character twice.
// tools/namegen/check.py holds the lists to their other rules (sound, variety); ctest runs it
// on the built database too.

#include "app/FullNameCheck.h"
#include "app/NameGenerator.h"
#include "app/NamePinyin.h"
#include "app/NameReading.h"
#include "app/NameStore.h"
#include "app/Random.h"
#include "platform/ListView.h"
#include "support/NameDatabaseFixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

// Rows that the longest walk of one press reaches: 77 steps of at most the step bound less one,
// plus the growing part of the steps, from the first row.
constexpr int kLongestSingleWalk = 77 * (10 - 1) + 1210 + 1;
constexpr int kLongestDoubleWalk = 77 * (20 - 1) + 1210 + 1;
static_assert(kLongestSingleWalk == 1904 && kLongestDoubleWalk == 2674);

QStringList ReadColumn(const char* table, const char* column) {
    const QString connection = QStringLiteral("shipped-%1").arg(QLatin1String(table));
    QStringList values;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QStringLiteral(TOLVANE_NAME_DATABASE));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open()) << TOLVANE_NAME_DATABASE;
        QSqlQuery q(db);
        EXPECT_TRUE(
            q.exec(QStringLiteral("select %1 from %2").arg(QLatin1String(column), QLatin1String(table))));
        while (q.next())
            values << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(connection);
    return values;
}

bool IsCjkName(const QString& name, int length) {
    if (name.size() != length)
        return false;
    for (QChar c : name)
        if (c.unicode() < 0x4E00 || c.unicode() > 0x9FFF)
            return false;
    return true;
}

// Every row holds a name of the table's length, and a name comes back only `gap` rows on.
void ExpectNamesComeBackOnlyAfter(const QStringList& names, int length, int gap) {
    std::map<QString, int> lastRow;
    for (int row = 0; row < names.size(); ++row) {
        ASSERT_TRUE(IsCjkName(names[row], length)) << "row " << row + 1;
        const auto seen = lastRow.find(names[row]);
        if (seen != lastRow.end()) {
            ASSERT_GE(row - seen->second, gap) << names[row].toStdString() << " at row " << row + 1;
        }
        lastRow[names[row]] = row;
    }
}

TEST(ShippedDatabaseTest, SingleCharacterTablesAreLongEnoughAndDoNotRepeatSoon) {
    for (const char* table : {"male1", "female1"}) {
        SCOPED_TRACE(table);
        const QStringList names = ReadColumn(table, "danm");
        EXPECT_GE(names.size(), kLongestSingleWalk);
        const std::set<QString> distinct(names.begin(), names.end());
        // More than a press shows, and each comes back only after a third of them.
        ASSERT_GE(distinct.size(), 80u);
        ExpectNamesComeBackOnlyAfter(names, 1, std::min<int>(200, static_cast<int>(distinct.size()) / 3));
    }
}

// A two-character table repeats its curated names rather than fill rows with weaker ones, but
// a name comes back only far enough on that the cells of one row of a press never meet twice.
TEST(ShippedDatabaseTest, TwoCharacterTablesAreLongEnoughAndDoNotRepeatSoon) {
    for (const char* table : {"male2", "female2"}) {
        SCOPED_TRACE(table);
        const QStringList names = ReadColumn(table, "shuangm");
        EXPECT_GE(names.size(), kLongestDoubleWalk);
        ExpectNamesComeBackOnlyAfter(names, 2, 300);
    }
}

// The rows (from 1) that each of the first presses of a program run shows, read off by the
// program's own walk over a fixture table whose rows hold their numbers.
std::vector<std::vector<int>> RowsOfFirstPresses(int presses, int tableRows) {
    NameDatabaseFixture fixture(FourTables(tableRows, 0));
    TADOConnection connection;
    connection.SetConnectionString(fixture.Path());
    TADOQuery query;
    query.SetConnection(&connection);
    TListView list;
    TFullNameCheck check;
    for (int column = 0; column < 7; ++column)
        list.Columns().Add();
    RandSeed = 0; // a program start
    std::vector<std::vector<int>> shown;
    for (int p = 0; p < presses; ++p) {
        SuggestNames(QString(), QStringLiteral("男"), QStringLiteral("二字"), query, check, list.Items());
        std::vector<int> rows;
        TListItems items = list.Items();
        for (int r = 0; r < items.Count(); ++r) {
            rows.push_back(items[r].Caption().mid(1).toInt());
            for (int k = 0; k < items[r].SubItems().Count(); ++k)
                rows.push_back(items[r].SubItems()[k].mid(1).toInt());
        }
        shown.push_back(rows);
    }
    return shown;
}

// The single-character lists hold only characters that stand alone as a name, fewer than would
// keep every press's 77 cells on characters of their own; the program shows the next row's
// character where a press meets one it has shown. The first hundred presses of a program run
// show no character twice, and few cells move for it.
TEST(ShippedDatabaseTest, FirstHundredPressesShowNoSingleCharacterTwice) {
    TADOConnection connection;
    connection.SetConnectionString(QStringLiteral(TOLVANE_NAME_DATABASE));
    TADOQuery query;
    query.SetConnection(&connection);
    TFullNameCheck check;
    for (const char* sex : {"男", "女"}) {
        SCOPED_TRACE(sex);
        const QStringList rows =
            ReadColumn(QString::fromUtf8(sex) == QStringLiteral("男") ? "male1" : "female1", "danm");
        const auto walked = RowsOfFirstPresses(100, static_cast<int>(rows.size()));
        RandSeed = 0;
        int moved = 0;
        for (int p = 0; p < 100; ++p) {
            TListView list;
            for (int column = 0; column < 7; ++column)
                list.Columns().Add();
            SuggestNames(QString(), QString::fromUtf8(sex), QStringLiteral("二字"), query, check,
                         list.Items());
            std::set<QString> shown;
            TListItems items = list.Items();
            int cell = 0;
            for (int r = 0; r < items.Count(); ++r) {
                QStringList names{items[r].Caption()};
                for (int k = 0; k < items[r].SubItems().Count(); ++k)
                    names << items[r].SubItems()[k];
                for (const QString& name : names) {
                    ASSERT_TRUE(shown.insert(name).second)
                        << "press " << p + 1 << " shows " << name.toStdString() << " twice";
                    moved +=
                        name != rows[walked[static_cast<std::size_t>(p)][static_cast<std::size_t>(cell)] - 1];
                    ++cell;
                }
            }
            ASSERT_EQ(cell, 77);
        }
        EXPECT_LE(moved, 77 * 100 * 13 / 100);
    }
    // With a family name the check refuses that family's traps as well, and a press still fills
    // most of its 77 cells. 吴 is the exception: heard as 无, it turns many characters into a word
    // (吴铭 无名, 吴宇 无语, 吴璐 无路, 吴妍 无言, 吴菱 五菱) or a wish into its opposite (吴暖 无暖,
    // 吴梦 无梦, 吴佑 无佑), and the readers refused the weaker characters that once filled those
    // cells (婷 倩 蓉 莹 蕾 颖, as names of the parents' own generation), so a 吴 press of
    // one-character girls' names shows only some 30 names and leaves the other cells empty rather
    // than show a name twice or one that reads badly.
    for (const char* family : {"王", "李", "吴", "欧阳"}) {
        for (const char* sex : {"男", "女"}) {
            RandSeed = 0;
            for (int p = 0; p < 10; ++p) {
                TListView list;
                for (int column = 0; column < 7; ++column)
                    list.Columns().Add();
                SuggestNames(QString::fromUtf8(family), QString::fromUtf8(sex), QStringLiteral("二字"), query,
                             check, list.Items());
                std::set<QString> shown;
                TListItems items = list.Items();
                int empty = 0;
                for (int r = 0; r < items.Count(); ++r) {
                    QStringList names{items[r].Caption()};
                    for (int k = 0; k < items[r].SubItems().Count(); ++k)
                        names << items[r].SubItems()[k];
                    for (const QString& name : names) {
                        if (name.isEmpty())
                            ++empty; // no character left that this family may be given
                        else
                            ASSERT_TRUE(shown.insert(name).second)
                                << family << sex << " press " << p + 1 << ": " << name.toStdString();
                    }
                }
                EXPECT_GE(77 - empty, 30) << family << sex << " press " << p + 1;
            }
        }
    }
}

// The shipped check against the traps a reviewer found: full names that sound like a bad or
// silly word with the family name, whole families of such names, and well-known people; and
// names that must pass.
TEST(ShippedDatabaseTest, TheCheckRefusesTheTrapsAndPassesGoodNames) {
    TADOConnection connection;
    connection.SetConnectionString(QStringLiteral(TOLVANE_NAME_DATABASE));
    TFullNameCheck check;
    check.Load(connection.Database(), connection.ConnectionString());
    ASSERT_GT(check.Size(), 1000);
    const auto refusal = [&](const char* family, const char* given) {
        const QString f = QString::fromUtf8(family), g = QString::fromUtf8(given);
        return check.Refusal(f, ParseReading(FamilyNamePinyin(f)), g, ParseReading(GivenNamePinyin(g)));
    };
    const char* const refused[][2] = {
        {"黄", "书"},     {"吴", "知夏"}, {"杨", "炜然"}, {"吴", "德华"}, {"孙", "梓轩"}, {"胡", "梓涵"},
        {"马", "梓豪"},   {"朱", "茹"},   {"王", "凌"},   {"高", "婉清"}, {"黄", "君浩"}, {"马", "彤"},
        {"吴", "亦凡"},   {"王", "洪文"}, {"王", "俊凯"}, {"王", "一博"}, {"司马", "昱"}, {"欧阳", "伟"},
        {"杨", "伟"},     {"王", "俊楷"}, {"周", "语桐"}, // in the same tones as a well-known name (周雨彤)
        {"刘", "彻"},   // an emperor a parent knows, by family and personal name
        {"宋", "江澜"}, // the family name and the first character make a famous name (宋江)
        {"郑", "芷"},   // 政治 in any tone
        {"冯", "穆清"}, // 坟墓 as speakers who merge -n and -ng hear it
        {"欧阳", "晚枫"}, {"黄", "鸣泉"}, // the last character joins the family name: 欧阳锋, 黄泉
    };
    for (const auto& [family, given] : refused)
        EXPECT_FALSE(refusal(family, given).isEmpty()) << family << given;
    // 李恒 is an emperor, but known by his title (唐穆宗) rather than by this name.
    const char* const passed[][2] = {
        {"李", "浩然"}, {"王", "思远"},   {"张", "知夏"}, {"陈", "慕清"}, {"刘", "知夏"}, {"杨", "思齐"},
        {"黄", "嘉树"}, {"欧阳", "知夏"}, {"李", "知远"}, {"周", "若溪"}, {"李", "恒"},
    };
    for (const auto& [family, given] : passed)
        EXPECT_EQ(refusal(family, given).toStdString(), "") << family << given;
}

} // namespace
