// The start button's walk through a name table, against small databases made by the tests.

#include "app/NameGenerator.h"

#include "app/FullNameCheck.h"
#include "app/NameStore.h"
#include "app/Random.h"
#include "platform/ListView.h"
#include "support/FileContents.h"
#include "support/NameDatabaseFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Grid = std::vector<QStringList>;

class NameGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        RandSeed = 0; // as after a program start
        query_.SetConnection(&connection_);
        query_.setObjectName(QStringLiteral("ADOQuery1"));
        list_.Columns().Clear();
        for (int i = 0; i < 7; ++i)
            list_.Columns().Add();
    }

    void UseDatabase(const QString& path) { connection_.SetConnectionString(path); }

    Grid Press(const QString& family, const QString& sex, const QString& length) {
        SuggestNames(family, sex, length, query_, check_, list_.Items());
        return Shown();
    }

    Grid Shown() {
        Grid grid;
        TListItems items = list_.Items();
        for (int r = 0; r < items.Count(); ++r) {
            QStringList row{items[r].Caption()};
            for (int k = 0; k < items[r].SubItems().Count(); ++k)
                row << items[r].SubItems()[k];
            grid.push_back(row);
        }
        return grid;
    }

    static QStringList Rows(const QString& family, std::initializer_list<int> rows) {
        QStringList names;
        for (int r : rows)
            names << family + QStringLiteral("r%1").arg(r);
        return names;
    }

    TADOConnection connection_;
    TADOQuery query_;
    TListView list_;
    TFullNameCheck check_;
};

TEST(RandomTest, FirstValuesAfterStart) {
    RandSeed = 0;
    std::vector<int> values;
    for (int i = 0; i < 7; ++i)
        values.push_back(Random(10));
    EXPECT_EQ(values, (std::vector<int>{0, 0, 8, 2, 2, 6, 3}));
}

TEST(RandomTest, StaysBelowTheBoundAndIgnoresNonPositiveBounds) {
    RandSeed = 12345;
    for (int i = 0; i < 10000; ++i) {
        const int v = Random(20);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 20);
    }
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
}

TEST_F(NameGeneratorTest, FirstPressVisitsTheKnownRowsOfEachTableKind) {
    NameDatabaseFixture db(FourTables(1904, 2674));
    UseDatabase(db.Path());

    const Grid male = Press(QStringLiteral("李"), QStringLiteral("男"), QStringLiteral("二字"));
    ASSERT_EQ(male.size(), 11u);
    for (const QStringList& row : male)
        ASSERT_EQ(row.size(), 7);
    // The walk stays on row 1 for the second name; the row after it is shown instead.
    EXPECT_EQ(male[0], Rows(QStringLiteral("李"), {1, 2, 9, 11, 13, 19, 22}));
    EXPECT_EQ(male[1], Rows(QStringLiteral("李"), {24, 28, 34, 37, 45, 50, 64}));
    EXPECT_EQ(male[10][6], QStringLiteral("李r1550"));

    RandSeed = 0; // a new program start
    const Grid female = Press(QStringLiteral("王"), QStringLiteral("女"), QStringLiteral("三字"));
    EXPECT_EQ(female[0], Rows(QStringLiteral("王"), {1, 2, 18, 22, 27, 40, 46}));
    EXPECT_EQ(female[1], Rows(QStringLiteral("王"), {50, 58, 68, 72, 85, 91, 113}));
    EXPECT_EQ(female[10][6], QStringLiteral("王r1933"));
    EXPECT_FALSE(query_.Active()) << "each press closes its query";
}

TEST_F(NameGeneratorTest, SecondPressDiffersAndARestartRepeatsTheFirst) {
    NameDatabaseFixture db(FourTables(1904, 2674));
    UseDatabase(db.Path());
    const Grid first = Press(QStringLiteral("张"), QStringLiteral("男"), QStringLiteral("三字"));
    // Every press starts again at the first row: its first step is the next draw.
    const std::uint32_t seed = RandSeed;
    const int firstStep = Random(20);
    RandSeed = seed;
    const Grid second = Press(QStringLiteral("张"), QStringLiteral("男"), QStringLiteral("三字"));
    EXPECT_NE(first, second);
    EXPECT_EQ(second[0][0], QStringLiteral("张r%1").arg(1 + firstStep));
    RandSeed = 0;
    EXPECT_EQ(Press(QStringLiteral("张"), QStringLiteral("男"), QStringLiteral("三字")), first);
}

