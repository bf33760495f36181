// The shortlist: kept across a restart and across several windows and programs at once, never
// lost to a damaged, oversized or half-written file, and its window.

#include "app/Shortlist.h"

#include "PressedWindow.h"
#include "app/NamePinyin.h"
#include "app/Random.h"
#include "app/ShortlistWindow.h"
#include "app/Unit1.h"
#include "platform/FlatButton.h"
#include "platform/FlatComboBox.h"
#include "platform/FlatEdit.h"
#include "platform/ListView.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"
#include "support/GuiTestHooks.h"

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

void WriteContents(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(WriteFileContents(path, bytes)) << path.toStdString();
}

QByteArray ShortlistJson(int names) {
    QJsonArray list;
    for (int i = 0; i < names; ++i)
        list.append(QStringLiteral("王%1").arg(i));
    return QJsonDocument(QJsonObject{{QStringLiteral("names"), list}}).toJson();
}

TEST(Shortlist, KeepsItsNamesAcrossARestart) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/shortlist.json")); // the folder is made
    QString error;
    {
        TShortlist list(path);
        EXPECT_TRUE(list.Names().isEmpty());
        EXPECT_TRUE(list.LoadError().isEmpty());
        ASSERT_TRUE(list.Add(QStringLiteral("李思远"), error)) << error.toStdString();
        ASSERT_TRUE(list.Add(QStringLiteral("李知夏"), error));
        ASSERT_TRUE(list.Add(QStringLiteral("李思远"), error)); // once only
    }
    TShortlist again(path);
    EXPECT_EQ(again.Names(), (QStringList{QStringLiteral("李思远"), QStringLiteral("李知夏")}));
    ASSERT_TRUE(again.Remove({QStringLiteral("李思远")}, error));
    EXPECT_EQ(TShortlist(path).Names(), QStringList{QStringLiteral("李知夏")});
}

// Each window reads the file once and then keeps changing it: no change may undo another's.
TEST(Shortlist, WindowsThatChangeItInTurnKeepEachOthersNames) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shortlist.json"));
    TShortlist a(path), b(path);
    QString error;
    ASSERT_TRUE(a.Add(QStringLiteral("王思远"), error));
    ASSERT_TRUE(b.Add(QStringLiteral("李思远"), error));
    ASSERT_TRUE(b.Add(QStringLiteral("李润毅"), error));
    ASSERT_TRUE(a.Add(QStringLiteral("王润毅"), error));
    const QStringList all{QStringLiteral("王思远"), QStringLiteral("李思远"), QStringLiteral("李润毅"),
                          QStringLiteral("王润毅")};
    EXPECT_EQ(a.Names(), all) << "a change shows the file as it now is";
    ASSERT_TRUE(b.Remove({QStringLiteral("王思远")}, error));
    EXPECT_EQ(TShortlist(path).Names(), all.mid(1));
    b.Reload();
    a.Reload();
    EXPECT_EQ(a.Names(), all.mid(1));
}

TEST(Shortlist, TwoProgramsAddingAtOnceLoseNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shortlist.json"));
    constexpr int kEach = 25;
    QProcess first, second;
    const QString adder = QStringLiteral(TOLVANE_SHORTLIST_ADDER);
    first.start(adder, {path, QStringLiteral("王"), QString::number(kEach)});
    second.start(adder, {path, QStringLiteral("李"), QString::number(kEach)});
    for (QProcess* p : {&first, &second}) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    const QStringList kept = TShortlist(path).Names();
    EXPECT_EQ(kept.size(), 2 * kEach);
    for (int i = 1; i <= kEach; ++i) {
        EXPECT_TRUE(kept.contains(QStringLiteral("王%1").arg(i))) << i;
        EXPECT_TRUE(kept.contains(QStringLiteral("李%1").arg(i))) << i;
    }
}

TEST(Shortlist, KeysItDoesNotKnowAreWrittenBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shortlist.json"));
    WriteContents(path, R"({"names": ["王思远"], "notes": {"王思远": "奶奶喜欢"}, "version": 3})");
    TShortlist list(path);
    QString error;
    ASSERT_TRUE(list.Add(QStringLiteral("王润毅"), error)) << error.toStdString();
    const QJsonObject saved = QJsonDocument::fromJson(FileContents(path)).object();
    EXPECT_EQ(saved.value(QStringLiteral("notes")).toObject().value(QStringLiteral("王思远")).toString(),
              QStringLiteral("奶奶喜欢"));
    EXPECT_EQ(saved.value(QStringLiteral("version")).toInt(), 3);
    EXPECT_EQ(saved.value(QStringLiteral("names")).toArray().size(), 2);
}

