// tolvane-calendar [OPTIONS] [YYYY-MM-DD]: the month calendar in a window of its own, on the
// given date (at 00:00) or on today.
//
//   --week-numbers      show the ISO week numbers
//   --background FILE   blend a picture (any format Qt reads) over the background
//   --alpha N           how strongly the picture shows, 0 to 255 (taken modulo 100; default 50)
//   --center            centre the picture
//   --stretch           scale the picture to fit, keeping its proportions
//   --screenshot FILE   write the window to FILE (PNG) and exit instead of staying open
//
// Bad arguments get one line on standard error and exit status 2, and no window opens.

#include "calendar/MonthModel.h"
#include "controls/ChnCalendar.h"
#include "platform/Fonts.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <cstdio>
#include <optional>

namespace {

constexpr int kUsageError = 2;

struct Options {
    std::optional<TDateTime> date;
    bool weekNumbers = false;
    QImage background;
    int alpha = 50;
    bool center = false;
    bool stretch = false;
    QString screenshot;
};

// The date of a "YYYY-MM-DD" argument inside the calendar's years, or none.
std::optional<TDateTime> ParseDate(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int y = match.captured(1).toInt();
    TDateTime date = 0.0;
    if (y < MonthCalendar::MinYear || y > MonthCalendar::MaxYear ||
        !Dates::TryEncodeDate(y, match.captured(2).toInt(), match.captured(3).toInt(), date))
        return std::nullopt;
    return date;
}

// The options, or the one line that says what is wrong with them.
std::optional<Options> Parse(const QStringList& args, QString& error) {
    Options options;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QStringLiteral("--week-numbers")) {
            options.weekNumbers = true;
        } else if (arg == QStringLiteral("--center")) {
            options.center = true;
        } else if (arg == QStringLiteral("--stretch")) {
            options.stretch = true;
        } else if (arg == QStringLiteral("--alpha") && hasValue) {
            bool ok = false;
            options.alpha = args[++i].toInt(&ok);
            if (!ok || options.alpha < 0 || options.alpha > 255) {
                error = QStringLiteral("--alpha takes a number from 0 to 255, not “%1”").arg(args[i]);
                return std::nullopt;
            }
        } else if (arg == QStringLiteral("--screenshot") && hasValue) {
            options.screenshot = args[++i];
        } else if (arg == QStringLiteral("--background") && hasValue) {
            QImageReader reader(args[++i]);
            options.background = reader.read();
            if (options.background.isNull()) {
                error = QStringLiteral("cannot read the picture “%1”: %2").arg(args[i], reader.errorString());
                return std::nullopt;
            }
        } else if (!arg.startsWith(QStringLiteral("--")) && !options.date) {
            options.date = ParseDate(arg);
            if (!options.date) {
                error = QStringLiteral("“%1” is no date from 0001-01-01 to 2100-12-31 in the form YYYY-MM-DD")
                            .arg(arg);
                return std::nullopt;
            }
        } else {
            error = QStringLiteral("usage: tolvane-calendar [--week-numbers] [--background FILE [--alpha N] "
                                   "[--center] [--stretch]] [--screenshot FILE] [YYYY-MM-DD]");
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvane-calendar"));
    QStringList args = QApplication::arguments();
    args.removeFirst();
    QString error;
    const std::optional<Options> options = Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "tolvane-calendar: %s\n", error.toLocal8Bit().constData());
        return kUsageError;
    }
    InstallFontSubstitutions();
    InstallQtTranslations(app);

    TChnCalendar calendar;
    calendar.setObjectName(QStringLiteral("ChnCalendar1"));
    calendar.setWindowTitle(QStringLiteral("Tolvane 日历"));
    calendar.show(); // shows today first
    calendar.SetShowWeekNum(options->weekNumbers);
    calendar.SetShowTitle(true); // lays the grid out again around the week column
    calendar.SetAlphaBlend(options->alpha);
    calendar.SetCenter(options->center);
    calendar.SetStretch(options->stretch);
    calendar.SetBackGround(options->background);
    if (options->date)
        calendar.SetDateTime(*options->date);
    if (!options->screenshot.isEmpty()) {
        QApplication::processEvents();
        if (!calendar.grab().save(options->screenshot)) {
            std::fprintf(stderr, "tolvane-calendar: cannot write %s\n",
                         options->screenshot.toLocal8Bit().constData());
            return 1;
        }
        return 0;
    }
    return QApplication::exec();
}