TEST_F(NameGeneratorTest, TableChoiceComparesTextsExactly) {
    struct Case {
        const char* sex;
        const char* length;
        const char* table; // nullptr: no table
    };
    const Case cases[] = {
        {"男", "三字", "male2"},   {"男", "二字", "male1"},   {"女", "三字", "female2"},
        {"女", "二字", "female1"}, {"女", "", "female1"},     {"男", "三字 ", "male1"},
        {"男", "三", "male1"},     {"男 ", "三字", nullptr},  {"", "三字", nullptr},
        {"M", "二字", nullptr},    {"男女", "二字", nullptr},
    };
    for (const Case& c : cases) {
        const auto source = ChooseNameSource(QString::fromUtf8(c.sex), QString::fromUtf8(c.length));
        SCOPED_TRACE(std::string(c.sex) + "/" + c.length);
        if (!c.table) {
            EXPECT_FALSE(source.has_value());
            continue;
        }
        ASSERT_TRUE(source.has_value());
        EXPECT_STREQ(source->table, c.table);
        EXPECT_EQ(source->stepBound, std::string(c.table).back() == '2' ? 20 : 10);
        EXPECT_STREQ(source->column, std::string(c.table).back() == '2' ? "shuangm" : "danm");
    }
}

TEST_F(NameGeneratorTest, UnknownSexEmptiesTheListWithoutQueryOrDraws) {
    NameDatabaseFixture db(FourTables(1904, 2674));
    UseDatabase(db.Path());
    Press(QStringLiteral("李"), QStringLiteral("男"), QStringLiteral("二字"));
    const std::uint32_t seed = RandSeed;
    // A missing database would fail any query that ran.
    UseDatabase(db.MissingPath());
    EXPECT_TRUE(Press(QStringLiteral("李"), QStringLiteral("m"), QStringLiteral("二字")).empty());
    EXPECT_EQ(RandSeed, seed);
}

TEST_F(NameGeneratorTest, EmptyFamilyNameGivesTheGivenNamesAlone) {
    NameDatabaseFixture db(FourTables(1904, 2674));
    UseDatabase(db.Path());
    const Grid grid = Press(QString(), QStringLiteral("男"), QStringLiteral("二字"));
    EXPECT_EQ(grid[0], Rows(QString(), {1, 2, 9, 11, 13, 19, 22}));
    EXPECT_EQ(grid[1], Rows(QString(), {24, 28, 34, 37, 45, 50, 64}));
}

TEST_F(NameGeneratorTest, ShortTableShowsEveryNameOnceThenNothingAndEmptyTableGivesFamilyNames) {
    NameDatabaseFixture db(FourTables(30, 0));
    UseDatabase(db.Path());
    const Grid shortWalk = Press(QStringLiteral("赵"), QStringLiteral("女"), QStringLiteral("二字"));
    EXPECT_EQ(shortWalk[1].mid(0, 4), Rows(QStringLiteral("赵"), {24, 28, 30, 29}))
        << "the cursor stops on the last row; the last row not shown yet comes next";
    QStringList shown;
    for (const QStringList& row : shortWalk)
        shown << row;
    ASSERT_EQ(shown.size(), 77);
    QStringList everyRow = Rows(QStringLiteral("赵"), {});
    for (int r = 1; r <= 30; ++r)
        everyRow << QStringLiteral("赵r%1").arg(r);
    QStringList first30 = shown.mid(0, 30);
    first30.sort();
    everyRow.sort();
    EXPECT_EQ(first30, everyRow) << "every name once before any comes back";
    EXPECT_EQ(shown.mid(30), QStringList(47, QString())) << "no name twice: the cells stay empty";

    const Grid empty = Press(QStringLiteral("赵"), QStringLiteral("女"), QStringLiteral("三字"));
    ASSERT_EQ(empty.size(), 11u);
    for (const QStringList& row : empty)
        EXPECT_EQ(row, QStringList(7, QStringLiteral("赵")));
}

