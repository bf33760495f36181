// The shortlist: kept across a restart, a damaged file kept aside, and its window.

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
#include "support/GuiTestHooks.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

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
    ASSERT_TRUE(again.Remove(QStringLiteral("李思远"), error));
    EXPECT_EQ(TShortlist(path).Names(), QStringList{QStringLiteral("李知夏")});
}

TEST(Shortlist, ADamagedFileIsKeptAsideAndANewListBegins) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shortlist.json"));
    for (const QByteArray& damaged :
         {QByteArray("{\"names\": [\"李思远\", "), QByteArray("[1, 2]"), QByteArray("{\"names\": [3]}")}) {
        SCOPED_TRACE(damaged.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        TShortlist list(path);
        EXPECT_TRUE(list.Names().isEmpty());
        EXPECT_TRUE(list.LoadError().contains(QStringLiteral("kept as"))) << list.LoadError().toStdString();
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("shortlist.json.damaged-*")});
        ASSERT_EQ(aside.size(), 1);
        QFile kept(dir.filePath(aside.first()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged) << "kept whole";
        kept.remove();
        QString error;
        EXPECT_TRUE(list.Add(QStringLiteral("李一凡"), error));
        EXPECT_EQ(TShortlist(path).Names(), QStringList{QStringLiteral("李一凡")});
    }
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
    ASSERT_EQ(window->List()->count(), 1);
    EXPECT_EQ(window->List()->item(0)->text(), QStringLiteral("曾思远  zēng sī yuǎn"));
    EXPECT_EQ(TShortlist(TShortlist::DefaultPath()).Names(), QStringList{QStringLiteral("曾思远")});

    window->List()->item(0)->setSelected(true);
    window->RemoveSelected();
    EXPECT_EQ(window->List()->count(), 0);
    EXPECT_TRUE(TShortlist(TShortlist::DefaultPath()).Names().isEmpty());
    EXPECT_TRUE(ErrorMessages().isEmpty());
    QFile::remove(TShortlist::DefaultPath());
}

} // namespace
