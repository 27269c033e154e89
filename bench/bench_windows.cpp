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
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/mdiframe.h"
#include "forms/registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QPaintEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// The bench's application sees every event, so it can tell when a drawing of a watched window is over: Qt
// draws a window with all its controls and hands it to the display while it handles one event, so a
// drawing is over when the outermost event that caused it is handled.
class DrawingClock : public QApplication {
public:
    using QApplication::QApplication;

    static DrawingClock& instance() { return *static_cast<DrawingClock*>(qApp); }

    // From now on, the drawings of the whole window are counted and the end of the last one kept.
    void watch(const QWidget* window)
    {
        watched_ = window;
        drawings = 0;
        lastDrawn = 0;
    }
    int drawings = 0;
    qint64 lastDrawn = 0; // nanoseconds on the clock
    QElapsedTimer clock;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (QThread::currentThread() != thread()) // events of Qt's own threads are no part of a drawing
            return QApplication::notify(receiver, event);
        if (watched_ && receiver == watched_ && event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->rect().contains(watched_->rect()))
            drawing_ = true;
        ++depth_;
        const bool result = QApplication::notify(receiver, event);
        --depth_;
        if (drawing_ && depth_ == 0) {
            drawing_ = false;
            ++drawings;
            lastDrawn = clock.nsecsElapsed();
        }
        return result;
    }

private:
    const QWidget* watched_ = nullptr;
    bool drawing_ = false;
    int depth_ = 0;
};

// What a child's click does: the chooser's button opens a window. The launcher is a window with one button;
// its click runs what the bench asks, which names the window to watch before showing it.
class Launcher {
public:
    Launcher()
    {
        window_.setGeometry(0, 0, 200, 120);
        button_.setGeometry(20, 20, 160, 80);
        QObject::connect(&button_, &QPushButton::clicked, [this] {
            if (open_)
                open_();
        });
    }

    struct Figures {
        double ms = 0;    // from the press to the end of the window's last full drawing
        int drawings = 0; // full drawings of the window in that time
    };

    // Clicks the button, which opens the window, and waits until the window has drawn itself and nothing
    // more follows for a while (a second drawing comes some 25 ms after the first where there is one).
    Figures click(std::function<void()> open)
    {
        if (!window_.isVisible()) {
            window_.show();
            if (!QTest::qWaitForWindowExposed(&window_))
                qFatal("the launcher is not on the screen");
        }
        open_ = std::move(open);
        DrawingClock& app = DrawingClock::instance();
        app.watch(nullptr);
        if (!app.clock.isValid())
            app.clock.start();
        const qint64 pressed = app.clock.nsecsElapsed();
        QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, button_.geometry().center());
        QTimer tick;
        tick.start(5); // wakes the loop to look at the clock
        constexpr qint64 quiet = 120'000'000, longest = 800'000'000;
        for (;;) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const qint64 now = app.clock.nsecsElapsed();
            const qint64 since = app.drawings > 0 ? app.lastDrawn : pressed;
            if ((app.drawings > 0 && now - since > quiet) || now - pressed > longest)
                break;
        }
        open_ = nullptr;
        return {double(app.lastDrawn - pressed) / 1e6, app.drawings};
    }

private:
    QWidget window_;
    QPushButton button_{&window_};
    std::function<void()> open_;
};

// Made on first use, and torn down before the application object at the end of main().
std::unique_ptr<Launcher> theLauncher;

