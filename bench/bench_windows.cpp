// How long the child waits before a window is on the screen, and how long a repaint takes, each against a
// bare window measured in the same run (the machine is shared, so only the ratios are compared).
// Run: cmake -S . -B build-bench -DREKENEN_BENCH=ON && cmake --build build-bench --target bench_windows
//      xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/bench_windows
// Figures: every window's first opening, a child's action (a click on start, a hundred opened, a drag
// step, a full repaint) from the press to the end of its repaint, and in processes of their own the
// start-up and the memory. The run ends with a table of ratios; --benchmark_filter picks some figures.
#include "app/startup.h"
#include "app/windows.h"
#include "child.h"
#include "fields/frmduizendveldmin.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/mdiframe.h"
#include "forms/registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int thousandWidth = 11880;
constexpr int thousandHeight = 7935;

// Shows the window and returns once its first paint is done: the window system answers the showing
// with an expose, and only then does the window paint, so one turn of the event loop is not enough.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == &window_)
            painted = true;
        return false;
    }

private:
    const QWidget& window_;
};

void showUntilPainted(forms::Form& window)
{
    PaintWatch watch(window);
    window.Show();
    // A window inside the frame paints only when the frame is on the screen.
    const bool onScreen = window.window()->isVisible();
    QElapsedTimer waited;
    waited.start();
    while (onScreen && !watch.painted && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents(); // what the same expose left to do, the flush to the screen
}

// The child waits from the click to the first paint; tearing the window down later is not part of it.
void closeUntimed(benchmark::State& state, std::unique_ptr<forms::Form> window)
{
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
}

// An empty window of the thousand field's size: what every window's first opening is compared with.
std::unique_ptr<forms::Form> emptyForm()
{
    return std::make_unique<forms::Form>("frmleeg", "leeg", thousandWidth, thousandHeight, 0xFFFFFF);
}

void openEmptyForm(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = emptyForm();
        showUntilPainted(*window);
        closeUntimed(state, std::move(window));
    }
}
BENCHMARK(openEmptyForm)->Unit(benchmark::kMillisecond);

// After each timed opening of a window, an empty form is opened untimed and its own opening clocked: the
// window's ratio is taken against empty forms opened at the same moments, so that the machine's load
// drifting during the run (a third up or down over minutes) does not land on one side only. The mean
// is reported as the counter "empty" (milliseconds).
class PairedEmptyForm {
public:
    explicit PairedEmptyForm(benchmark::State& state) : state_(state) {}
    ~PairedEmptyForm()
    {
        if (openings_ > 0)
            state_.counters["empty"] = total_ / openings_;
    }

    void open()
    {
        state_.PauseTiming();
        QElapsedTimer clock;
        clock.start();
        auto window = emptyForm();
        showUntilPainted(*window);
        total_ += double(clock.nsecsElapsed()) / 1e6;
        ++openings_;
        window.reset();
        QApplication::processEvents();
        state_.ResumeTiming();
    }

private:
    benchmark::State& state_;
    double total_ = 0;
    int openings_ = 0;
};

// The real thousand-field window with its board, hundreds bar and exercise panel.
void openThousandField(benchmark::State& state)
{
    PairedEmptyForm empty(state);
    for (auto _ : state) {
        auto window = std::make_unique<fields::frmduizendveldmin>();
        showUntilPainted(*window);
        closeUntimed(state, std::move(window));
        empty.open();
    }
}
BENCHMARK(openThousandField)->Unit(benchmark::kMillisecond);

// Shows an empty main window maximised, filling the screen as the frame does: without a window manager a
// maximise request goes unanswered and the window would stay small, so it is placed as the frame places
// itself.
void showBare(QMainWindow& window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
}

