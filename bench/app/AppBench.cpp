// How quickly the program shows its window, one press of the start button on the shipped name
// database, and the shortlist at its largest. Runs offscreen; the database is the one the build put beside
// this program.

#include "app/Acrostic.h"
#include "app/FictionWindow.h"
#include "app/FullNameCheck.h"
#include "app/HanziBase.h"
#include "app/NameCardWindow.h"
#include "app/Random.h"
#include "app/Shortlist.h"
#include "app/ShortlistWindow.h"
#include "app/Unit1.h"
#include "calendar/DateTime.h"
#include "controls/ChnCalendarPicker.h"
#include "platform/ErrorBox.h"
#include "platform/FlatComboBox.h"
#include "platform/FlatEdit.h"
#include "platform/Fonts.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

// From construction of the main window to its first exposure on the screen, as the user waits
// for it after the application object exists.
void BM_StartToShownWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto form = std::make_unique<TForm1>();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            state.SkipWithError("window not exposed");
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToShownWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

// One press: the query, the walk of 77 names and the list filled, on a connection that is
// already open (the first press also opens the file).
void BM_PressStartButton(benchmark::State& state) {
    TForm1 form;
    form.show();
    form.FlatEdit1->setText(QStringLiteral("李"));
    form.FlatComboBox2->setEditText(state.range(0) ? QStringLiteral("三字") : QStringLiteral("二字"));
    form.FlatButton1Click(); // opens the connection
    for (auto _ : state) {
        RandSeed = 0;
        form.FlatButton1Click();
    }
}
BENCHMARK(BM_PressStartButton)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One press of 唐诗起名 (the names, the check, the list and its tooltips), the corpus open.
void BM_PressPoetryButton(benchmark::State& state) {
    TForm1 form;
    form.show();
    form.FlatEdit1->setText(QStringLiteral("李"));
    form.FlatComboBox2->setEditText(QStringLiteral("三字"));
    form.FlatButton4Click(); // opens the corpus and the check
    for (auto _ : state)
        form.FlatButton4Click();
}
BENCHMARK(BM_PressPoetryButton)->Unit(benchmark::kMicrosecond);

// One press of each naming function beside the start button, its data open: 小名 (0), 叠字
// (1), 五行起名 (2) and 定字起名 (3, 安 in either place: every source read and the pairings
// made).
void BM_PressNamingFunction(benchmark::State& state) {
    TForm1 form;
    form.show();
    form.FlatEdit1->setText(QStringLiteral("李"));
    form.FlatComboBox2->setEditText(QStringLiteral("三字"));
    form.ChnCalendarPicker1->SetDateTime(Dates::EncodeDate(2024, 2, 9));
    const std::function<void()> presses[] = {
        [&] { form.FlatButton2Click(); },
        [&] { form.FlatButton3Click(); },
        [&] { form.N6Click(); },
        [&] { form.ShowFixedCharacterNames(QStringLiteral("安"), TCharacterPlace::Either); },
    };
    const std::function<void()>& press = presses[state.range(0)];
    press(); // opens the databases
    for (auto _ : state)
        press();
}
BENCHMARK(BM_PressNamingFunction)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// A batch of 100 names for fiction in each style (古风 0, 现代 1, 武侠 2), the data open.
void BM_FictionBatch(benchmark::State& state) {
    TForm1 form;
    form.N7Click();
    form.FictionWindow->StyleBox()->setCurrentIndex(static_cast<int>(state.range(0)));
    form.FictionWindow->CountBox()->setValue(100);
    for (auto _ : state)
        form.FictionWindow->Generate();
}
BENCHMARK(BM_FictionBatch)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The acrostic of a three-character name, on a corpus opened afresh.
void BM_Acrostic(benchmark::State& state) {
    for (auto _ : state) {
        TPoetryBase base;
        base.SetPath(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("config/poetry.dat")));
        benchmark::DoNotOptimize(ComposeAcrostic(QStringLiteral("李思远"), base));
    }
}
BENCHMARK(BM_Acrostic)->Unit(benchmark::kMillisecond);

// The first press of a program run, which also opens the database file.
void BM_FirstPress(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TForm1>();
        form->FlatEdit1->setText(QStringLiteral("李"));
        RandSeed = 0;
        state.ResumeTiming();
        form->FlatButton1Click();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPress)->Unit(benchmark::kMicrosecond)->Iterations(50);

// The name card opened for the first time: the knowledge base opened, the card made, shown and
// painted.
void BM_OpenNameCard(benchmark::State& state) {
    TFullNameCheck check;
    for (auto _ : state) {
        THanziBase base;
        base.SetPath(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("config/hanzi.dat")));
        TNameCardSources sources;
        sources.base = &base;
        sources.check = [&]() -> const TFullNameCheck& { return check; };
        sources.chart = [] { return std::optional<std::array<int, 5>>(std::array<int, 5>{2, 1, 3, 0, 2}); };
        TNameCardWindow card(sources);
        card.ShowName(QStringLiteral("欧阳"), QStringLiteral("思远"));
        card.show();
        if (!QTest::qWaitForWindowExposed(&card) || !card.Shown())
            state.SkipWithError("card not shown");
        card.grab();
    }
}
BENCHMARK(BM_OpenNameCard)->Unit(benchmark::kMillisecond)->Iterations(20);

// A shortlist file of `names` names in a folder of its own.
QString ShortlistOf(const QTemporaryDir& dir, int names) {
    const QString path = dir.filePath(QStringLiteral("shortlist.json"));
    QJsonArray list;
    for (int i = 0; i < names; ++i)
        list.append(QStringLiteral("王思远%1").arg(i));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("names"), list}}).toJson());
    return path;
}

// Keeping one more name in a full-size shortlist: the lock, the file read again, the name added
// and the file written back whole.
void BM_ShortlistAdd(benchmark::State& state) {
    const QTemporaryDir dir;
    TShortlist shortlist(ShortlistOf(dir, TShortlist::kMaxNames - 1));
    QString error;
    for (auto _ : state) {
        if (!shortlist.Add(QStringLiteral("李润毅"), error))
            state.SkipWithError(qPrintable(error));
        state.PauseTiming();
        shortlist.Remove({QStringLiteral("李润毅")}, error);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShortlistAdd)->Unit(benchmark::kMillisecond);

// Opening the shortlist's window on a full-size shortlist, until it has painted its first rows.
void BM_ShortlistWindowOpen(benchmark::State& state) {
    const QTemporaryDir dir;
    TShortlist shortlist(ShortlistOf(dir, TShortlist::kMaxNames));
    for (auto _ : state) {
        auto window = std::make_unique<TShortlistWindow>(shortlist);
        window->Refresh();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            state.SkipWithError("window not exposed");
        window->grab(); // paints the visible rows, which works out their pinyin
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShortlistWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    SetUrlOpener([](QWidget*, const QString&) {});
    SetErrorBoxShower([](QWidget*, const QString& message) { qFatal("%s", qPrintable(message)); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