Launcher& launcher()
{
    if (!theLauncher)
        theLauncher = std::make_unique<Launcher>();
    return *theLauncher;
}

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

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Every registered window opened by name with a click, as the chooser opens it, and torn down between rounds.
// After each opening, a bare window of the same size is opened by a click the same way: the window's ratio is
// taken against bare windows opened at the same moments, so that the machine's load drifting during the run
// does not land on one side only. Reported: the medians of the window's openings ("median") and of the bare
// window's ("bare", milliseconds; a single opening the X server delays would move a mean), and the most
// full drawings one opening of the window took ("drawings").
void openWindow(benchmark::State& state, const QString& name)
{
    auto& registry = forms::Registry::instance();
    std::vector<double> windowMs, bareMs;
    int mostDrawings = 0;
    for (auto _ : state) {
        QSize size;
        const Launcher::Figures window = launcher().click([&] {
            forms::Form& form = registry.form(name);
            DrawingClock::instance().watch(&form);
            form.Show();
            size = form.size();
        });
        if (window.drawings == 0) { // a window inside the frame, which is not on the screen here
            state.SkipWithError("not drawn");
            registry.closeAll();
            return;
        }
        state.SetIterationTime(window.ms / 1e3);
        windowMs.push_back(window.ms);
        mostDrawings = std::max(mostDrawings, window.drawings);
        registry.closeAll();
        std::unique_ptr<QWidget> bare;
        bareMs.push_back(launcher()
                             .click([&] {
                                 bare = std::make_unique<QWidget>();
                                 bare->resize(size);
                                 DrawingClock::instance().watch(bare.get());
                                 bare->show();
                             })
                             .ms);
        bare.reset();
        QApplication::processEvents();
    }
    state.counters["median"] = median(windowMs);
    state.counters["bare"] = median(bareMs);
    state.counters["drawings"] = mostDrawings;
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

// Whether a window has been painted since this was made.
class PaintSeen : public QObject {
public:
    explicit PaintSeen(QWidget& window) : window_(window) { window_.installEventFilter(this); }
    ~PaintSeen() override { window_.removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen |= event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget& window_;
};

// The child: "bare" shows an empty main window maximised, "welcome" starts as the program does, "all"
// also opens every window once; each prints its first paint's CPU time and its memory, then ends. "all" also
// prints how long its openings took, each to the window's first paint. --without=<bits> leaves start-up measures out
// (app::Measure).
int runChild(int argc, char** argv, const std::string& what, unsigned without)
{
    const unsigned measures = app::AllMeasures & ~without;
    if (what != "bare")
        app::prepareProcess(measures);
    FirstPaintApplication application(argc, argv, what != "bare");
    QApplication::setQuitOnLastWindowClosed(false);
    QMainWindow bare;
    if (what == "bare")
        showBare(bare);
    else
        app::start(measures);
    QApplication::exec();
    if (what == "all") {
        auto& registry = forms::Registry::instance();
        registry.setEndHandler([] {});
        QElapsedTimer clock;
        clock.start();
        for (const QString& name : registry.names()) {
            forms::Form& window = registry.form(name);
            PaintSeen painted(window);
            window.Show();
            // A window inside the frame paints only while the frame is on the screen.
            QElapsedTimer waited;
            waited.start();
            while (window.window()->isVisible() && !painted.seen && waited.elapsed() < 2000)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            window.Hide();
        }
        QApplication::processEvents();
        std::printf("opened %.3f\n", double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("rss %ld\n", residentKilobytes());
    std::fflush(stdout);
    forms::Registry::instance().closeAll();
    return 0;
}

struct ChildFigures {
    double wallMs = 0;
    double cpuMs = 0;
    double openedMs = 0; // the time it took to open every window once, each to its first paint
    long rssKb = 0;
};

// Whether QT_NO_GLIB came from the user rather than from the program's own choice in this process.
bool eventLoopChosenByUser = false;

ChildFigures runChildProcess(const char* program, const char* what, unsigned without = 0)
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
    child.start(QString::fromLocal8Bit(program),
                {QStringLiteral("--child=%1").arg(QLatin1String(what)), QStringLiteral("--without=%1").arg(without)});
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
        if (line.startsWith("opened "))
            figures.openedMs = line.mid(7).toDouble();
    }
    return figures;
}

// The start-up measures, each left out in turn to show what it earns.
struct MeasureName {
    unsigned bit;
    const char* name;
};
constexpr MeasureName measureNames[] = {
    {app::QtEventLoop, "Qt's own event loop"},
    {app::IconsOnFirstUse, "standard icons made on first use"},
    {app::PicturesAhead, "pictures rendered ahead on workers"},
    {app::SessionBusAhead, "session bus looked for ahead"},
};

// The program and the bare window started alternately, so that both see the same load on the machine; the
// machine is shared and single starts scatter by a third, so the medians are taken over 31 of each.
// The program is started as it is and without each of its start-up measures in the same rounds; the
// openings of every window are timed with and without each measure in five rounds of their own.
void printProcessRatios(const char* program)
{
    constexpr int measureCount = int(std::size(measureNames));
    std::vector<double> wallBare, wallProgram, cpuBare, cpuProgram;
    std::vector<std::vector<double>> wallWithout(measureCount);
    for (int round = 0; round < 31; ++round) {
        const ChildFigures bare = runChildProcess(program, "bare");
        const ChildFigures welcome = runChildProcess(program, "welcome");
        wallBare.push_back(bare.wallMs);
        cpuBare.push_back(bare.cpuMs);
        wallProgram.push_back(welcome.wallMs);
        cpuProgram.push_back(welcome.cpuMs);
        for (int m = 0; m < measureCount; ++m)
            wallWithout[m].push_back(runChildProcess(program, "welcome", measureNames[m].bit).wallMs);
    }
    std::vector<double> openedAll;
    std::vector<std::vector<double>> openedWithout(measureCount);
    ChildFigures bare, all;
    for (int round = 0; round < 5; ++round) {
        bare = runChildProcess(program, "bare");
        all = runChildProcess(program, "all");
        openedAll.push_back(all.openedMs);
        for (int m = 0; m < measureCount; ++m)
            openedWithout[m].push_back(runChildProcess(program, "all", measureNames[m].bit).openedMs);
    }
    const double startUp = median(wallProgram) / median(wallBare);
    std::printf("%-58s %6.2f x  (target <= 1.3 x; CPU %.2f x; %.0f ms against %.0f ms) %s\n",
                "process start to the welcome window's first paint / bare", startUp,
                median(cpuProgram) / median(cpuBare), median(wallProgram), median(wallBare),
                startUp <= 1.3 ? "met" : "NOT met");
    // What each measure saves: of the start-up and of opening every window once, both in time passed (work
    // done on workers meanwhile counts only where it is waited for); a measure that saves less than 3 % of
    // both does not earn its place.
    for (int m = 0; m < measureCount; ++m) {
        const double startSaved = 1 - median(wallProgram) / median(wallWithout[m]);
        const double openSaved = 1 - median(openedAll) / median(openedWithout[m]);
        std::printf("  %-56s saves %5.1f %% of start-up, %5.1f %% of the openings %s\n", measureNames[m].name,
                    100 * startSaved, 100 * openSaved,
                    startSaved >= 0.03 || openSaved >= 0.03 ? "keeps its place" : "EARNS LESS THAN 3 %");
    }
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
                if (auto bare = run.counters.find("bare"); bare != run.counters.end())
                    pairedBare[run.benchmark_name()] = bare->second.value;
                if (auto middle = run.counters.find("median"); middle != run.counters.end())
                    times[run.benchmark_name()] = middle->second.value;
                if (auto drawn = run.counters.find("drawings"); drawn != run.counters.end())
                    drawings[run.benchmark_name()] = int(drawn->second.value);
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
        // Each opening against the bare windows opened beside it.
        double worst = 0;
        std::string worstName;
        QStringList drawnTwice;
        for (const auto& [name, t] : times) {
            if (name.rfind("openWindow/", 0) != 0 || !pairedBare.count(name))
                continue;
            if (pairedBare.at(name) > 0 && t / pairedBare.at(name) > worst) {
                worst = t / pairedBare.at(name);
                worstName = name;
            }
            if (drawings.count(name) && drawings.at(name) > 1)
                drawnTwice << QString::fromStdString(name.substr(11, name.find('/', 11) - 11));
        }
        if (!worstName.empty()) {
            const std::string window = worstName.substr(11, worstName.find('/', 11) - 11);
            ratio(("slowest first opening (" + window + ") / bare window").c_str(), times.at(worstName),
                  pairedBare.at(worstName), 1.8);
            std::printf("%-58s %s\n", "windows drawn whole more than once as they open",
                        drawnTwice.isEmpty() ? "none: met" : qPrintable(drawnTwice.join(", ") + ": NOT met"));
        }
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

    std::map<std::string, double> times;      // milliseconds
    std::map<std::string, double> pairedBare; // the bare windows opened beside a window, milliseconds
    std::map<std::string, int> drawings;      // the most full drawings of one opening
};

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--child=", 0) == 0) {
            unsigned without = 0;
            for (int j = 1; j < argc; ++j)
                if (std::string(argv[j]).rfind("--without=", 0) == 0)
                    without = unsigned(std::stoul(std::string(argv[j]).substr(10)));
            return runChild(argc, argv, std::string(argv[i]).substr(8), without);
        }
    eventLoopChosenByUser = qEnvironmentVariableIsSet("QT_NO_GLIB");
    app::prepareProcess(); // the windows are measured on the program's event loop
    DrawingClock application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    forms::setUpFonts();
    app::registerWindows();
    forms::Registry::instance().setEndHandler([] {});
    for (const QString& name : forms::Registry::instance().names()) {
        benchmark::RegisterBenchmark(("openWindow/" + name).toStdString().c_str(), openWindow, name)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(7);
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
    theLauncher.reset();
    reporter.printRatios();
    printProcessRatios(argv[0]);
    benchmark::Shutdown();
    return 0;
}