// A bare main window that fills the screen as the frame does.
void showBareMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        showBare(window);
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
    PairedEmptyForm empty(state);
    for (auto _ : state) {
        showUntilPainted(registry.form(name));
        state.PauseTiming();
        registry.closeAll();
        state.ResumeTiming();
        empty.open();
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

// ---- One child action: from the press to the end of the repaint it causes.

// The window opened afresh, as the chooser leaves it (paused: only the action is timed).
forms::Form& freshWindow(const QString& name)
{
    auto& registry = forms::Registry::instance();
    registry.closeAll();
    forms::Form& window = registry.form(name);
    window.Show();
    // Its first paint is done and on the screen before the child acts.
    if (!QTest::qWaitForWindowExposed(window.window()))
        qWarning("%s was not exposed", qPrintable(name));
    QTest::qWait(5);
    return window;
}

const forms::Control* shownControl(const forms::Form& window, const QString& objectName)
{
    for (const auto& c : window.controls())
        if (c->widget()->objectName() == objectName && c->showing())
            return c.get();
    return nullptr;
}

// A click on the window's start button: every exercise begins so, and it rewrites most of the window.
void clickStart(benchmark::State& state, const QString& name)
{
    for (auto _ : state) {
        state.PauseTiming();
        forms::Form& window = freshWindow(name);
        const forms::Control* start = shownControl(window, QStringLiteral("cmdstart"));
        state.ResumeTiming();
        if (!start) {
            state.SkipWithError("no start button");
            break;
        }
        child::click(*start);
        QApplication::processEvents();
    }
    forms::Registry::instance().closeAll();
}

// A click on a hundred's picture in the thousand field: a hundred of cells appears with its numbers.
void openHundred(benchmark::State& state)
{
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        forms::Form& window = freshWindow(QStringLiteral("frmduizendveld"));
        const forms::Control* picture = shownControl(window, QStringLiteral("imgveld%1").arg(k % 9 + 1));
        ++k;
        state.ResumeTiming();
        child::click(*picture);
        QApplication::processEvents();
    }
    forms::Registry::instance().closeAll();
}

// One step of a drag: the pointer moves a few pixels with a day name held (the name follows it), or with
// a block held (its outline follows it).
// The buttons named before are clicked first, in order, where they are shown.
void dragStep(benchmark::State& state, const QString& name, const QStringList& before, const QString& held)
{
    forms::Form& window = freshWindow(name);
    for (const QString& button : before)
        if (const forms::Control* c = shownControl(window, button)) {
            child::click(*c);
            QApplication::processEvents();
        }
    const forms::Control* piece = shownControl(window, held);
    if (!piece) {
        state.SkipWithError("nothing to drag");
        forms::Registry::instance().closeAll();
        return;
    }
    const QPoint from = child::centreOf(*piece);
    child::press(window, from);
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        child::moveTo(window, from + QPoint(40 + 4 * (step % 20), 30));
        ++step;
        QApplication::processEvents();
    }
    child::release(window, from);
    forms::Registry::instance().closeAll();
}

// ---- Figures that need a process of their own: start-up to the first paint, and memory.

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

double cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// The application object of a start-up child. It says "painted" once the first paint that reached a window
// of the program (or any widget, for the bare window) is over: Qt paints a whole window and hands it to
// the display while it handles one window-system event, so when that event is done the window is on the
// screen with everything in it drawn. Both children are timed at that same moment.
class FirstPaintApplication : public QApplication {
public:
    FirstPaintApplication(int& argc, char** argv, bool programWindow)
        : QApplication(argc, argv), programWindow_(programWindow)
    {
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (QThread::currentThread() != thread()) // events of Qt's own threads are no part of a paint
            return QApplication::notify(receiver, event);
        if (!reached_ && event->type() == QEvent::Paint && (!programWindow_ || inProgramWindow(receiver)))
            reached_ = true;
        ++depth_;
        const bool result = QApplication::notify(receiver, event);
        --depth_;
        if (reached_ && !painted_ && depth_ == 0) {
            painted_ = true;
            std::printf("painted %.3f\n", cpuMilliseconds());
            std::fflush(stdout);
            QTimer::singleShot(0, this, &QCoreApplication::quit);
        }
        return result;
    }

private:
    static bool inProgramWindow(QObject* object)
    {
        for (QObject* o = object; o; o = o->parent())
            if (qobject_cast<forms::Form*>(o))
                return true;
        return false;
    }

    bool programWindow_;
    bool reached_ = false;
    bool painted_ = false;
    int depth_ = 0;
};

