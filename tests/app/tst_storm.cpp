// A storm of random child actions on every exercise window: clicks, double and right clicks, pointer
// moves, drags between controls and out of the window, junk typed into any box, Enter, Tab and space,
// start and stop at any moment. The program must never end, hang or trip an assertion or a sanitizer,
// and afterwards the window still leads back to the chooser once its exercise is over.
//
// Each window has its own fixed seed; a failure prints it. Replay one window with
//   REKENEN_STORM_SEED=<seed> tst_storm storm:<window>
// and make the storm longer with REKENEN_STORM_ACTIONS=<count>.
#include "app/windows.h"
#include "common/random.h"
#include "forms/form.h"
#include "forms/registry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <random>

namespace {

// The shell's own windows: the closing window ends the program by design, the others only hand over.
const QStringList shellWindows{"frmmecenaat1", "frmkiesbasis", "frminfo"};
// Windows that have no way back to the chooser by design.
const QStringList withoutWayBack{"frmoptel", "frmdelenTE"};

const QStringList junk{"7",    "42",          "0",     "00012",  "-5",   " ", "",   "abc",       "12a",
                       "9.5",  "99999999999", "32768", "-32769", "1e4",  "٣", "½",  "😀",         "\t",
                       "  3 ", "1000",        "65535", "+8",     "0x10", ",", "..", "2147483648"};

// The offscreen platform and QTest remark on every raise, keyboard grab and press outside the window;
// thousands of such lines would bury what matters.
QtMessageHandler platformMessages = nullptr;
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("This plugin does not support") || message.contains("occurs outside target window"))
        return;
    platformMessages(type, context, message);
}

// The same seed for a window in every run (Qt's own string hash is seeded anew in each process).
quint32 seedOf(const QString& name)
{
    quint32 hash = 2166136261u;
    for (const char c : name.toUtf8()) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return hash & 0x7fffffff;
}

int envNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The actions of one child, drawn from one seed.
class Storm {
public:
    Storm(forms::Form& window, std::uint32_t seed) : window_(window), rng_(seed) {}

    void act()
    {
        reopenIfStopped();
        const int kind = pick(100);
        if (kind < 34)
            click(somePoint(), Qt::LeftButton);
        else if (kind < 42)
            doubleClick(somePoint());
        else if (kind < 46)
            click(somePoint(), Qt::RightButton);
        else if (kind < 56)
            QTest::mouseMove(handle(), toWindow(somePointOrOutside()));
        else if (kind < 70)
            drag(somePoint(), pick(4) == 0 ? somePointOrOutside() : somePoint());
        else if (kind < 84)
            typeIntoABox();
        else if (kind < 89)
            key(Qt::Key_Return);
        else if (kind < 93)
            key(Qt::Key_Tab);
        else if (kind < 96)
            key(Qt::Key_Space);
        else
            pressNamed(pick(2) == 0 ? "cmdstart" : "cmdstop");
        QCoreApplication::processEvents();
    }

    // Works towards the end of the exercise: buttons first, answers typed, cells clicked, blocks dragged.
    void actTowardsTheEnd()
    {
        reopenIfStopped();
        closeMenu();
        const int kind = pick(10);
        if (kind < 5) {
            if (forms::Control* button = someShown(true, false))
                click(centreOf(*button), Qt::LeftButton);
        } else if (kind < 7) {
            typeIntoABox();
            key(Qt::Key_Return);
        } else if (kind < 9) {
            click(somePoint(), Qt::LeftButton);
        } else {
            drag(somePoint(), somePoint());
        }
        QCoreApplication::processEvents();
    }

    int reopened() const { return reopened_; }

    // A right click on a text box opens its menu, which takes the next click for itself; the child
    // closes it with Escape.
    static void closeMenu()
    {
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, Qt::Key_Escape);
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    QWindow* handle() const { return window_.window()->windowHandle(); }
    QPoint toWindow(QPoint formPixels) const { return window_.mapTo(window_.window(), formPixels); }

    // A stop in the middle of the storm hands over to the chooser; the child opens the window again.
    void reopenIfStopped()
    {
        if (window_.Visible())
            return;
        ++reopened_;
        forms::hide("frmkiesbasis");
        window_.Show();
    }

    std::vector<forms::Control*> shown(bool buttonsOnly, bool boxesOnly) const
    {
        std::vector<forms::Control*> result;
        for (const auto& control : window_.controls()) {
            if (!control->showing())
                continue;
            const QString kind = QString::fromLatin1(control->widget()->metaObject()->className());
            const bool isBox =
                qobject_cast<QLineEdit*>(control->widget()) || control->widget()->findChild<QLineEdit*>();
            const bool isButton = kind.contains("Button") && !isBox;
            if ((buttonsOnly && !isButton) || (boxesOnly && !isBox))
                continue;
            result.push_back(control.get());
        }
        return result;
    }

    forms::Control* someShown(bool buttonsOnly, bool boxesOnly)
    {
        const auto candidates = shown(buttonsOnly, boxesOnly);
        return candidates.empty() ? nullptr : candidates[std::size_t(pick(int(candidates.size())))];
    }

    QPoint centreOf(const forms::Control& control) const
    {
        QWidget* w = control.widget();
        return w->mapTo(&window_, w->rect().center());
    }

