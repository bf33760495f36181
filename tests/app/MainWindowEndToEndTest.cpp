// End to end on a real X server (Xvfb, the xcb platform): the main window driven by real mouse
// and keyboard events that xdotool sends through the server, as a user's would arrive. Run by
// main_window_end_to_end.sh, which starts the server. Screenshots of the run go to the folder in
// TOLVANE_SCREENSHOTS when it is set.

#include "app/Unit1.h"
#include "controls/ChnCalendarPicker.h"
#include "platform/DrawGrid.h"
#include "platform/FlatButton.h"
#include "platform/FlatComboBox.h"
#include "platform/FlatEdit.h"
#include "platform/Fonts.h"
#include "platform/ListView.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One xdotool command, with the event loop running meanwhile: xdotool types a character that
// the keyboard map lacks by mapping a spare key to it for a moment, so its key events must be
// read while that mapping still holds.
void Xdotool(const QStringList& args) {
    QProcess xdotool;
    // xdotool reads its text through the C library's locale, which must be a UTF-8 one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), args);
    ASSERT_TRUE(xdotool.waitForStarted());
    while (xdotool.state() != QProcess::NotRunning)
        QTest::qWait(5);
    ASSERT_EQ(xdotool.exitCode(), 0) << args.join(QLatin1Char(' ')).toStdString();
    QTest::qWait(150);
}

void ClickAt(QWidget* widget, QPoint point) {
    const QPoint global = widget->mapToGlobal(point);
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
             QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void Click(QWidget* widget) {
    ClickAt(widget, widget->rect().center());
}

// Keys go to the window that has the X input focus; without a window manager nothing moves it
// there on a click, so the test gives it to the field's window first.
// Types `text` over the field's text. Keys of characters beyond the keyboard's reach go through
// a remapped key code, which a loaded X server may drop: the typing is tried again until `shown`
// reads the text.
void ReplaceText(QWidget* field, const QString& text, const std::function<QString()>& shown) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                 QString::number(field->window()->winId())});
        Click(field);
        Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), text});
        if (QTest::qWaitFor([&] { return shown() == text; }, 3000))
            return;
    }
}

