// A month change of the month calendar at its default size, offscreen: the month model rebuilt,
// applied to the up-downs, title and status, the background rendered, and the grid repainted in
// full; the parts of it on their own, to show where the time goes; and a background render with
// a control-sized picture blended.

#include "controls/ChnCalendar.h"
#include "controls/ChnCalendarPicker.h"
#include "platform/DrawGrid.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// Months of 1901 to 2100 in turn, each on its 15th, so every step is a real month change.
class MonthWalk {
public:
    TDateTime Next() {
        const TDateTime date = Dates::EncodeDate(1901 + index_ / 12, 1 + index_ % 12, 15);
        index_ = (index_ + 1) % (200 * 12);
        return date;
    }

private:
    int index_ = 0;
};

struct ShownCalendar {
    ShownCalendar() {
        calendar.show();
        if (!QTest::qWaitForWindowExposed(&calendar))
            qFatal("the calendar was not exposed");
        grid = calendar.findChild<TDrawGrid*>(QStringLiteral("DayGrid"));
    }
    TChnCalendar calendar;
    TDrawGrid* grid = nullptr;
};

void BM_MonthChange(benchmark::State& state) {
    ShownCalendar shown;
    MonthWalk walk;
    for (auto _ : state) {
        shown.calendar.SetDateTime(walk.Next());
        shown.grid->repaint(); // the full repaint, drawn now rather than at the next event loop turn
    }
}
BENCHMARK(BM_MonthChange)->Unit(benchmark::kMicrosecond);

// The rebuild and its application to the children, without the repaint.
void BM_MonthChangeWithoutRepaint(benchmark::State& state) {
    ShownCalendar shown;
    MonthWalk walk;
    for (auto _ : state)
        shown.calendar.SetDateTime(walk.Next());
    QApplication::processEvents();
}
BENCHMARK(BM_MonthChangeWithoutRepaint)->Unit(benchmark::kMicrosecond);

// The repaint alone: 63 cells drawn.
void BM_GridRepaint(benchmark::State& state) {
    ShownCalendar shown;
    shown.calendar.SetDateTime(Dates::EncodeDate(2024, 2, 10));
    for (auto _ : state)
        shown.grid->repaint();
}
BENCHMARK(BM_GridRepaint)->Unit(benchmark::kMicrosecond);

// One background render with a control-sized picture placed and blended (a change of the alpha
// renders again).
void BM_RenderBackgroundWithPicture(benchmark::State& state) {
    ShownCalendar shown;
    QImage picture(shown.calendar.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x % 256, y % 256, (x + y) % 256));
    shown.calendar.SetBackGround(picture);
    int alpha = 40;
    for (auto _ : state)
        shown.calendar.SetAlphaBlend(alpha ^= 1);
}
BENCHMARK(BM_RenderBackgroundWithPicture)->Unit(benchmark::kMicrosecond);

// Opening the date picker's drop-down: the seed, the month rebuilt, the window placed and shown,
// and its first paint.
void BM_OpenDropDown(benchmark::State& state) {
    TChnCalendarPicker picker;
    picker.show();
    MonthWalk walk;
    for (auto _ : state) {
        picker.SetDateTime(walk.Next()); // each opening shows another month
        picker.OpenDropDown();
        picker.DropDown()->repaint();
        state.PauseTiming();
        picker.DropDown()->hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDropDown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
