// Developer and build tool: renders the main window to a PNG for the documentation, after a
// press of the start button with the family name, sex and name length given on the command
// line; or the name card of a full name for a sex and a birth date and hour; or one of the other
// windows; or the program's icon at one size, for the desktop installation.
//
//   QT_QPA_PLATFORM=offscreen tolvane-snapshot OUTPUT.png [FAMILY SEX LENGTH]
//   QT_QPA_PLATFORM=offscreen tolvane-snapshot --card OUTPUT.png FULLNAME SEX YYYY-MM-DD HH
//   QT_QPA_PLATFORM=offscreen tolvane-snapshot --acrostic OUTPUT.png NAME
//   QT_QPA_PLATFORM=offscreen tolvane-snapshot --baby-days OUTPUT.png YYYY-MM-DD
//   QT_QPA_PLATFORM=offscreen tolvane-snapshot --fixed OUTPUT.png CHARACTER
//   QT_QPA_PLATFORM=offscreen tolvane-snapshot --fiction OUTPUT.png STYLE SEX
//   QT_QPA_PLATFORM=offscreen tolvane-snapshot --icon OUTPUT.png SIZE

#include "app/AcrosticWindow.h"
#include "app/AppIcon.h"
#include "app/BabyDaysWindow.h"
#include "app/FictionWindow.h"
#include "app/FixedCharacterDialog.h"
#include "app/NameCardWindow.h"
#include "app/NamePinyin.h"
#include "app/Unit1.h"
#include "calendar/DateTime.h"
#include "controls/ChnCalendarPicker.h"
#include "platform/ErrorBox.h"
#include "platform/FlatButton.h"
#include "platform/FlatComboBox.h"
#include "platform/FlatEdit.h"
#include "platform/Fonts.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPixmap>
#include <cstdio>

namespace {

int SaveOrSay(const QPixmap& picture, const QString& path, bool failed) {
    if (failed || !picture.save(path)) {
        std::fprintf(stderr, "tolvane-snapshot: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tolvane"));
    InstallFontSubstitutions();
    SetUrlOpener([](QWidget*, const QString&) {});
    bool failed = false;
    SetErrorBoxShower([&failed](QWidget*, const QString& message) {
        std::fprintf(stderr, "tolvane-snapshot: %s\n", qPrintable(message));
        failed = true;
    });
    const QStringList args = QApplication::arguments();
    if (args.size() == 4 && args[1] == QStringLiteral("--icon")) {
        const int size = args[3].toInt();
        if (size <= 0 || !MakeAppIcon().pixmap(size, size).save(args[2])) {
            std::fprintf(stderr, "tolvane-snapshot: cannot write the icon %s\n", qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    const bool card = args.size() == 7 && args[1] == QStringLiteral("--card");
    if (args.size() == 4 && args[1] == QStringLiteral("--baby-days")) {
        const QDate date = QDate::fromString(args[3], Qt::ISODate);
        TForm1 form;
        form.ChnCalendarPicker1->SetDateTime(Dates::EncodeDate(date.year(), date.month(), date.day()));
        form.N3Click();
        QApplication::processEvents();
        if (failed || !form.BabyDaysWindow->grab().save(args[2])) {
            std::fprintf(stderr, "tolvane-snapshot: cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    // The dialog of 定字起名 with a character typed, and the window of 小说姓名生成器 after a
    // batch (drawn with a fixed seed, so the picture stays the same).
    if (args.size() == 4 && args[1] == QStringLiteral("--fixed")) {
        TForm1 form;
        form.show();
        form.N5Click();
        form.FixedCharacterDialog->CharacterField()->setText(args[3]);
        QApplication::processEvents();
        return SaveOrSay(form.FixedCharacterDialog->grab(), args[2], failed);
    }
    if (args.size() == 5 && args[1] == QStringLiteral("--fiction")) {
        TForm1 form;
        form.show();
        form.N7Click();
        form.FictionWindow->StyleBox()->setCurrentText(args[3]);
        form.FictionWindow->SexBox()->setCurrentText(args[4]);
        form.FictionWindow->Random().seed(2027);
        form.FictionWindow->Generate();
        QApplication::processEvents();
        return SaveOrSay(form.FictionWindow->grab(), args[2], failed);
    }
    if (args.size() == 4 && args[1] == QStringLiteral("--acrostic")) {
        TForm1 form;
        form.show();
        form.AcrosticWindow = new TAcrosticWindow(form.PoetryBase, &form);
        form.AcrosticWindow->Compose(args[3]);
        form.AcrosticWindow->show();
        QApplication::processEvents();
        if (failed || !form.AcrosticWindow->grab().save(args[2])) {
            std::fprintf(stderr, "tolvane-snapshot: cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    if (args.size() != 2 && args.size() != 5 && !card) {
        std::fprintf(stderr, "usage: tolvane-snapshot OUTPUT.png [FAMILY SEX LENGTH]\n"
                             "       tolvane-snapshot --card OUTPUT.png FULLNAME SEX YYYY-MM-DD HH\n"
                             "       tolvane-snapshot --acrostic OUTPUT.png NAME\n"
                             "       tolvane-snapshot --baby-days OUTPUT.png YYYY-MM-DD\n"
                             "       tolvane-snapshot --fixed OUTPUT.png CHARACTER\n"
                             "       tolvane-snapshot --fiction OUTPUT.png STYLE SEX\n"
                             "       tolvane-snapshot --icon OUTPUT.png SIZE\n");
        return 2;
    }
    TForm1 form;
    form.show();
    if (card) {
        const QDate date = QDate::fromString(args[5], Qt::ISODate);
        form.FlatComboBox1->SetText(args[4]);
        form.ChnCalendarPicker1->SetDateTime(Dates::EncodeDate(date.year(), date.month(), date.day()));
        form.FlatComboBox3->SetText(args[6]);
        const TNameParts parts = SplitFullName(args[3]);
        form.ShowNameCard(parts.family, parts.given);
        QApplication::processEvents();
        if (failed || !form.NameCardWindow->grab().save(args[2])) {
            std::fprintf(stderr, "tolvane-snapshot: cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    if (args.size() == 5) {
        form.FlatEdit1->SetText(args[2]);
        form.FlatComboBox1->SetText(args[3]);
        form.FlatComboBox2->SetText(args[4]);
        form.FlatButton1->click();
    }
    QApplication::processEvents();
    if (failed)
        return 1;
    if (!form.grab().save(args[1])) {
        std::fprintf(stderr, "tolvane-snapshot: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
