// How long the child waits before a window is on the screen, and how long a repaint takes, each against a
// bare window measured in the same run (the machine is shared, so only the ratios are compared).
// Run: cmake -S . -B build-bench -DREKENEN_BENCH=ON && cmake --build build-bench --target bench_windows
//      QT_QPA_PLATFORM=offscreen build-bench/bench/bench_windows
// The run ends with a table of ratios; --benchmark_filter picks some of the figures.
#include "app/windows.h"
#include "fields/frmduizendveldmin.h"
#include "forms/form.h"
#include "forms/mdiframe.h"
#include "forms/registry.h"

#include <QApplication>
#include <QMainWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int thousandWidth = 11880;
constexpr int thousandHeight = 7935;

// An empty window of the thousand field's size: what every window's first opening is compared with.
void openEmptyForm(benchmark::State& state)
{
    for (auto _ : state) {
        forms::Form window("frmleeg", "leeg", thousandWidth, thousandHeight, 0xFFFFFF);
        window.Show();
        QApplication::processEvents();
    }
}
BENCHMARK(openEmptyForm)->Unit(benchmark::kMillisecond);

// The real thousand-field window with its board, hundreds bar and exercise panel.
void openThousandField(benchmark::State& state)
{
    for (auto _ : state) {
        fields::frmduizendveldmin window;
        window.Show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.controls().size());
    }
}
BENCHMARK(openThousandField)->Unit(benchmark::kMillisecond);

// A bare main window that fills the screen as the frame does.
void showBareMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.showMaximized();
        QApplication::processEvents();
    }
}
BENCHMARK(showBareMainWindow)->Unit(benchmark::kMillisecond);

// The frame with the welcome window, as the program starts (fonts and pictures already warm after the
// first round, so this is the part that stays once the process is running).
void showWelcome(benchmark::State& state)
{
    for (auto _ : state) {
        forms::Registry::instance().frame().Show();
        QApplication::processEvents();
        state.PauseTiming();
        forms::Registry::instance().closeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(showWelcome)->Unit(benchmark::kMillisecond);

// Every registered window opened by name, torn down between rounds.
void openWindow(benchmark::State& state, const QString& name)
{
    auto& registry = forms::Registry::instance();
    for (auto _ : state) {
        registry.form(name).Show();
        QApplication::processEvents();
        state.PauseTiming();
        registry.closeAll();
        state.ResumeTiming();
    }
}

// A window's full repaint, as after a child's action that changes much of it.
void repaintWindow(benchmark::State& state, const QString& name)
{
    auto& registry = forms::Registry::instance();
    forms::Form& window = registry.form(name);
    window.Show();
    QApplication::processEvents();
    for (auto _ : state)
        window.repaint();
    registry.closeAll();
}

// Collects every figure, then prints the ratios the targets are set in.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void printRatios() const
    {
        auto time = [this](const std::string& name) {
            auto found = times.find(name);
            return found == times.end() ? 0.0 : found->second;
        };
        auto ratio = [](const char* what, double value, double base, double target) {
            if (value <= 0 || base <= 0)
                return;
            const double r = value / base;
            std::printf("%-58s %6.2f x  (target <= %.1f x) %s\n", what, r, target, r <= target ? "met" : "NOT met");
        };
        std::printf("\nRatios of this run\n");
        const double empty = time("openEmptyForm");
        ratio("thousand field, first opening / empty form", time("openThousandField"), empty, 1.8);
        double worst = 0;
        std::string worstName;
        for (const auto& [name, t] : times)
            if (name.rfind("openWindow/", 0) == 0 && name.rfind("openWindow/frmduizendveld", 0) != 0 && t > worst) {
                worst = t;
                worstName = name;
            }
        const std::string other =
            "slowest other window (" + worstName.substr(std::min<std::size_t>(11, worstName.size())) + ") / empty form";
        ratio(other.c_str(), worst, empty, 1.5);
        ratio("frame with welcome window / bare main window", time("showWelcome"), time("showBareMainWindow"), 1.2);
        for (const auto& [name, t] : times)
            if (name.rfind("repaintWindow/", 0) == 0)
                std::printf("%-58s %6.2f ms (target < 8 ms)\n", name.c_str(), t);
    }

    std::map<std::string, double> times; // milliseconds
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    app::registerWindows();
    forms::Registry::instance().setEndHandler([] {});
    for (const QString& name : forms::Registry::instance().names()) {
        benchmark::RegisterBenchmark(("openWindow/" + name).toStdString().c_str(), openWindow, name)
            ->Unit(benchmark::kMillisecond);
    }
    for (const char* name : {"frmdelen", "frmduizendveldmin"})
        if (forms::Registry::instance().has(QString::fromLatin1(name)))
            benchmark::RegisterBenchmark((std::string("repaintWindow/") + name).c_str(), repaintWindow,
                                         QString::fromLatin1(name))
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
