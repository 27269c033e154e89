// Start-up and window creation: how long the child waits before a window is on the screen.
// Run: cmake -S . -B build-bench -DREKENEN_BENCH=ON && cmake --build build-bench --target bench_windows
//      QT_QPA_PLATFORM=offscreen build-bench/bench/bench_windows
#include "app/windows.h"
#include "fields/frmduizendveldmin.h"
#include "forms/form.h"
#include "forms/mdiframe.h"
#include "forms/registry.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// A window of the size of the thousand field: 1,001 label cells in ten stacked frames.
class ThousandCells : public forms::Form {
public:
    ThousandCells() : Form("frmbench", "bench", 11880, 7935, 0xFFFFFF)
    {
        for (int k = 1; k <= 10; ++k)
            frames.push_back(&frame(QStringLiteral("Frame%1").arg(k), {4320, 1320, 5415, 5655}).hidden());
        cells.add(label("lbl100veld", 0, {6840, 6600, 555, 495}).hidden());
        for (int n = 1; n <= 1000; ++n) {
            const int j = (n - 1) % 100 + 1;
            cells.add(label("lbl100veld", n, {240 + 480 * ((j - 1) % 10), 720 + 480 * ((j - 1) / 10), 555, 495})
                          .in(*frames[std::size_t((n - 1) / 100)])
                          .back(0x808080)
                          .fore(0xFFFFFF)
                          .font("Arial", 14.25)
                          .centre()
                          .border());
        }
        frames[0]->show();
    }
    std::vector<forms::Frame*> frames;
    forms::ControlArray<forms::Label> cells;
};

void createAndShowThousandField(benchmark::State& state)
{
    for (auto _ : state) {
        ThousandCells window;
        window.Show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.controls().size());
    }
}
BENCHMARK(createAndShowThousandField)->Unit(benchmark::kMillisecond);

// The real thousand-field window with its board, hundreds bar and exercise panel.
void createAndShowThousandFieldWindow(benchmark::State& state)
{
    for (auto _ : state) {
        fields::frmduizendveldmin window;
        window.Show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.controls().size());
    }
}
BENCHMARK(createAndShowThousandFieldWindow)->Unit(benchmark::kMillisecond);

void startUpToFirstWindow(benchmark::State& state)
{
    app::registerWindows();
    for (auto _ : state) {
        forms::Registry::instance().frame().Show();
        QApplication::processEvents();
        state.PauseTiming();
        forms::Registry::instance().closeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(startUpToFirstWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