void SaveScreenshot(const QPixmap& picture, const char* name) {
    const QByteArray folder = qgetenv("TOLVANE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    EXPECT_TRUE(picture.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name)));
}

TEST(MainWindowEndToEnd, NamesAndABirthDateByMouseAndKeyboard) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(300);

    ReplaceText(form.FlatEdit1, QStringLiteral("李"), [&] { return form.FlatEdit1->text(); });
    ReplaceText(form.FlatComboBox1, QStringLiteral("女"), [&] { return form.FlatComboBox1->Text(); });
    ReplaceText(form.FlatComboBox2, QStringLiteral("三字"), [&] { return form.FlatComboBox2->Text(); });
    // Typed text reaches the fields through the X server; under load it takes its time.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return form.FlatEdit1->text() == QStringLiteral("李") &&
               form.FlatComboBox1->Text() == QStringLiteral("女") &&
               form.FlatComboBox2->Text() == QStringLiteral("三字");
    }));
    Click(form.FlatButton1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.ListView1->Items().Count() == 11; }));

    TListItems items = form.ListView1->Items();
    ASSERT_EQ(items.Count(), 11);
    for (int r = 0; r < items.Count(); ++r) {
        ASSERT_EQ(items[r].SubItems().Count(), 6);
        QStringList row{items[r].Caption()};
        for (int k = 0; k < 6; ++k)
            row << items[r].SubItems()[k];
        for (const QString& name : row) {
            EXPECT_EQ(name.size(), 3) << name.toStdString();
            EXPECT_TRUE(name.startsWith(QStringLiteral("李"))) << name.toStdString();
        }
    }
    QTest::qWait(200);
    SaveScreenshot(form.grab(), "main-window.png");

    // A name read aloud: its tooltip shows its pinyin while the mouse rests on it.
    QTableWidgetItem* firstName = form.ListView1->item(0, 2);
    const QPoint namePoint =
        form.ListView1->viewport()->mapToGlobal(form.ListView1->visualItemRect(firstName).center());
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(namePoint.x()),
             QString::number(namePoint.y())});
    QTest::qWait(1200);
    EXPECT_TRUE(firstName->toolTip().startsWith(firstName->text() + QLatin1Char(' ')));
    SaveScreenshot(form.screen()->grabWindow(0, form.x(), form.y(), form.frameGeometry().width(),
                                             form.frameGeometry().height()),
                   "name-tooltip.png");

    // The drop-down opens just below the field, inside the screen.
    TChnCalendarPicker* picker = form.ChnCalendarPicker1;
    const TDateTime before = picker->DateTime();
    Click(picker->findChild<QWidget*>(QStringLiteral("DropDownButton")));
    QWidget* dropDown = picker->DropDown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dropDown->isVisible(); }));
    const QRect placed = dropDown->frameGeometry();
    const QPoint field = picker->mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(picker->screen()->availableGeometry().contains(placed));
    EXPECT_EQ(placed.topLeft(), QPoint(field.x(), field.y() + picker->height() + 1));
    QTest::qWait(200);
    SaveScreenshot(
        picker->screen()->grabWindow(0, form.x(), form.y(), form.frameGeometry().width(),
                                     std::max(form.frameGeometry().height(), placed.bottom() - form.y() + 8)),
        "date-picker-open.png");

    // A click on a day takes it: the first Monday of the shown month.
    auto* grid = picker->ChnCalendar()->findChild<TDrawGrid*>(QStringLiteral("DayGrid"));
    const int row = picker->ChnCalendar()->Model().Cells(2).InUse ? 1 : 2;
    const int day = picker->ChnCalendar()->Model().Cells(2 + 7 * (row - 1)).Day;
    ClickAt(grid, grid->CellRect(2, row).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dropDown->isVisible(); }));
    int y = 0, m = 0, d = 0;
    Dates::DecodeDate(picker->DateTime(), y, m, d);
    EXPECT_EQ(d, day);
    EXPECT_EQ(picker->findChild<QLineEdit*>(QStringLiteral("DayEdit"))->text(), QString::number(day));
    ChnCalendarUse::TChnCal info;
    info.Compute(picker->DateTime());
    EXPECT_EQ(picker->LunarText().toStdString(),
              info.YearGanZhiStr + info.AnimalStr + info.CnMonthStr + info.CnDayStr);
    EXPECT_NE(picker->DateTime(), before);

    // Opened again and left by a click elsewhere: it closes and the date stays.
    const TDateTime chosen = picker->DateTime();
    Click(picker->findChild<QWidget*>(QStringLiteral("DropDownButton")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dropDown->isVisible(); }));
    ClickAt(&form, QPoint(form.width() / 2, form.height() - 20));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dropDown->isVisible(); }));
    EXPECT_EQ(picker->DateTime(), chosen);

    // 唐诗起名 fills the list from poems; a name's tooltip names the line it comes from.
    Click(form.FlatButton4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ListView1->item(0, 3) != nullptr; }));
    QTableWidgetItem* poemName = form.ListView1->item(0, 3);
    const QPoint poemPoint =
        form.ListView1->viewport()->mapToGlobal(form.ListView1->visualItemRect(poemName).center());
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(poemPoint.x()),
             QString::number(poemPoint.y())});
    QTest::qWait(1200);
    EXPECT_TRUE(poemName->toolTip().contains(QStringLiteral("出自"))) << poemName->toolTip().toStdString();
    SaveScreenshot(form.screen()->grabWindow(0, form.x(), form.y(), form.frameGeometry().width(),
                                             form.frameGeometry().height()),
                   "poetry-tooltip.png");

    // 五行起名 (menu) fills the list by what the chart lacks; the tooltip names each character's
    // element and says that this is a tradition.
    form.N6->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ListView1->item(0, 2) != nullptr; }));
    QTableWidgetItem* elementName = form.ListView1->item(0, 2);
    const QPoint elementPoint =
        form.ListView1->viewport()->mapToGlobal(form.ListView1->visualItemRect(elementName).center());
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(elementPoint.x() + 3),
             QString::number(elementPoint.y())});
    QTest::qWait(1200);
    EXPECT_TRUE(elementName->toolTip().contains(QStringLiteral("五行：")))
        << elementName->toolTip().toStdString();
    SaveScreenshot(form.screen()->grabWindow(0, form.x(), form.y(), form.frameGeometry().width(),
                                             form.frameGeometry().height()),
                   "five-elements.png");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tolvane"));
    InstallFontSubstitutions();
    SetUrlOpener([](QWidget*, const QString&) {}); // closing the window opens no browser
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