// A refused full name gives way to the next row that passes and is new; the walk goes on from
// where it stood, so the rest of the press is unchanged.
TEST_F(NameGeneratorTest, ARefusedNameShowsTheNextRowThatPasses) {
    NameDatabaseFixture db(FourTables(1904, 2674));
    UseDatabase(db.Path());
    const Grid clean = Press(QStringLiteral("李"), QStringLiteral("男"), QStringLiteral("二字"));
    check_.Add(QStringLiteral("李r9"), QStringLiteral("lǐ r 9"), false, true);
    check_.Add(QStringLiteral("李r10"), QStringLiteral("lǐ r 10"), false, true);
    check_.Add(QStringLiteral("张r24"), QStringLiteral("zhāng r 24"), false, true); // another family
    RandSeed = 0;
    const Grid checked = Press(QStringLiteral("李"), QStringLiteral("男"), QStringLiteral("二字"));
    EXPECT_EQ(checked[0], Rows(QStringLiteral("李"), {1, 2, 11, 12, 13, 19, 22}))
        << "9 and 10 refused, so 11; then the cursor's 11 is shown already, so 12";
    for (std::size_t r = 1; r < clean.size(); ++r)
        EXPECT_EQ(checked[r], clean[r]);
}

// Two names that sound alike are one name read aloud: a press of two-character names shows the
// second no more than a name twice. One-character tables keep only the characters apart, as a
// press would run out of their few dozen syllables.
TEST_F(NameGeneratorTest, APressOfTwoCharacterNamesKeepsApartNamesThatSoundAlike) {
    NameDatabaseFixture db(FourTables(1904, 2674));
    {
        QSqlDatabase write = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("readings"));
        write.setDatabaseName(db.Path());
        ASSERT_TRUE(write.open());
        QSqlQuery query(write);
        ASSERT_TRUE(query.exec(QStringLiteral("create table readings (name text, pinyin text)")));
        ASSERT_TRUE(
            query.exec(QStringLiteral("insert into readings values ('r1', 'shū yǎ'), ('r2', 'shū yǎ')")));
        write.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("readings"));
    UseDatabase(db.Path());
    EXPECT_EQ(Press(QStringLiteral("王"), QStringLiteral("女"), QStringLiteral("三字"))[0],
              Rows(QStringLiteral("王"), {1, 3, 18, 22, 27, 40, 46}))
        << "row 2 sounds as row 1, so the row after it";
    RandSeed = 0;
    EXPECT_EQ(Press(QStringLiteral("王"), QStringLiteral("女"), QStringLiteral("二字"))[0],
              Rows(QStringLiteral("王"), {1, 2, 9, 11, 13, 19, 22}));
}

// A cell may have to read on far past refused rows; the rows it passes are not lost for the
// cells after it, which read on from their own cursors.
TEST_F(NameGeneratorTest, ACellReadsOnFarPastRefusedRows) {
    NameDatabaseFixture db(FourTables(1904, 2674));
    UseDatabase(db.Path());
    Press(QStringLiteral("李"), QStringLiteral("男"), QStringLiteral("二字")); // loads the check's data
    for (int r = 9; r <= 60; ++r)
        check_.Add(QStringLiteral("李r%1").arg(r), QStringLiteral("lǐ r %1").arg(r), false, true);
    RandSeed = 0;
    const Grid grid = Press(QStringLiteral("李"), QStringLiteral("男"), QStringLiteral("二字"));
    EXPECT_EQ(grid[0], Rows(QStringLiteral("李"), {1, 2, 61, 62, 63, 64, 65}));
    EXPECT_EQ(grid[1], Rows(QStringLiteral("李"), {66, 67, 68, 69, 70, 71, 72}));
}

