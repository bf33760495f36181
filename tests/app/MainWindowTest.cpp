// The main window as it starts, its links, and the start button through the window.

#include "app/BabyDaysWindow.h"
#include "app/FictionWindow.h"
#include "app/FixedCharacterDialog.h"
#include "app/NameListExport.h"
#include "app/NamePinyin.h"
#include "app/NameStore.h"
#include "app/Random.h"
#include "app/Unit1.h"
#include "calendar/Color.h"
#include "calendar/DateTime.h"
#include "controls/ChnCalendarPicker.h"
#include "platform/Colors.h"
#include "platform/FlatButton.h"
#include "platform/FlatComboBox.h"
#include "platform/FlatEdit.h"
#include "platform/FlatGroupBox.h"
#include "platform/ListView.h"
#include "support/GuiTestHooks.h"
#include "support/NameDatabaseFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearRecorded();
        RandSeed = 0;
        form_ = std::make_unique<TForm1>();
        form_->show();
        // The ASSERT ends the test when the window is never exposed, because later tests click
        // buttons and grab pixels from a window on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }
    // The window is destroyed after each test, so the next SetUp builds a fresh one with the seed
    // back at 0.
    void TearDown() override { form_.reset(); }

    std::unique_ptr<TForm1> form_;
};

// Chinese text arrives from an input method as committed text, not as key presses.
void TypeByInputMethod(QWidget* widget, const QString& text) {
    // Focus goes to the widget first, as a real input method commits to the focused widget.
    widget->setFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

// Copies the box's items in order into one list, so a whole item list can be compared at once.
QStringList Items(const TFlatComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->ItemCount(); ++i)
        items << box->Item(i);
    return items;
}

TEST_F(MainWindowTest, StartsWithItsTextsAndNoSelection) {
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Tolvane"));
    EXPECT_EQ(form_->FlatEdit1->Text(), QString());
    EXPECT_EQ(form_->FlatComboBox1->Text(), QStringLiteral("男"));
    EXPECT_EQ(form_->FlatComboBox2->Text(), QStringLiteral("三字"));
    // The box shows "11" as text while no item is selected; see the ItemIndex check below.
    EXPECT_EQ(form_->FlatComboBox3->Text(), QStringLiteral("11"));
    EXPECT_EQ(Items(form_->FlatComboBox1), (QStringList{QStringLiteral("男"), QStringLiteral("女")}));
    EXPECT_EQ(Items(form_->FlatComboBox2), (QStringList{QStringLiteral("二字"), QStringLiteral("三字")}));
    // The 24 items are two-digit numbers from 00 to 23; the first, tenth and last are checked,
    // e.g. 9 is padded to "09".
    ASSERT_EQ(form_->FlatComboBox3->ItemCount(), 24);
    EXPECT_EQ(form_->FlatComboBox3->Item(0), QStringLiteral("00"));
    EXPECT_EQ(form_->FlatComboBox3->Item(9), QStringLiteral("09"));
    EXPECT_EQ(form_->FlatComboBox3->Item(23), QStringLiteral("23"));
    for (const TFlatComboBox* box : {form_->FlatComboBox1, form_->FlatComboBox2, form_->FlatComboBox3}) {
        // Each box shows its starting text with ItemIndex -1, so what the window reads is the
        // box's text and not a selected item.
        EXPECT_EQ(box->ItemIndex(), -1) << box->objectName().toStdString();
        EXPECT_TRUE(box->isEditable());
    }
    EXPECT_EQ(form_->centralWidget()->size(), QSize(616, 572));
    // At start the connection string is set but nothing opens it; the database is touched only
    // when the start button is pressed.
    EXPECT_FALSE(form_->ADOConnection1->Connected()) << "no database work at start";
    EXPECT_TRUE(form_->ADOConnection1->ConnectionString().endsWith(QStringLiteral("/config/norvide.dat")));
}

TEST_F(MainWindowTest, ListHasSevenHeaderlessColumnsWithGridLinesAndTallRows) {
    TListView* list = form_->ListView1;
    // The captions are all "id" even though the headers are hidden; both the hidden flag and the
    // header widget's visibility are checked.
    ASSERT_EQ(list->Columns().Count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(list->Columns()[i].Width(), 84);
        EXPECT_EQ(list->Columns()[i].Caption(), QStringLiteral("id"));
    }
    EXPECT_TRUE(list->GridLines());
    EXPECT_FALSE(list->ShowColumnHeaders());
    EXPECT_FALSE(list->horizontalHeader()->isVisible());
    EXPECT_EQ(list->ViewStyle(), TViewStyle::vsReport);
    EXPECT_EQ(list->Items().Count(), 0);
    EXPECT_EQ(list->RowHeight(), 32);
    // The list starts at y=160, below the button row, which runs from y=120 to y=145 (120 + 25)
    // per the button geometries checked in the next test.
    EXPECT_EQ(list->geometry(), QRect(8, 160, 601, 401));
}

