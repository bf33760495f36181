// Soak run: 1,000 drop-down openings with a picked day and 10,000 presses of the start button in
// one program run, printing the resident memory after the first hundred of each and at the end.
// Resident memory that grows after the first hundred would show a leak.
//
//   QT_QPA_PLATFORM=offscreen build/bin/tolvane_soak

#include "app/Unit1.h"
#include "controls/ChnCalendarPicker.h"
#include "platform/DrawGrid.h"
#include "platform/FlatEdit.h"
#include "platform/Fonts.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <unistd.h>

namespace {

// Resident set size in KiB, from /proc/self/statm.
long ResidentKiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// The offscreen platform says on every opening that it cannot raise or grab; that is noise here.
void QuietOffscreen(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtWarningMsg || !message.startsWith(QStringLiteral("This plugin does not support")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietOffscreen);
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    SetUrlOpener([](QWidget*, const QString&) {});
    TForm1 form;
    form.show();
    form.FlatEdit1->setText(QStringLiteral("李"));
    QApplication::processEvents();

    auto* picker = form.ChnCalendarPicker1;
    auto* grid = picker->ChnCalendar()->findChild<TDrawGrid*>(QStringLiteral("DayGrid"));
    for (int i = 1; i <= 1000; ++i) {
        picker->OpenDropDown();
        QApplication::processEvents();
        // A day of the second week, as a user picks it.
        const QPoint cell = grid->CellRect(1 + i % 7, 2).center();
        QCursor::setPos(grid->mapToGlobal(cell));
        QTest::mouseClick(grid, Qt::LeftButton, {}, cell);
        QApplication::processEvents();
        if (i == 100 || i == 500 || i == 1000)
            std::printf("drop-down %4d: resident %ld KiB\n", i, ResidentKiB());
    }
    for (int i = 1; i <= 10000; ++i) {
        form.FlatButton1Click();
        if (i % 100 == 0)
            QApplication::processEvents();
        if (i == 100 || i == 1000 || i == 2000 || i == 5000 || i == 10000)
            std::printf("press %5d: resident %ld KiB\n", i, ResidentKiB());
    }
    return 0;
}