// A press that meets a database error: the error names what failed, and the list holds what
// the press reached before it (nothing when the open fails, one empty row when a column is
// missing). A missing file is not created.
TEST_F(NameGeneratorTest, DatabaseErrorsNameWhatFailedAndLeaveTheListAsFarAsItGot) {
    QTemporaryDir dir;
    const QString junkPath = dir.filePath(QStringLiteral("norvide.dat"));
    ASSERT_TRUE(
        WriteFileContents(junkPath, "this is not a database, just some text that is long enough to be read"));
    NameDatabaseFixture absent(FourTables(10, 10));
    NameDatabaseFixture onlyMale1({{QStringLiteral("male1"), QStringLiteral("danm"), 10}});
    NameDatabaseFixture noColumn({{QStringLiteral("male2"), QString(), 0}});

    const struct {
        const char* what;
        QString path;
        const char* sex;
        const char* length;
        QStringList mentions;
        std::size_t rowsShown;
    } cases[] = {
        {"missing file", absent.MissingPath(), "男", "二字", {absent.MissingPath()}, 0},
        {"not a database", junkPath, "男", "二字", {junkPath}, 0},
        {"missing table", onlyMale1.Path(), "女", "二字", {QStringLiteral("female1")}, 0},
        {"missing column",
         noColumn.Path(),
         "男",
         "三字",
         {QStringLiteral("ADOQuery1"), QStringLiteral("'shuangm'")},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseDatabase(c.path);
        QString message;
        try {
            Press(QStringLiteral("李"), QString::fromUtf8(c.sex), QString::fromUtf8(c.length));
        } catch (const EDatabaseError& e) {
            message = QString::fromUtf8(e.what());
        }
        ASSERT_FALSE(message.isEmpty()) << "no error";
        for (const QString& mention : c.mentions)
            EXPECT_TRUE(message.contains(mention)) << message.toStdString();
        EXPECT_EQ(Shown().size(), c.rowsShown);
    }
    EXPECT_FALSE(QFileInfo::exists(absent.MissingPath()));
    // The missing column failed at the first read: one row with an empty caption, and the query
    // open until the next statement closes it.
    EXPECT_EQ(Shown()[0], QStringList{QString()});
    EXPECT_TRUE(query_.Active());
    query_.SqlClear();
    EXPECT_FALSE(query_.Active());
}

TEST_F(NameGeneratorTest, DatabaseIsOpenedReadOnly) {
    NameDatabaseFixture db(FourTables(5, 5));
    UseDatabase(db.Path());
    Press(QStringLiteral("李"), QStringLiteral("男"), QStringLiteral("二字"));
    ASSERT_TRUE(connection_.Connected()) << "the connection stays open after a press";
    QSqlQuery write(connection_.Database());
    EXPECT_FALSE(write.exec(QStringLiteral("insert into male1 (id, danm) values (99, 'x')")));
}

// Another program holding the file, a file in WAL mode, a folder whose name means something in a
// URI: each press reads the names at once and leaves nothing beside the file.
TEST_F(NameGeneratorTest, DatabaseIsReadWithoutWaitingOrWritingBesideIt) {
    NameDatabaseFixture db(FourTables(30, 30));
    const auto pressReadsNames = [&](const QString& path) {
        UseDatabase(path);
        RandSeed = 0;
        const Grid grid = Press(QStringLiteral("李"), QStringLiteral("男"), QStringLiteral("二字"));
        ASSERT_EQ(grid.size(), 11u);
        EXPECT_EQ(grid[0][0], QStringLiteral("李r1"));
    };
    const auto nothingBeside = [](const QString& path) {
        return QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files) ==
               QStringList{QStringLiteral("norvide.dat")};
    };

    {
        SCOPED_TRACE("held by a writer");
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        writer.setDatabaseName(db.Path());
        ASSERT_TRUE(writer.open());
        QSqlQuery hold(writer);
        ASSERT_TRUE(hold.exec(QStringLiteral("begin exclusive")));
        ASSERT_TRUE(hold.exec(QStringLiteral("update male2 set shuangm = 'x'")));
        pressReadsNames(db.Path());
        hold.exec(QStringLiteral("rollback"));
        hold = QSqlQuery();
        writer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    {
        SCOPED_TRACE("WAL mode");
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wal"));
        writer.setDatabaseName(db.Path());
        ASSERT_TRUE(writer.open());
        QSqlQuery(writer).exec(QStringLiteral("pragma journal_mode=wal"));
        writer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("wal"));
    ASSERT_TRUE(nothingBeside(db.Path()));
    pressReadsNames(db.Path());
    EXPECT_TRUE(nothingBeside(db.Path())) << "no -wal or -shm file";

    SCOPED_TRACE("a folder named like a URI");
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("名字 #1?%20")));
    const QString odd = dir.filePath(QStringLiteral("名字 #1?%20/norvide.dat"));
    ASSERT_TRUE(QFile::copy(db.Path(), odd));
    pressReadsNames(odd);
    EXPECT_TRUE(nothingBeside(odd));
}

} // namespace