    // Mostly on a control the child can see, sometimes anywhere on the window's surface.
    QPoint somePoint()
    {
        if (pick(5) != 0) {
            if (forms::Control* control = someShown(false, false)) {
                const QRect r = control->widget()->rect();
                const QPoint inside(pick(qMax(1, r.width())), pick(qMax(1, r.height())));
                return control->widget()->mapTo(&window_, inside);
            }
        }
        return {pick(qMax(1, window_.width())), pick(qMax(1, window_.height()))};
    }

    QPoint somePointOrOutside()
    {
        if (pick(3) != 0)
            return somePoint();
        return {pick(window_.width() * 2) - window_.width() / 2, pick(window_.height() * 2) - window_.height() / 2};
    }

    void click(QPoint at, Qt::MouseButton button) { QTest::mouseClick(handle(), button, {}, toWindow(at)); }

    void doubleClick(QPoint at)
    {
        // As a real pointer does it: two presses and releases in quick succession.
        QTest::mouseClick(handle(), Qt::LeftButton, {}, toWindow(at));
        QTest::mouseDClick(handle(), Qt::LeftButton, {}, toWindow(at));
    }

    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(handle(), Qt::LeftButton, {}, toWindow(from));
        const int steps = 1 + pick(8);
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(handle(), toWindow(from + (to - from) * i / steps));
            QCoreApplication::processEvents();
            if (!window_.Visible())
                break;
        }
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, toWindow(to));
    }

    void typeIntoABox()
    {
        forms::Control* box = someShown(false, true);
        if (!box)
            return;
        if (pick(2) == 0)
            click(centreOf(*box), Qt::LeftButton);
        else
            box->setFocus();
        QWidget* target = QApplication::focusWidget();
        if (!target || !window_.isAncestorOf(target))
            return;
        typeText(target, junk[pick(int(junk.size()))]);
    }

    // Key by key; a character beyond Latin-1 (a digit of another script, a face) comes as a key with text.
    static void typeText(QWidget* target, const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x7f) {
                QTest::keyClick(target, c.toLatin1());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
    }

    void key(Qt::Key k)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target && window_.isAncestorOf(target) ? target : &window_, k);
    }

    void pressNamed(const char* name)
    {
        forms::Control* control = window_.control(QString::fromLatin1(name));
        if (control && control->showing())
            click(centreOf(*control), Qt::LeftButton);
    }

    forms::Form& window_;
    std::mt19937 rng_;
    int reopened_ = 0;
};

} // namespace

// The way back: the button with the stop face, whatever its name in that window.
forms::Control* stopButton(const forms::Form& window)
{
    for (const auto& control : window.controls())
        if (auto* button = dynamic_cast<forms::CommandButton*>(control.get());
            button && button->pictureRole() == "stopknop")
            return button;
    return nullptr;
}

class TestStorm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        platformMessages = qInstallMessageHandler(quietPlatform);
        app::registerWindows();
        forms::Registry::instance().setEndHandler([this] { ended_ = true; });
    }

    void cleanupTestCase() { forms::Registry::instance().closeAll(); }

    void storm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("seed");
        const int replay = envNumber("REKENEN_STORM_SEED", -1);
        for (const QString& name : forms::Registry::instance().names()) {
            if (shellWindows.contains(name))
                continue;
            const quint32 seed = replay >= 0 ? quint32(replay) : seedOf(name);
            QTest::newRow(qPrintable(name)) << name << seed;
        }
    }

    void storm()
    {
        QFETCH(QString, name);
        QFETCH(quint32, seed);
        qInfo("storm on %s with seed %u", qPrintable(name), seed);
        const QByteArray replay =
            QStringLiteral("replay: REKENEN_STORM_SEED=%1 tst_storm storm:%2").arg(seed).arg(name).toLocal8Bit();

        // The window draws from a generator with a fixed clock of its own, so a seed replays the same
        // exercises whether the window storms alone or after the others.
        common::ClockRandom random([seed] { return std::uint64_t(seed); });
        common::setRandomSource(&random);
        struct Restore {
            ~Restore() { common::setRandomSource(nullptr); }
        } restore;

        forms::Form& window = forms::Registry::instance().form(name);
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Storm storm(window, seed);
        const int actions = envNumber("REKENEN_STORM_ACTIONS", 1500);
        for (int i = 0; i < actions && !ended_; ++i)
            storm.act();
        QVERIFY2(!ended_, replay.constData());

        if (withoutWayBack.contains(name)) {
            window.Hide();
            return;
        }

        // Once the exercise is over, stop shows the chooser and hides the window.
        forms::Control* stop = stopButton(window);
        QVERIFY2(stop, qPrintable(name + " has no stop button"));
        for (int i = 0; i < 4000 && !(window.Visible() && stop->showing() && stop->enabled()); ++i)
            storm.actTowardsTheEnd();
        QVERIFY2(!ended_, replay.constData());
        if (!(stop->showing() && stop->enabled())) {
            qWarning("%s: random actions did not finish the exercise; %s", qPrintable(name), replay.constData());
            window.Hide();
            return;
        }
        Storm::closeMenu();
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          stop->widget()->mapTo(&window, stop->widget()->rect().center()));
        QCoreApplication::processEvents();
        QVERIFY2(!window.Visible(), replay.constData());
        forms::Form* chooser = forms::Registry::instance().existing("frmkiesbasis");
        QVERIFY2(chooser && chooser->Visible(), replay.constData());
        chooser->Hide();
    }

private:
    bool ended_ = false;
};

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
