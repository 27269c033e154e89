// The shell as the child meets it: the frame with the welcome window, the chooser with its 28 buttons
// and board, the road to an exercise and back, and the closing window up to the end of the program.
#include "app/windows.h"
#include "child.h"
#include "common/logo.h"
#include "forms/form.h"
#include "forms/registry.h"
#include "lees.h"
#include "shell/MDIForm2.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>

using forms::CRLF;

using lees::pixels;

namespace {

// The line break that every board text below is built from.
const QString P = CRLF;

// An exercise window as the chooser sees it: it places itself and its stop button leads back.
class StandIn : public forms::Form {
public:
    // The name is passed as both of the first two arguments, so this window's name and caption are
    // the same string.
    explicit StandIn(const QString& name) : Form(name, name, 11880, 7935, 0xFFFFFF)
    {
        // cmdstop is a member with a default initializer, so it already exists when this body
        // runs. The click shows the chooser before hiding this window, which
        // eachButtonTellsAndOpensItsExercise checks.
        cmdstop.onClick([this] {
            forms::show("frmkiesbasis");
            Hide();
        });
    }

protected:
    // The window centres itself on load and again on every activation, wherever it was before.
    void Form_Load() override { centreer(); }
    void Form_Activate() override { centreer(); }

private:
    forms::CommandButton& cmdstop = button("cmdstop", {10440, 6960, 1095, 735}).picture("stopknop").tip("STOP");
};

// One button of the chooser: its object name, the window it opens, its left and top in twips, the
// board text shown while the pointer rests on it, and its tooltip, which is empty for most rows.
struct Row {
    const char* knop;
    const char* venster;
    int left;
    int top;
    QString bord;
    QString tip;
};

const QList<Row>& rows()
{
    static const QList<Row> table = {
        {"cmd100veld", "frmhonderdveldtel", 3840, 4080, P + P + "ontdekken van het 100 veld ", ""},
        {"cmd100veldplus", "frmhonderdveldplus", 4920, 4080,
         P + P + "ontdekken van het 100 veld " + P + P + " optellen", ""},
        {"cmdveldmin", "frmhonderdveldmin", 6000, 4080, P + P + "ontdekken van het 100 veld " + P + P + " aftrekken",
         ""},
        {"cmdduizendveld", "frmduizendveld", 7080, 4080,
         P + P + "ontdekken van het 1000 veld " + P + P + " zoek een getal", ""},
        {"cmdduizendplus", "frmduizendveldplus", 8160, 4080,
         P + P + "ontdekken van het 1000 veld " + P + P + " optellen", ""},
        {"cmdduizendveldmin", "frmduizendveldmin", 9240, 4080,
         P + P + "ontdekken van het 1000 veld " + P + P + " aftrekken", ""},
        {"cmdbrugplus", "frmbrugdraad2", 3840, 4800,
         P + P + " overschrijden van een tiental  " + P + P + " HTE " + P + P + " optellen", ""},
        {"cmdbrugmin", "frmbrugdraad2min", 4920, 4800,
         P + P + " overschrijden van een tiental  " + P + P + " HTE " + P + P + " aftrekken", ""},
        {"cmdgetalreeks", "frmgetalreeks", 6000, 4800, P + P + " getallenrij verder zetten  ", ""},
        {"cmdgetalrij", "frmgetalrij", 7080, 4800, P + P + " getallenrij verder zetten  ", ""},
        {"cmdhakselaarH", "frmhakselaarH", 8160, 4800, P + P + " honderdtal wisselen " + P + P + " aftrekken van T ",
         ""},
        {"cmdhakselaarHTE", "frmhakselaarHTE", 9240, 4800,
         P + P + " honderdtal wisselen " + P + P + " tiental wisselen " + P + P + " aftrekken van TE ", ""},
        {"cmdhakselaarTE", "frmhakselaarTE", 10320, 4800, P + P + " Tiental wisselen " + P + P + " aftrekken van TE ",
         ""},
        {"cmdTbij", "frmTbij2", 3840, 5760, P + P + "brug bij tientallen " + P + P + " optellen T", "80 + 70"},
        {"cmdTEbij", "frmTEbij2", 4920, 5760, P + P + "brug bij tientallen " + P + P + " optellen TE", "85 + 68 "},
        {"cmdTaf", "frmTaf2", 6000, 5760, P + P + "brug bij tientallen " + P + P + " aftrekken T", "150 - 90"},
        {"cmdTEaf", "frmTEaf2", 7080, 5760, P + P + "brug bij tientallen " + P + P + " aftrekken TE", "254 - 166"},
        {"cmddeler", "frmgetalvorm2", 9240, 5760, P + P + " inhoud geven aan een getal  " + P + P + " HTE ", ""},
        {"cmdgetalvorm", "frmgetalvorm", 10320, 5760, P + P + " vorm geven aan een getal  " + P + P + " HTE ", ""},
        {"cmdroostH", "frmroosterH", 3840, 6480,
         P + P + "rooster oefening " + P + P + " H optellen" + P + P + " H aftrekken", ""},
        {"cmdroostHT", "frmroosterHT", 4920, 6480,
         P + P + "rooster oefening " + P + P + " HT optellen" + P + P + " HT aftrekken", ""},
        {"cmdroostHE", "frmroosterHE", 6000, 6480,
         P + P + "rooster oefening " + P + P + " HE optellen" + P + P + " HE aftrekken", ""},
        {"cmdmaalTE", "frmmaalTE", 9240, 6480, P + P + "vermenigvuldiging " + P + P + " TE x E", ""},
        {"cmddeelTE", "frmdeelTE", 10320, 6480, P + P + "deling " + P + P + " TE : E", ""},
        {"cmdautoteller", "frmcijferdeel", 3840, 7200,
         P + P + "deling " + P + P + " HTE : E" + P + P + " inzicht  " + P + P + " ook delen met rest ", ""},
        {"cmd100veldtel", "frmsleepdag", 4920, 7200, P + P + "dagen van de week " + P + P + " rangschik de dagen", ""},
        {"cmd100veldrijen", "frmsleepmaand", 6000, 7200,
         P + P + "maanden van het jaar " + P + P + " rangschik de maanden", ""},
        {"cmd100veldtellen", "frmtijdsdag", 7080, 7200,
         " metend rekenen " + P + P + "dagen van de week " + P + P + " overmorgen en morgen " + P +
             " eergisteren en gisteren " + P + P + " 7 oefeningen maken " + P + P +
             " hoe meer juist ... hoe mooier de verrassing ",
         ""},
    };
    return table;
}

// The board text when the chooser opens and again after an exercise is stopped.
const QString standaardtekst = P + P + "oefeneningen 3de leerjaar" + P + " eerste leerjaar " + P + P +
                               " de muis op een tekening plaatsen" + P + " lees wat er geoefend wordt" + P + P +
                               " met een klik kun je dat deeltje inoefenen ";
// The board text once the pointer rests on the chooser's background.
const QString achtergrondtekst = P + P + P + "oefeningen derde leerjaar  ";

forms::Registry& windows()
{
    return forms::Registry::instance();
}
forms::Form& window(const QString& name)
{
    return windows().form(name);
}
shell::MDIForm2& frame()
{
    // The dynamic_cast on a reference throws std::bad_cast if the registry's frame is not an
    // MDIForm2.
    return dynamic_cast<shell::MDIForm2&>(windows().frame());
}

QString bord(const forms::Form& chooser)
{
    return child::find<forms::Label>(chooser, "lblbord").caption();
}

// Nothing of the board's text lies beyond its bottom edge, where the child could not read it.
bool fitsOnTheBoard(const forms::Form& chooser)
{
    // The board is grown to twice its height, grabbed and set back to its size. Any pixel in the
    // added lower half that differs from the bottom-left pixel of the grab is text that would
    // overflow. For example, a board 100 pixels high is grabbed at 200, and rows 100 to 199 are
    // checked.
    QWidget* board = child::find(chooser, "lblbord").widget();
    const QSize design = board->size();
    board->resize(design.width(), 2 * design.height());
    const QImage picture = board->grab().toImage();
    board->resize(design);
    const QRgb back = picture.pixel(0, picture.height() - 1);
    for (int y = design.height(); y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != back)
                return false;
    return true;
}

bool centred(const forms::Form& f)
{
    // Left and Top in twips must equal exactly half the room the screen leaves around the form.
    // For example, a screen 20000 twips wide and a form 11880 wide need Left 4060.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return f.Left() == (forms::toTwips(screen.width()) - f.Width()) / 2.0 &&
           f.Top() == (forms::toTwips(screen.height()) - f.Height()) / 2.0;
}

// The child presses Ctrl+S; a visible frame is brought in front first, as the child's click on it would.
void ctrlS()
{
    // Waiting for the frame to become active makes sure the key reaches it. While the frame is
    // hidden, the key is sent to it without waiting, which menuDoesNothingWhileTheFrameIsHidden
    // relies on.
    if (frame().isVisible()) {
        frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame()));
    }
    QTest::keyClick(&frame(), Qt::Key_S, Qt::ControlModifier);
}