TEST_F(MainWindowTest, EveryComponentCarriesItsName) {
    // Looked up by objectName, so a widget that was created but left unnamed fails here with its
    // name in the message.
    for (const char* name :
         {"FlatGroupBox1", "Label1", "FlatEdit1", "Label2", "FlatComboBox1", "Label3", "FlatComboBox2",
          "Label4", "FlatComboBox3", "Label5", "Label6", "FlatButton1", "FlatButton2", "FlatButton3",
          "FlatButton4", "FlatButton5", "FlatButton6", "ListView1"})
        EXPECT_NE(form_->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    // These are not widgets, so they are searched as QObject; findChild<QWidget*> matches only
    // QWidget subclasses.
    for (const char* name :
         {"ADOConnection1", "ADOQuery1", "ImageList1", "MainMenu1", "N1", "N2", "N3", "N4", "N5", "N6", "N7"})
        EXPECT_NE(form_->findChild<QObject*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(form_->findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("生辰八字："));
    EXPECT_EQ(form_->FlatButton1->text(), QStringLiteral("开始起名"));
    // The first and sixth buttons share y=120 and size 81×25, so both ends of the button row are
    // pinned.
    EXPECT_EQ(form_->FlatButton1->geometry(), QRect(8, 120, 81, 25));
    EXPECT_EQ(form_->FlatButton6->geometry(), QRect(488, 120, 81, 25));
    EXPECT_EQ(form_->FlatGroupBox1->geometry(), QRect(8, 8, 601, 97));
    EXPECT_EQ(form_->FlatComboBox2->geometry(), QRect(432, 24, 49, 21));
}

TEST_F(MainWindowTest, MenuTreeInOrder) {
    const QList<QAction*> top = form_->MainMenu1->actions();
    ASSERT_EQ(top.size(), 4);
    EXPECT_EQ(top[0], form_->N1);
    EXPECT_EQ(top[1], form_->N2);
    EXPECT_EQ(top[2], form_->N3);
    EXPECT_EQ(top[3], form_->N4);
    ASSERT_NE(form_->N1->menu(), nullptr);
    const QList<QAction*> sub = form_->N1->menu()->actions();
    ASSERT_EQ(sub.size(), 3);
    EXPECT_EQ(sub[0], form_->N5);
    EXPECT_EQ(sub[1], form_->N6);
    EXPECT_EQ(sub[2], form_->N7);
    // The captions are compared as one list in menu order, so swapping two captions fails even
    // when each one exists.
    const QStringList captions{form_->N1->text(), form_->N2->text(), form_->N3->text(), form_->N4->text(),
                               form_->N5->text(), form_->N6->text(), form_->N7->text()};
    EXPECT_EQ(captions, (QStringList{"宝宝起名", "起名知识", "育儿知识", "藏头诗", "定字起名", "五行起名",
                                     "小说姓名生成器"}));
}

// Every naming button and menu entry does the work its caption names, with the shipped data;
// none opens a web page, and closing the window opens nothing.
TEST_F(MainWindowTest, EveryEntryDoesWhatItsCaptionSays) {
    // Points the window at the shipped databases through build-defined paths instead of its
    // default config path.
    form_->ADOConnection1->SetConnectionString(QStringLiteral(TOLVANE_NAME_DATABASE));
    form_->HanziBase.SetPath(QStringLiteral(TOLVANE_HANZI_DATABASE));
    form_->PoetryBase.SetPath(QStringLiteral(TOLVANE_POETRY_DATABASE));
    form_->FlatEdit1->SetText(QStringLiteral("王"));
    form_->FlatComboBox1->SetText(QStringLiteral("女"));
    // Cell (0,0) is read again on each call, because each action refills the list and replaces its
    // items.
    const auto first = [&] { return form_->ListView1->item(0, 0); };

    QTest::mouseClick(form_->FlatButton2, Qt::LeftButton); // 小名: the nickname alone, with its note
    ASSERT_NE(first(), nullptr);
    EXPECT_EQ(CharacterCount(first()->text()), 2) << first()->text().toStdString();
    // A tooltip with exactly one newline has two lines: the name and its note.
    EXPECT_EQ(first()->toolTip().count(QLatin1Char('\n')), 1) << first()->toolTip().toStdString();

    QTest::mouseClick(form_->FlatButton3, Qt::LeftButton); // 叠字: 王 and one character twice
    // Split into characters: the family name and then the same character twice, so three in all.
    const QStringList doubled = NameCharacters(first()->text());
    ASSERT_EQ(doubled.size(), 3);
    EXPECT_EQ(doubled[0], QStringLiteral("王"));
    EXPECT_EQ(doubled[1], doubled[2]);

    form_->N5->trigger(); // 定字: a dialog, then names that begin with the character
    ASSERT_NE(form_->FixedCharacterDialog, nullptr);
    EXPECT_TRUE(form_->FixedCharacterDialog->isVisible());
    form_->FixedCharacterDialog->CharacterField()->setText(QStringLiteral("安"));
    form_->FixedCharacterDialog->PlaceBox()->setCurrentText(QStringLiteral("第一个字"));
    form_->FixedCharacterDialog->Confirm();
    // Confirm hides the dialog, but the form keeps the object, so it can be checked and reused.
    EXPECT_FALSE(form_->FixedCharacterDialog->isVisible());
    EXPECT_GE(form_->ListView1->rowCount(), 3);
    for (int r = 0; r < form_->ListView1->rowCount(); ++r) {
        for (int c = 0; c < form_->ListView1->columnCount(); ++c) {
            const QTableWidgetItem* cell = form_->ListView1->item(r, c);
            // Empty or missing cells are allowed, since the list need not fill every column; any
            // filled cell must begin with the family name followed by the fixed character.
            EXPECT_TRUE(!cell || cell->text().isEmpty() || cell->text().startsWith(QStringLiteral("王安")));
        }
    }

    // The birth date is set before the entry runs, so every run reads the same chart.
    form_->ChnCalendarPicker1->SetDateTime(Dates::EncodeDate(2024, 2, 9));
    form_->N6->trigger(); // 五行: names that bring what the chart lacks, and the tradition said
    ASSERT_NE(first(), nullptr);
    EXPECT_TRUE(first()->toolTip().contains(QStringLiteral("五行："))) << first()->toolTip().toStdString();
    EXPECT_TRUE(first()->toolTip().contains(QStringLiteral("传统")));

    form_->N7->trigger(); // 小说姓名生成器: its window with a first batch
    ASSERT_NE(form_->FictionWindow, nullptr);
    EXPECT_TRUE(form_->FictionWindow->isVisible());
    // A first batch of 30 names shows as soon as the window opens, with no Generate call.
    EXPECT_EQ(form_->FictionWindow->Names().size(), 30);

    form_->N1->trigger(); // only opens its submenu
    // Both lists are checked only here, so they cover every action above: no button or entry
    // opened a URL or reported an error.
    EXPECT_TRUE(OpenedUrls().isEmpty());
    EXPECT_TRUE(ErrorMessages().isEmpty()) << ErrorMessages().join(QLatin1Char('\n')).toStdString();

    form_->GuidePath = QStringLiteral(TOLVANE_GUIDE_PAGE); // 起名知识: the page installed with the program
    form_->N2->trigger();
    // Exactly one URL is opened, in QUrl's local-file form of the guide path.
    EXPECT_EQ(OpenedUrls(), QStringList{QUrl::fromLocalFile(QStringLiteral(TOLVANE_GUIDE_PAGE)).toString()});
    form_->close();
    // The count stays at 1 after close, so closing the window opens nothing.
    EXPECT_EQ(OpenedUrls().size(), 1);
    EXPECT_FALSE(form_->isVisible());
}

// A character that cannot be used keeps the 定字 dialog open with the reason; the novel-name
// window copies and saves what it shows, one name a line.
TEST_F(MainWindowTest, FixedCharacterRefusalAndNovelNamesExport) {
    form_->ADOConnection1->SetConnectionString(QStringLiteral(TOLVANE_NAME_DATABASE));
    form_->HanziBase.SetPath(QStringLiteral(TOLVANE_HANZI_DATABASE));
    form_->PoetryBase.SetPath(QStringLiteral(TOLVANE_POETRY_DATABASE));
    form_->N5->trigger();
    form_->FixedCharacterDialog->CharacterField()->setText(QStringLiteral("死"));
    form_->FixedCharacterDialog->Confirm();
    // Confirm with a refused character leaves the dialog visible, and its Problem label names the
    // reason.
    EXPECT_TRUE(form_->FixedCharacterDialog->isVisible());
    EXPECT_TRUE(form_->FixedCharacterDialog->Problem()->text().contains(QStringLiteral("字义为死亡")));

    form_->N7->trigger();
    TFictionWindow* window = form_->FictionWindow;
    // A count of 12 replaces the first batch of 30 once Generate runs.
    window->CountBox()->setValue(12);
    window->Generate();
    ASSERT_EQ(window->Names().size(), 12);
    window->CopyNames();
    // The clipboard holds the names joined by newlines with no trailing newline; the saved file
    // below ends with one.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), window->Names().join(QLatin1Char('\n')));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("names.txt"));
    // The save dialog is replaced by a function that returns the temporary path, and the previous
    // one is put back right after ExportNames.
    const SaveFileAsker before = SetSaveFileAsker([&](QWidget*, const QString&) { return path; });
    window->ExportNames();
    SetSaveFileAsker(before);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()),
              window->Names().join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_TRUE(ErrorMessages().isEmpty());
}

TEST_F(MainWindowTest, GuideThatIsMissingIsAClearMessage) {
    // The path is checked before anything opens: nothing is opened, and exactly one error names
    // the path.
    form_->GuidePath = QStringLiteral("/nonexistent/guide/index.html");
    form_->N2->trigger();
    EXPECT_TRUE(OpenedUrls().isEmpty());
    ASSERT_EQ(ErrorMessages().size(), 1);
    EXPECT_TRUE(ErrorMessages()[0].contains(QStringLiteral("/nonexistent/guide/index.html")));
}

// 育儿知识 shows the baby's own days for the birth date in the picker.
TEST_F(MainWindowTest, ParentingEntryShowsTheBabysDays) {
    form_->ChnCalendarPicker1->SetDateTime(Dates::EncodeDate(2024, 2, 9));
    // Cleared after the date is set, so only what the entry itself records is checked.
    ClearRecorded();
    form_->N3->trigger();
    EXPECT_TRUE(OpenedUrls().isEmpty());
    ASSERT_NE(form_->BabyDaysWindow, nullptr);
    EXPECT_TRUE(form_->BabyDaysWindow->isVisible());
    EXPECT_EQ(form_->BabyDaysWindow->Days().size(), 42u); // 满月, 百天, 20 birthdays in each calendar
    EXPECT_EQ(form_->BabyDaysWindow->Table()->item(0, 0)->text(), QStringLiteral("满月"));
    // A birth date of 2024-02-09 gives a 满月 of one month later, 2024-03-09, in the first row.
    EXPECT_EQ(form_->BabyDaysWindow->Table()->item(0, 1)->text(), QStringLiteral("2024-03-09"));
}

TEST_F(MainWindowTest, SixthButtonKeepsTheFlatButtonsOwnBorderColour) {
    // The whole window is grabbed once. Each button's geometry is relative to the central widget,
    // so the central widget's offset in the window is added.
    const QImage image = form_->grab().toImage();
    const QPoint origin = form_->centralWidget()->mapTo(form_.get(), QPoint(0, 0));
    const auto borderAt = [&](TFlatButton* b) {
        // The pixel is sampled 10 px right of the top-left corner, on the top border line and away
        // from the corner.
        return image.pixelColor(origin + b->geometry().topLeft() + QPoint(10, 0));
    };
    EXPECT_EQ(borderAt(form_->FlatButton6), ToQColor(TFlatButton::DefaultBorderColor));
    // The sixth button keeps the class default colour both as a property and as drawn pixels; the
    // other five use clActiveBorder.
    EXPECT_EQ(form_->FlatButton6->ColorBorder(), RGBColor(160, 150, 131));
    for (TFlatButton* b : {form_->FlatButton1, form_->FlatButton2, form_->FlatButton3, form_->FlatButton4,
                           form_->FlatButton5}) {
        EXPECT_EQ(b->ColorBorder(), clActiveBorder);
        EXPECT_EQ(borderAt(b), ToQColor(clActiveBorder)) << b->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, StartButtonFillsTheListAndHostileFamilyNamesStayText) {
    NameDatabaseFixture db(FourTables(1904, 2674));
    form_->ADOConnection1->SetConnectionString(db.Path());
    // What is typed, and what the field keeps of it: no more than a family name can be, and no
    // half of a character.
    const struct {
        QString typed, family;
    } hostile[] = {
        {QStringLiteral("' or 1=1 --"), QStringLiteral("' or 1=1 --")},
        {QStringLiteral("O'Brien\"; drop table male1; --"), QStringLiteral("O'Brien\"; drop table")},
        {QStringLiteral("😀👶"), QStringLiteral("😀👶")},
        {QString(200, QChar(0x674E)), QString(20, QChar(0x674E))}, // 200 × 李
        {QString(19, QChar(0x674E)) + QStringLiteral("𫖯"), QString(19, QChar(0x674E))},
    };
    // Each case starts from an empty field with the seed at 0, so every press takes the same walk
    // and only the family text differs.
    for (const auto& [typed, family] : hostile) {
        form_->FlatEdit1->clear();
        TypeByInputMethod(form_->FlatEdit1, typed);
        // The field keeps at most 20 UTF-16 units: "O'Brien\"; drop table" is exactly 20, and 19 李
        // plus a surrogate-pair character would be 21, so the whole pair is dropped.
        ASSERT_EQ(form_->FlatEdit1->Text(), family);
        RandSeed = 0;
        form_->FlatComboBox1->SetText(QStringLiteral("男"));
        form_->FlatComboBox2->SetText(QStringLiteral("二字"));
        QTest::mouseClick(form_->FlatButton1, Qt::LeftButton);
        ASSERT_TRUE(ErrorMessages().isEmpty()) << ErrorMessages().join(QLatin1Char('\n')).toStdString();
        // The SQL text is the same fixed statement for every case: the family name never reaches
        // the query.
        EXPECT_EQ(form_->ADOQuery1->SqlText(), QStringLiteral("select * from male1;"));
        ASSERT_EQ(form_->ListView1->Items().Count(), 11);
        // The family is prefixed as plain text to each row's name, so the first cell is the family
        // followed by "r1".
        EXPECT_EQ(form_->ListView1->Items()[0].Caption(), family + QStringLiteral("r1"));
        // The last row's sixth sub-item also begins with the family, so every row carries it.
        EXPECT_EQ(form_->ListView1->Items()[10].SubItems()[5].left(family.size()), family);
    }
}

TEST_F(MainWindowTest, TypedSexIsReadAsTypedFromTheEditableBox) {
    NameDatabaseFixture db(FourTables(1904, 2674));
    form_->ADOConnection1->SetConnectionString(db.Path());
    // Selecting all first makes the committed text replace the starting "男" instead of being added
    // to it.
    form_->FlatComboBox1->lineEdit()->selectAll();
    TypeByInputMethod(form_->FlatComboBox1->lineEdit(), QStringLiteral("女"));
    QTest::keyClick(form_->FlatComboBox1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(form_->FlatComboBox1->Text(), QStringLiteral("女"));
    // Return in the editable box must not add the typed text as a third item.
    EXPECT_EQ(form_->FlatComboBox1->ItemCount(), 2) << "typing must not add an item";
    QTest::mouseClick(form_->FlatButton1, Qt::LeftButton);
    // "女" with the default "三字" selects table female2.
    EXPECT_EQ(form_->ADOQuery1->SqlText(), QStringLiteral("select * from female2;"));

    // Text that names no table empties the list and reports no error.
    form_->FlatComboBox1->SetText(QStringLiteral("boy"));
    QTest::mouseClick(form_->FlatButton1, Qt::LeftButton);
    EXPECT_EQ(form_->ListView1->Items().Count(), 0);
    EXPECT_TRUE(ErrorMessages().isEmpty());
}

TEST_F(MainWindowTest, DatabaseErrorShowsInTheErrorBoxAndTheProgramGoesOn) {
    NameDatabaseFixture db(FourTables(10, 10));
    form_->ADOConnection1->SetConnectionString(db.MissingPath());
    QTest::mouseClick(form_->FlatButton1, Qt::LeftButton);
    // A missing database gives exactly one error, which names the path; the list stays empty and
    // the window stays open.
    ASSERT_EQ(ErrorMessages().size(), 1);
    EXPECT_TRUE(ErrorMessages()[0].contains(db.MissingPath()));
    EXPECT_EQ(form_->ListView1->Items().Count(), 0);
    EXPECT_TRUE(form_->isVisible());

    // The same window works once the database is there.
    form_->ADOConnection1->SetConnectionString(db.Path());
    QTest::mouseClick(form_->FlatButton1, Qt::LeftButton);
    EXPECT_EQ(form_->ListView1->Items().Count(), 11);
    // The count stays at 1: the earlier error is kept, and the successful press adds none.
    EXPECT_EQ(ErrorMessages().size(), 1);
}

} // namespace
