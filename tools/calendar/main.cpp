// tolvane-calendar [YYYY-MM-DD]: the month calendar in a window of its own, on the given date
// (at 00:00) or on today. A date it cannot show gets one line on standard error and exit
// status 2, and no window opens.

#include "calendar/MonthModel.h"
#include "controls/ChnCalendar.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QRegularExpression>
#include <cstdio>
#include <optional>

namespace {

constexpr int kUsageError = 2;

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

int Fail(const QString& message) {
    std::fprintf(stderr, "tolvane-calendar: %s\n", message.toLocal8Bit().constData());
    return kUsageError;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvane-calendar"));
    QStringList args = QApplication::arguments();
    args.removeFirst();
    if (args.size() > 1)
        return Fail(QStringLiteral("usage: tolvane-calendar [YYYY-MM-DD]"));
    std::optional<TDateTime> date;
    if (!args.isEmpty()) {
        date = ParseDate(args.first());
        if (!date)
            return Fail(QStringLiteral("“%1” is no date from 0001-01-01 to 2100-12-31 in the form YYYY-MM-DD")
                            .arg(args.first()));
    }
    InstallFontSubstitutions();

    TChnCalendar calendar;
    calendar.setObjectName(QStringLiteral("ChnCalendar1"));
    calendar.setWindowTitle(QStringLiteral("Tolvane 日历"));
    calendar.show(); // shows today first
    if (date)
        calendar.SetDateTime(*date);
    return QApplication::exec();
}