// The child: "bare" shows an empty main window maximised, "welcome" starts as the program does, "all"
// also opens every window once; each prints its first paint's CPU time and its memory, then ends.
int runChild(int argc, char** argv, const std::string& what)
{
    if (what != "bare")
        app::prepareProcess();
    FirstPaintApplication application(argc, argv, what != "bare");
    QApplication::setQuitOnLastWindowClosed(false);
    QMainWindow bare;
    if (what == "bare")
        showBare(bare);
    else
        app::start();
    QApplication::exec();
    if (what == "all") {
        auto& registry = forms::Registry::instance();
        registry.setEndHandler([] {});
        for (const QString& name : registry.names()) {
            registry.form(name).Show();
            QApplication::processEvents();
            registry.form(name).Hide();
        }
        QApplication::processEvents();
    }
    std::printf("rss %ld\n", residentKilobytes());
    std::fflush(stdout);
    forms::Registry::instance().closeAll();
    return 0;
}

struct ChildFigures {
    double wallMs = 0;
    double cpuMs = 0;
    long rssKb = 0;
};

// Whether QT_NO_GLIB came from the user rather than from the program's own choice in this process.
bool eventLoopChosenByUser = false;

ChildFigures runChildProcess(const char* program, const char* what)
{
    ChildFigures figures;
    QProcess child;
    // The bare window runs on Qt's default event loop; the program chooses its own in its child.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!eventLoopChosenByUser)
        environment.remove(QStringLiteral("QT_NO_GLIB"));
    child.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    child.start(QString::fromLocal8Bit(program), {QStringLiteral("--child=%1").arg(QLatin1String(what))});
    QByteArray output;
    while (child.waitForReadyRead(10000)) {
        output += child.readAllStandardOutput();
        if (figures.wallMs == 0 && output.contains("painted"))
            figures.wallMs = double(clock.nsecsElapsed()) / 1e6;
        if (output.contains("rss"))
            break;
    }
    child.waitForFinished(10000);
    output += child.readAllStandardOutput();
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("painted "))
            figures.cpuMs = line.mid(8).toDouble();
        if (line.startsWith("rss "))
            figures.rssKb = line.mid(4).toLong();
    }
    return figures;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The program and the bare window started alternately, so that both see the same load on the machine; the
// machine is shared and single starts scatter by a third, so the medians are taken over fifteen of each.
void printProcessRatios(const char* program)
{
    std::vector<double> wallBare, wallProgram, cpuBare, cpuProgram;
    for (int round = 0; round < 15; ++round) {
        const ChildFigures bare = runChildProcess(program, "bare");
        const ChildFigures welcome = runChildProcess(program, "welcome");
        wallBare.push_back(bare.wallMs);
        cpuBare.push_back(bare.cpuMs);
        wallProgram.push_back(welcome.wallMs);
        cpuProgram.push_back(welcome.cpuMs);
    }
    const ChildFigures bare = runChildProcess(program, "bare");
    const ChildFigures all = runChildProcess(program, "all");
    const double startUp = median(wallProgram) / median(wallBare);
    std::printf("%-58s %6.2f x  (target <= 1.2 x; CPU %.2f x; %.0f ms against %.0f ms) %s\n",
                "process start to the welcome window's first paint / bare", startUp,
                median(cpuProgram) / median(cpuBare), median(wallProgram), median(wallBare),
                startUp <= 1.2 ? "met" : "NOT met");
    if (bare.rssKb > 0) {
        const double memory = double(all.rssKb) / double(bare.rssKb);
        std::printf("%-58s %6.2f x  (target <= 2.2 x; %ld kB against %ld kB) %s\n",
                    "memory after every window was opened once / bare", memory, all.rssKb, bare.rssKb,
                    memory <= 2.2 ? "met" : "NOT met");
    }
}