forms::Form& toChooser()
{
    // Most tests start here: the frame with the welcome window, then its start button, which
    // leaves the chooser on the screen.
    frame().Show();
    child::click(child::find(window("frmmecenaat1"), "cmdkombinnen"));
    return window("frmkiesbasis");
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT

private:
    // How often the registry's end handler was called. init sets it back to 0 for each test.
    int ended = 0;

private slots:
    void initTestCase()
    {
        app::registerWindows();
        // With the manual clock, timers tick only when fire() is called, so
        // closingWindowTickByTick controls each tick. The end handler only counts, so ending the
        // program does not stop the test run.
        forms::Timer::useManualClock(true);
        windows().setEndHandler([this] { ++ended; });
    }

    void init()
    {
        ended = 0;
        for (const Row& row : rows()) {
            const QString name = row.venster;
            windows().add(name, [name] { return std::make_unique<StandIn>(name); });
        }
    }

    // All windows are closed after each test, so the next one starts with the frame and the
    // welcome window again.
    void cleanup() { windows().closeAll(); }

    void startsInTheFrameWithTheWelcomeWindow()
    {
        frame().Show();
        QVERIFY(forms::frameVisible());
        QVERIFY(frame().windowState() & Qt::WindowMaximized);
        QCOMPARE(frame().windowTitle(), QString(" Alle kinderen moeten alle kansen krijgen."));
        const QList<QAction*> menus = frame().menuBar()->actions();
        // The menu bar holds exactly one menu, whose Basis entry uses Ctrl+S.
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus[0]->text(), QString("OPENEN "));
        QCOMPARE(frame().aftrek2().text(), QString("&Basis"));
        QCOMPARE(frame().aftrek2().shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

        forms::Form& welcome = window("frmmecenaat1");
        QVERIFY(welcome.Visible() && welcome.isVisible());
        // The welcome window is the frame's only subwindow at the start.
        QCOMPARE(frame().area()->subWindowList().size(), 1);
        QVERIFY(frame().area()->subWindowList()[0]->isAncestorOf(&welcome));
        QVERIFY(child::find(welcome, "Frame1(1)").visible());
        QCOMPARE(child::find<forms::CommandButton>(welcome, "cmdkombinnen").caption(), QString("Klik hier en start !"));
        QVERIFY(centred(welcome));
        // The chooser and the closing window are not created until they are needed.
        QVERIFY(!windows().existing("frmkiesbasis"));
        QVERIFY(!windows().existing("frminfo"));
    }

    // All three ways must give the same result, which the shared checks below test.
    void handOverToTheChooser_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("welcome button") << "button";
        QTest::newRow("menu entry") << "menu";
        QTest::newRow("Ctrl+S") << "ctrl+s";
    }

    void handOverToTheChooser()
    {
        QFETCH(QString, how);
        frame().Show();
        forms::Form& welcome = window("frmmecenaat1");
        if (how == "button")
            child::click(child::find(welcome, "cmdkombinnen"));
        else if (how == "menu")
            frame().aftrek2().trigger();
        else
            ctrlS();

        forms::Form& chooser = window("frmkiesbasis");
        QVERIFY(!welcome.Visible());
        QVERIFY(chooser.Visible() && chooser.isVisible());
        QCOMPARE(chooser.caption(), QString("KEUZEBORD"));
        QCOMPARE(bord(chooser), standaardtekst);
        QVERIFY(fitsOnTheBoard(chooser));
        QVERIFY(centred(chooser));
        // The chooser stands on its own: the frame is hidden once the chooser is shown.
        QVERIFY(!forms::frameVisible());
        QVERIFY(!frame().isVisible());
    }

    void menuDoesNothingWhileTheFrameIsHidden()
    {
        forms::Form& chooser = toChooser();
        child::click(child::find(chooser, "cmdduizendveldmin"));
        forms::Form& exercise = window("frmduizendveldmin");
        QVERIFY(exercise.Visible() && !chooser.Visible());

        // With an exercise open and the frame hidden, neither the key nor the menu entry brings
        // the chooser back. In the closing state, Ctrl+S does bring it back, as
        // closingWindowTickByTick shows.
        ctrlS();
        frame().aftrek2().trigger();
        QVERIFY(exercise.Visible());
        QVERIFY(!chooser.Visible());
        QVERIFY(!forms::frameVisible());
    }

    void closingTheFrameEndsTheProgram()
    {
        frame().Show();
        frame().close();
        // Closing the frame calls the end handler exactly once.
        QCOMPARE(ended, 1);
    }

    void eachButtonTellsAndOpensItsExercise_data()
    {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("venster");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("tip");
        // Each row's button name is also the name of its test row.
        for (const Row& row : rows())
            QTest::newRow(row.knop) << row.knop << row.venster << row.left << row.top << row.bord << row.tip;
    }

    void eachButtonTellsAndOpensItsExercise()
    {
        QFETCH(QString, knop);
        QFETCH(QString, venster);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QString, tekst);
        QFETCH(QString, tip);
        forms::Form& chooser = toChooser();
        auto& button = child::find<forms::CommandButton>(chooser, knop);
        // Every button is 975 by 645 twips at its own place in the grid.
        QCOMPARE(button.place(), (forms::Twips{left, top, 975, 645}));
        // The picture role is "kiesknop" followed by the button name without "cmd", e.g. cmdTbij
        // gives "kiesknopTbij".
        QCOMPARE(button.pictureRole(), "kiesknop" + knop.mid(3));
        QCOMPARE(button.caption(), QString());
        QCOMPARE(button.toolTipText(), tip);
        QVERIFY(button.enabled());

        child::moveOver(button);
        QCOMPARE(bord(chooser), tekst);
        QVERIFY(fitsOnTheBoard(chooser));

        // The chooser is moved away from the centre first, so the check after the stop click shows
        // that it centres itself again.
        chooser.Move(0, 0);
        child::click(button);
        forms::Form& exercise = window(venster);
        QVERIFY(exercise.Visible());
        QVERIFY(!chooser.Visible());
        QVERIFY(!forms::frameVisible());

        child::click(child::find(exercise, "cmdstop"));
        QVERIFY(!exercise.Visible());
        QVERIFY(chooser.Visible());
        QVERIFY(centred(chooser));
        QCOMPARE(bord(chooser), standaardtekst);
    }

    void boardAroundTheButtons_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<bool>("background");
        // pixels turns twips into the chooser's pixels. The first row has no button at 10320, the
        // gap at 4870 lies between 3840 + 975 = 4815 and the next button at 4920, and 5610 lies
        // between the row ending at 4800 + 645 = 5445 and the row at 5760.
        QTest::newRow("empty place of the grid") << pixels(10320 + 480, 4080 + 320) << true;
        QTest::newRow("gap between two buttons") << pixels(4920 - 50, 4080 + 320) << true;
        QTest::newRow("gap between two rows") << pixels(6000 + 480, 5760 - 150) << true;
        // Points on the board, its frame, the pictures, the logo and the end button are not
        // background, so the board keeps the button's text there.
        QTest::newRow("board") << pixels(7900, 1800) << false;
        QTest::newRow("board frame") << pixels(5400, 100) << false;
        QTest::newRow("cycle picture") << pixels(1500, 3000) << false;
        QTest::newRow("logo") << pixels(3240, 6810) << false;
        QTest::newRow("end button") << pixels(1000, 6800) << false;
        QTest::newRow("white background") << pixels(4200, 1500) << false;
    }

    void boardAroundTheButtons()
    {
        QFETCH(QPoint, where);
        QFETCH(bool, background);
        forms::Form& chooser = toChooser();
        const QString knoptekst = P + P + "ontdekken van het 1000 veld " + P + P + " zoek een getal";
        child::moveOver(child::find(chooser, "cmdduizendveld"));
        QCOMPARE(bord(chooser), knoptekst);
        child::moveTo(chooser, where);
        QCOMPARE(bord(chooser), background ? achtergrondtekst : knoptekst);

        // child::click holds back the move that carries the pointer to the end button, so the
        // board still shows what the last real move left.
        child::click(child::find(chooser, "cmdeinde"));
        QCOMPARE(bord(chooser), background ? achtergrondtekst : knoptekst);
    }

    void pictureCycleGoesRoundAndSurvivesAnExercise()
    {
        forms::Form& chooser = toChooser();
        const QStringList cycle = {"imgmeisje", "imgwit", "imgchinees", "imgkleur", "imgkleur2", "imgkleur3"};
        auto shown = [&] {
            QStringList result;
            for (const QString& name : cycle)
                if (child::find(chooser, name).visible())
                    result << name;
            return result;
        };
        QCOMPARE(shown(), QStringList{"imgmeisje"});
        // Exactly one of the six pictures is shown at a time. Clicking it shows the next, and
        // click % 6 wraps the sixth click back to imgmeisje.
        for (int click = 1; click <= 6; ++click) {
            child::click(child::find(chooser, shown().first()));
            QCOMPARE(shown(), QStringList{cycle[click % 6]});
            QCOMPARE(child::find(chooser, cycle[click % 6]).toolTipText(), QString("klik"));
        }
        // Two more clicks leave imgchinees, which must still be shown after a trip to an exercise
        // and back.
        child::click(child::find(chooser, "imgmeisje"));
        child::click(child::find(chooser, "imgwit"));
        child::click(child::find(chooser, "cmdgetalreeks"));
        child::click(child::find(window("frmgetalreeks"), "cmdstop"));
        QCOMPARE(shown(), QStringList{"imgchinees"});
    }

    void dayArithmeticKeepsTheFrameHidden()
    {
        forms::Form& chooser = toChooser();
        // The day-arithmetic button opens frmtijdsdag with the frame hidden, like every other
        // exercise.
        child::click(child::find(chooser, "cmd100veldtellen"));
        QVERIFY(window("frmtijdsdag").Visible());
        QVERIFY(!chooser.Visible());
        QVERIFY(!forms::frameVisible());
    }

    void endButtonShowsTheClosingWindowInTheFrame()
    {
        forms::Form& chooser = toChooser();
        QCOMPARE(child::find(chooser, "Image2").toolTipText(), common::logoTip);
        child::click(child::find(chooser, "cmdeinde"));

        forms::Form& info = window("frminfo");
        QVERIFY(info.Visible() && info.isVisible());
        QVERIFY(!chooser.Visible());
        QVERIFY(forms::frameVisible());
        QVERIFY(!window("frmmecenaat1").Visible());
        // The closing window opens inside the frame as one of its subwindows, while the welcome
        // window stays hidden.
        const QList<QMdiSubWindow*> inFrame = frame().area()->subWindowList();
        QVERIFY(
            std::any_of(inFrame.begin(), inFrame.end(), [&](QMdiSubWindow* sub) { return sub->isAncestorOf(&info); }));
        QVERIFY(centred(info));

        auto& status = child::find<forms::StatusBar>(info, "StatusBar1");
        // The panels are counted from 1. Panel 3 holds the date and panel 4 the time.
        QCOMPARE(status.panelCount(), 5);
        QCOMPARE(status.panelText(1), QString("Vonkelaar,educatieve software voor de basisschool"));
        QCOMPARE(status.panelText(2), QString());
        QCOMPARE(status.panel(3).kind, forms::StatusBar::PanelKind::Date);
        QCOMPARE(status.panel(4).kind, forms::StatusBar::PanelKind::Time);
        QCOMPARE(status.panelText(5), QString("Gratis software"));

        auto& bar = child::find<forms::ProgressBar>(info, "ProgressBar1");
        QVERIFY(bar.visible());
        // The bar lies exactly on the second panel and on top of it, since the child at its centre
        // is the bar itself.
        QCOMPARE(bar.place(), status.panelPlace(2));
        QCOMPARE(info.childAt(bar.place().pixels().center()), bar.widget());
        QCOMPARE(bar.min(), 0);
        QCOMPARE(bar.max(), 150);
        QCOMPARE(bar.value(), 0);
        QVERIFY(info.findChild<forms::Timer*>("Timer1")->enabled());

        // The money text has exactly one line break.
        QCOMPARE(child::find<forms::Label>(info, "lblgeld").caption().count(CRLF), 1);
        QCOMPARE(child::find(info, "Image3").toolTipText(), common::logoTip);
        QCOMPARE(child::find(info, "Image4").toolTipText(), common::logoTip);
    }

    void closingWindowTickByTick()
    {
        forms::Form& chooser = toChooser();
        child::click(child::find(chooser, "cmdeinde"));
        forms::Form& info = window("frminfo");
        auto& timer = *info.findChild<forms::Timer*>("Timer1");
        auto& status = child::find<forms::StatusBar>(info, "StatusBar1");
        auto& bar = child::find<forms::ProgressBar>(info, "ProgressBar1");
        int tick = 0;
        auto next = [&] {
            timer.fire();
            ++tick;
        };

        // blanks is the number of spaces that fill 2000 in the window's text units, rounded. The
        // scrolling text starts with that many spaces.
        const int blanks = int(std::lrint(2000.0 / info.TextWidth(" ")));
        QVERIFY(blanks > 10);
        const QString padded = QString(blanks, ' ') + "Vonkelaar,educatieve software voor de basisschool";
        // The text and its gap must run through a full round before tick 120, so the round below
        // can be followed.
        QVERIFY(padded.size() + 2 < 120);

        // Each tick drops the first character and moves the bar up by one. At tick k the panel
        // shows padded.mid(k): at size - 1 only the last "l" is left, at size it is empty, and at
        // size + 1 the full text comes back.
        next();
        QCOMPARE(status.panelText(1), padded.mid(1));
        QCOMPARE(bar.value(), 1);
        while (tick < padded.size() - 1)
            next();
        QCOMPARE(status.panelText(1), QString("l"));
        next();
        QCOMPARE(status.panelText(1), QString());
        next();
        QCOMPARE(status.panelText(1), padded);
        next();
        QCOMPARE(status.panelText(1), padded.mid(1));

        // Ctrl+S in the closing state brings the chooser back and hides the frame and the closing
        // window. The timer keeps running, so tick 121 still moves the bar to 121.
        while (tick < 120)
            next();
        // The menu in the closing state: the chooser comes back, the frame and the closing window go.
        ctrlS();
        QVERIFY(chooser.Visible());
        QVERIFY(!forms::frameVisible());
        QVERIFY(!info.isVisible());
        next();
        QCOMPARE(bar.value(), 121);

        // Back to the closing window: the bar starts from 0 again, the count and the clock go on.
        child::click(child::find(chooser, "cmdeinde"));
        QVERIFY(info.isVisible());
        // Showing the closing window again sets the bar to 0, but the next tick gives 122, because
        // the tick count goes on.
        QCOMPARE(bar.value(), 0);
        QVERIFY(timer.enabled());
        next();
        QCOMPARE(bar.value(), 122);

        while (tick < 150)
            next();
        // At tick 150 the bar is full but the program has not ended yet.
        QCOMPARE(bar.value(), 150);
        QCOMPARE(ended, 0);
        next();
        // Tick 151 calls the end handler once, leaves the bar at 150, hides the window and turns
        // the timer off.
        QCOMPARE(ended, 1);
        QCOMPARE(bar.value(), 150);
        QVERIFY(!info.Visible());
        QVERIFY(!timer.enabled());
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