TEST(Shortlist, ADamagedFileIsKeptAsideAndANewListBegins) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shortlist.json"));
    for (const QByteArray& damaged :
         {QByteArray("{\"names\": [\"李思远\", "), QByteArray("[1, 2]"), QByteArray("{\"names\": [3]}")}) {
        SCOPED_TRACE(damaged.toStdString());
        WriteContents(path, damaged);
        TShortlist list(path);
        EXPECT_TRUE(list.Names().isEmpty());
        EXPECT_TRUE(list.LoadError().contains(QStringLiteral("另存为"))) << list.LoadError().toStdString();
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("shortlist.json.damaged-*")});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(FileContents(dir.filePath(aside.first())), damaged) << "kept whole";
        QFile::remove(dir.filePath(aside.first()));
        QString error;
        EXPECT_TRUE(list.Add(QStringLiteral("李一凡"), error));
        EXPECT_EQ(TShortlist(path).Names(), QStringList{QStringLiteral("李一凡")});
    }
}

// Too large to be a shortlist: not read in full, not moved, never written over.
TEST(Shortlist, AnOversizedFileIsRefusedAndLeftAsItIs) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shortlist.json"));
    const QByteArray tooManyNames = ShortlistJson(TShortlist::kMaxNames + 1);
    QByteArray tooManyBytes = ShortlistJson(3);
    tooManyBytes.append(QByteArray(TShortlist::kMaxFileBytes, ' '));
    for (const QByteArray& big : {tooManyNames, tooManyBytes}) {
        SCOPED_TRACE(big.size());
        WriteContents(path, big);
        TShortlist list(path);
        EXPECT_TRUE(list.Names().isEmpty());
        EXPECT_TRUE(list.LoadError().contains(QStringLiteral("上限"))) << list.LoadError().toStdString();
        QString error;
        EXPECT_FALSE(list.Add(QStringLiteral("李一凡"), error));
        EXPECT_TRUE(error.contains(QStringLiteral("没有加入收藏"))) << error.toStdString();
        EXPECT_EQ(FileContents(path), big);
        EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.damaged-*")}).isEmpty());
    }
    // A full list is read, and says so when one more name would not fit.
    WriteContents(path, ShortlistJson(TShortlist::kMaxNames));
    TShortlist full(path);
    EXPECT_EQ(full.Names().size(), TShortlist::kMaxNames);
    QString error;
    EXPECT_FALSE(full.Add(QStringLiteral("李一凡"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("请先移除"))) << error.toStdString();
    EXPECT_TRUE(full.Remove({QStringLiteral("王0")}, error));
    EXPECT_TRUE(full.Add(QStringLiteral("李一凡"), error));
}

// The disk fills up halfway through the write: the name is not kept, the user is told so, and
// the file is the one before, byte for byte.
TEST(Shortlist, AWriteThatStopsShortLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shortlist.json"));
    WriteContents(path, ShortlistJson(1000));
    const QByteArray before = FileContents(path);
    TShortlist list(path);
    QString error;
    bool added = true;
    {
        const FileSizeLimit diskAlmostFull(static_cast<rlim_t>(before.size()) / 2);
        added = list.Add(QStringLiteral("王润毅"), error);
    }
    EXPECT_FALSE(added);
    EXPECT_TRUE(error.contains(QStringLiteral("没有加入收藏"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("保持不变"))) << error.toStdString();
    EXPECT_EQ(FileContents(path), before);
    EXPECT_EQ(list.Names().size(), 1000);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("shortlist.json")})
        << "no partial file left behind";
}

TEST(Shortlist, AFolderThatCannotBeMadeIsNamed) {
    QTemporaryDir dir;
    WriteContents(dir.filePath(QStringLiteral("data")), "a file where the folder should be");
    TShortlist list(dir.filePath(QStringLiteral("data/shortlist.json")));
    QString error;
    EXPECT_FALSE(list.Add(QStringLiteral("李一凡"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("无法创建文件夹"))) << error.toStdString();
}

TEST(Shortlist, NamesGoFromTheListToTheWindow) {
    QStandardPaths::setTestModeEnabled(true); // a data folder of the tests' own
    QFile::remove(TShortlist::DefaultPath());
    const std::unique_ptr<TForm1> form = WindowAfterOnePress();
    form->AddToShortlistAt(form->ListView1->visualItemRect(form->ListView1->item(0, 0)).center());
    form->ShowShortlist();
    auto* window = form->findChild<TShortlistWindow*>(QStringLiteral("ShortlistWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    QAbstractItemModel* model = window->List()->model();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("曾思远  zēng sī yuǎn"));
    EXPECT_EQ(TShortlist(TShortlist::DefaultPath()).Names(), QStringList{QStringLiteral("曾思远")});

    // Another program keeps a name meanwhile; the window shows it once it looks again.
    QString error;
    ASSERT_TRUE(TShortlist(TShortlist::DefaultPath()).Add(QStringLiteral("曾润毅"), error));
    window->Refresh();
    ASSERT_EQ(model->rowCount(), 2);

    window->List()->selectionModel()->select(model->index(0, 0), QItemSelectionModel::Select);
    window->RemoveSelected();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, 0).data(Qt::UserRole).toString(), QStringLiteral("曾润毅"));
    EXPECT_EQ(TShortlist(TShortlist::DefaultPath()).Names(), QStringList{QStringLiteral("曾润毅")});
    EXPECT_TRUE(ErrorMessages().isEmpty());
    QFile::remove(TShortlist::DefaultPath());
}

} // namespace