// Collects every figure, then prints the ratios the targets are set in.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
                if (auto paired = run.counters.find("empty"); paired != run.counters.end())
                    pairedEmpty[run.benchmark_name()] = paired->second.value;
            }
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
            std::printf("%-58s %6.2f x  (target <= %.1f x; %.1f ms against %.1f ms) %s\n", what, r, target, value, base,
                        r <= target ? "met" : "NOT met");
        };
        std::printf("\nRatios of this run\n");
        // Each opening against the empty forms opened beside it (the empty form's own benchmark otherwise).
        auto empty = [this, &time](const std::string& name) {
            auto found = pairedEmpty.find(name);
            return found == pairedEmpty.end() ? time("openEmptyForm") : found->second;
        };
        ratio("thousand field, first opening / empty form", time("openThousandField"), empty("openThousandField"), 1.8);
        double worst = 0;
        std::string worstName;
        for (const auto& [name, t] : times)
            if (name.rfind("openWindow/", 0) == 0 && name.rfind("openWindow/frmduizendveld", 0) != 0 &&
                empty(name) > 0 && t / empty(name) > worst) {
                worst = t / empty(name);
                worstName = name;
            }
        const std::string other =
            "slowest other window (" + worstName.substr(std::min<std::size_t>(11, worstName.size())) + ") / empty form";
        if (!worstName.empty())
            ratio(other.c_str(), times.at(worstName), empty(worstName), 1.5);
        if (time("showBareMainWindow") > 0)
            std::printf("%-58s %6.2f x  (in one process, fonts warm; no target)\n",
                        "frame with welcome window / bare main window",
                        time("showWelcome") / time("showBareMainWindow"));
        // One child action: the slowest of each kind, each to stay under 8 ms.
        for (const char* kind : {"clickStart/", "openHundred/", "dragStep/", "repaintWindow/"}) {
            std::string slowest;
            for (const auto& [name, t] : times)
                if (name.rfind(kind, 0) == 0 && (slowest.empty() || t > times.at(slowest)))
                    slowest = name;
            if (!slowest.empty())
                std::printf("%-58s %6.2f ms (target < 8 ms) %s\n", ("slowest " + slowest).c_str(), times.at(slowest),
                            times.at(slowest) < 8 ? "met" : "NOT met");
        }
    }

    std::map<std::string, double> times;       // milliseconds
    std::map<std::string, double> pairedEmpty; // the empty forms opened beside a window, milliseconds
};

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--child=", 0) == 0)
            return runChild(argc, argv, std::string(argv[i]).substr(8));
    eventLoopChosenByUser = qEnvironmentVariableIsSet("QT_NO_GLIB");
    app::prepareProcess(); // the windows are measured on the program's event loop
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    forms::setUpFonts();
    app::registerWindows();
    forms::Registry::instance().setEndHandler([] {});
    for (const QString& name : forms::Registry::instance().names()) {
        benchmark::RegisterBenchmark(("openWindow/" + name).toStdString().c_str(), openWindow, name)
            ->Unit(benchmark::kMillisecond);
    }
    for (const QString& name : forms::Registry::instance().names())
        if (forms::Registry::instance().form(name).control(QStringLiteral("cmdstart")))
            benchmark::RegisterBenchmark(("clickStart/" + name).toStdString().c_str(), clickStart, name)
                ->Unit(benchmark::kMillisecond);
    forms::Registry::instance().closeAll();
    benchmark::RegisterBenchmark("openHundred/frmduizendveld", openHundred)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("dragStep/frmsleepdag", dragStep, QStringLiteral("frmsleepdag"),
                                 QStringList{QStringLiteral("cmdstart")}, QStringLiteral("cmdcijfer(0)"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("dragStep/frmTEaf", dragStep, QStringLiteral("frmTEaf"),
                                 QStringList{QStringLiteral("cmdstart"), QStringLiteral("cmdbijTien")},
                                 QStringLiteral("img100H(0)"))
        ->Unit(benchmark::kMillisecond);
    for (const char* name : {"frmdelen", "frmduizendveldmin"})
        if (forms::Registry::instance().has(QString::fromLatin1(name)))
            benchmark::RegisterBenchmark((std::string("repaintWindow/") + name).c_str(), repaintWindow,
                                         QString::fromLatin1(name))
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    printProcessRatios(argv[0]);
    benchmark::Shutdown();
    return 0;
}
