// What the toolkit promises every window of the program, checked on each registered window, so that a
// window added later is held to it too: where the focus is when it opens, names for a screen reader,
// double clicks that count once, fonts that draw the same everywhere.
#include "app/windows.h"
#include "child.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "forms/registry.h"
#include "scriptedrandom.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPixmapCache>
#include <QTest>

using forms::CommandButton;
using forms::Control;
using forms::Form;

namespace {

forms::Registry& windows()
{
    return forms::Registry::instance();
}

// Buttons that close the window or end the program: Enter on a window that just opened must not press them.
bool leavesTheWindow(const Control& c)
{
    return c.name() == QLatin1String("cmdstop") || c.name() == QLatin1String("cmdeinde");
}

QList<int> rewardsShown(Form& w)
{
    QList<int> shown;
    for (int i = 0; i <= 9; ++i)
        if (child::find(w, QStringLiteral("imgok(%1)").arg(i)).visible())
            shown << i;
    return shown;
}

// A row for every registered window, by its name.
void everyWindow()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : windows().names())
        QTest::newRow(qPrintable(name)) << name;
}

// Leaves a window as the child does: with the pointer on its stop button, after start where stop shows only
// then. A window without a working way out (an unfinished sketch, a worked example) is hidden from code.
void leave(Form& w)
{
    const auto stop = [&w]() -> Control* {
        for (const char* name : {"cmdstop", "cmdstop2", "cmdeinde"})
            if (Control* c = w.control(name); c && c->reachable())
                return c;
        return nullptr;
    };
    if (Control* start = w.control("cmdstart"); !stop() && start && start->reachable())
        child::click(*start);
    if (Control* c = stop())
        child::click(*c);
    if (w.Visible())
        forms::hide(w.name());
}

} // namespace

class TestWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        forms::Timer::useManualClock(true);
        app::registerWindows();
        windows().setEndHandler([] {});
    }
    void cleanup() { windows().closeAll(); }

    void everyWindowOpensWithTheFocusWhereItsDesignPutsIt_data() { everyWindow(); }

    void everyWindowOpensWithTheFocusWhereItsDesignPutsIt()
    {
        QFETCH(QString, name);
        Form& w = child::open(name);
        QVERIFY(w.Visible());
        Control* focus = w.activeControl();
        bool anyTakesFocus = false;
        for (const auto& c : w.controls())
            anyTakesFocus |= c->widget()->focusPolicy() != Qt::NoFocus && c->reachable();
        if (!anyTakesFocus) {
            QCOMPARE(focus, nullptr);
            return;
        }
        QVERIFY2(focus, "no control has the focus");
        QVERIFY2(focus->reachable(), qPrintable(focus->widget()->objectName()));
        QCOMPARE(focus, w.firstFocus());
        if (w.declaredFirstFocus() && w.declaredFirstFocus()->reachable())
            QCOMPARE(focus, w.declaredFirstFocus());
        Control* start = w.control("cmdstart");
        if (!w.declaredFirstFocus() && w.tabOrder().empty() && start && start->reachable())
            QCOMPARE(focus->widget()->objectName(), QString("cmdstart"));
        // Enter on a window that just opened never closes it, unless there is nothing else to press.
        int others = 0;
        for (const auto& c : w.controls())
            others += c->widget()->focusPolicy() != Qt::NoFocus && c->reachable() && !leavesTheWindow(*c);
        if (others > 0)
            QVERIFY2(!leavesTheWindow(*focus), qPrintable(focus->widget()->objectName()));
    }

    // A child stops an exercise with the pointer, opens it again from the chooser and presses Enter, or the
    // space bar: the window chooses its first focus as at its first opening, so the key never closes it.
    void everyWindowOpenedAgainTakesItsFirstFocusAgain_data() { everyWindow(); }

    void everyWindowOpenedAgainTakesItsFirstFocusAgain()
    {
        QFETCH(QString, name);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            Form& w = child::open(name);
            leave(w);
            QVERIFY(!w.Visible());
            child::open(name);
            QCOMPARE(w.activeControl(), w.firstFocus());
            // The chooser and the welcome window open what their focused button names, and hide.
            if (name == QLatin1String("frmkiesbasis") || name == QLatin1String("frmmecenaat1"))
                continue;
            child::pressKey(w, key);
            QVERIFY2(w.Visible(), qPrintable(QStringLiteral("closed by key %1").arg(key)));
        }
    }

    // Where the design gives the first place in the tab order, the window opens there.
    void designedFirstFocus_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addRow("hundreds chopper") << "frmhakselaarH"
                                          << "txtuitkomst";
        QTest::addRow("hundreds and tens chopper") << "frmhakselaarHTE"
                                                   << "txtuitkomst";
        QTest::addRow("tens chopper: start first") << "frmhakselaarTE"
                                                   << "Command1";
        QTest::addRow("hundred field") << "frmhonderdveldmin"
                                       << "cmdstart";
        QTest::addRow("thousand field") << "frmduizendveldmin"
                                        << "cmdstart";
    }

    void designedFirstFocus()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        Form& w = child::open(window);
        QVERIFY(w.activeControl());
        QCOMPARE(w.activeControl()->widget()->objectName(), focus);
    }

    void chooserOpensOnItsFirstExerciseAndTabsToTheEndLast()
    {
        Form& chooser = child::open("frmkiesbasis");
        QCOMPARE(chooser.activeControl(), w(chooser, "cmd100veld"));
        const std::vector<Control*>& order = chooser.tabOrder();
        QCOMPARE(order.size(), std::size_t(29));
        QCOMPARE(order.back(), w(chooser, "cmdeinde"));
        // Tab from the first button walks every exercise that can be opened, then the end button.
        Control* last = nullptr;
        for (int i = 0; i < 40 && last != w(chooser, "cmdeinde"); ++i) {
            child::pressKey(chooser, Qt::Key_Tab);
            last = chooser.activeControl();
            QVERIFY(last && last->reachable());
        }
        QCOMPARE(last, w(chooser, "cmdeinde"));
    }

    // Every picture button without a caption has a name a screen reader can say.
    void everyPictureButtonHasASpokenName_data() { everyWindow(); }

    void everyPictureButtonHasASpokenName()
    {
        QFETCH(QString, name);
        Form& w = child::open(name);
        for (const auto& c : w.controls()) {
            auto* button = dynamic_cast<CommandButton*>(c.get());
            if (!button || button->pictureRole().isEmpty() || !button->caption().isEmpty())
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button->widget());
            QVERIFY(a);
            QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(button->widget()->objectName()));
        }
    }

    void chooserButtonsAreNamedByTheirBoard_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("tip");
        QTest::addRow("first line after empty ones") << "cmd100veld"
                                                     << "ontdekken van het 100 veld"
                                                     << "";
        QTest::addRow("blanks trimmed") << "cmdbrugmin"
                                        << "overschrijden van een tiental"
                                        << "";
        QTest::addRow("first line itself") << "cmd100veldtellen"
                                           << "metend rekenen"
                                           << "";
        QTest::addRow("tooltip kept") << "cmdTaf"
                                      << "150 - 90"
                                      << "150 - 90";
        QTest::addRow("end button by its face") << "cmdeinde"
                                                << "stop"
                                                << "";
    }

    void chooserButtonsAreNamedByTheirBoard()
    {
        QFETCH(QString, button);
        QFETCH(QString, spoken);
        QFETCH(QString, tip);
        Form& chooser = child::open("frmkiesbasis");
        Control& c = child::find(chooser, button);
        QCOMPARE(QAccessible::queryAccessibleInterface(c.widget())->text(QAccessible::Name), spoken);
        QCOMPARE(c.toolTipText(), tip);
    }

    // "999 - 888 = ? " fits its 185 pixels on one line only in Arial's metrics; a fallback font wraps it.
    void textsAreDrawnWithTheProgramsOwnFont()
    {
        Form& w = child::open("frmduizendveldmin");
        QVERIFY(QFile::exists(":/fonts/LiberationSans-Regular.ttf"));
        QVERIFY(forms::bundledFontFamilies().contains("Liberation Sans"));
        QVERIFY(!QFontDatabase::families().contains("DejaVu Sans")); // the machine's own are hidden
        auto& start = child::find<forms::Label>(w, "lblstart");
        start.setCaption("999 - 888 = ? ");
        const QFont font = start.widget()->font();
        QCOMPARE(QFontInfo(font).family(), QString("Liberation Sans"));
        QCOMPARE(QFontMetrics(font).horizontalAdvance(start.caption()), 179);
        QVERIFY(QFontMetrics(font).horizontalAdvance(start.caption()) <= start.widget()->width());
        QFont bold("Arial", 12);
        bold.setBold(true);
        QCOMPARE(QFontInfo(bold).family(), QString("Liberation Sans"));
        QVERIFY(QFontInfo(bold).bold());
        QCOMPARE(QFontInfo(QApplication::font()).family(), QString("Liberation Sans"));
    }

    // Pictures rendered on workers before the window's first paint look exactly as when each is rendered
    // where it is painted; the chooser's pictures with text are drawn in the program's own font.
    void picturesRenderedAheadLookAsRenderedInPlace()
    {
        const auto chooserSeen = [] {
            QPixmapCache::clear();
            Form& chooser = child::open("frmkiesbasis");
            const QImage seen = chooser.grab().toImage();
            windows().closeAll();
            return seen;
        };
        const QImage ahead = chooserSeen();
        forms::pictures::setRenderingAhead(false);
        const QImage inPlace = chooserSeen();
        forms::pictures::setRenderingAhead(true);
        QCOMPARE(ahead, inPlace);
    }

    // One double click on the right cell is one answer: one reward, not two.
    void doubleClickOnTheRightCellShowsOneReward()
    {
        using S = ScriptedRandom;
        ScriptedRandom script{S::draw(3, 5), S::draw(2, 4), S::draw(4, 5), S::draw(3, 4), S::index(0, 9)};
        Form& w = child::open("frmhonderdveldplus");
        child::click(child::find(w, "cmdstart"));
        child::doubleClick(child::find(w, "lbl100veld(57)"));
        QCOMPARE(rewardsShown(w), QList<int>{0});
    }

    // Each click on the chooser's picture shows the next one; a double click is one click.
    void doubleClickOnTheChoosersPictureShowsTheNextOne()
    {
        Form& chooser = child::open("frmkiesbasis");
        child::doubleClick(child::find(chooser, "imgmeisje"));
        QVERIFY(!child::find(chooser, "imgmeisje").visible());
        QVERIFY(child::find(chooser, "imgwit").visible());
        QVERIFY(!child::find(chooser, "imgchinees").visible());
    }

private:
    static Control* w(Form& form, const char* name) { return &child::find(form, name); }
};

// The machine's own fonts are hidden from this test: the windows must draw with the fonts the program
// carries, and look the same on a machine that has none of them.
int main(int argc, char* argv[])
{
    const QString config = QDir::temp().filePath(QStringLiteral("rekenen-no-system-fonts.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(config));
    file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig></fontconfig>\n");
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestWindows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windows.moc"
