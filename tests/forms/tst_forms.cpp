// The window toolkit the exercise windows are written in: units, colours, Load and Activate,
// Change, stacking, focus, frames, automatic and manual drags, timers, status bars, the registry.
#include "child.h"
#include "forms/builder.h"
#include "forms/form.h"
#include "forms/mdiframe.h"
#include "forms/pictures.h"
#include "forms/registry.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace forms;

namespace {

// A small window with what the behaviours below need; it records its events in a log.
class Bench : public Form {
public:
    Bench() : Form("frmbench", "bench", 6000, 4500, 0xFFFFFF) {}

    QStringList log;
    int loads = 0;
    int activations = 0;
    bool logSurface = false; // clicks on the window's own surface
    QPointF surfaceOver;     // where the window's own DragOver last heard the pointer, in twips

    Label& lblonder = label("lblonder", {600, 600, 1500, 600}).back(0xC0FFFF).caption("onder");
    CommandButton& cmdok = button("cmdok", {3600, 600, 1200, 600}).caption("OK");
    Label& lblboven = label("lblboven", {300, 300, 1500, 600}).back(0x00FF00);
    Label& lblachter = label("lblachter", {1200, 900, 1500, 600}).back(0x0000FF);
    Image& imgblok = image("imgblok", {300, 2400, 900, 900}).picture("honderdplaat").dragAutomatic().tip("blok");
    Label& lbldoel = label("lbldoel", {3000, 2400, 1500, 900}).back(0x808080);
    Label& lbluit = label("lbluit", {1500, 2400, 600, 600}).disabled();
    Image& imgmuur = image("imgmuur", {4800, 1200, 600, 300}).picture("honderdplaat");
    TextBox& txtvak = textBox("txtvak", {3600, 1500, 1200, 495}).centre();
    Frame& frmkader = frame("frmkader", {300, 3450, 2400, 900}).caption("kader");
    Label& lblin = label("lblin", {120, 300, 900, 450}).in(frmkader).back(0x336600).caption("in");
    TextBox& txtin = textBox("txtin", {1140, 300, 900, 450}).in(frmkader).back(0xFFFF80);
    CommandButton& cmdfoto =
        button("cmdfoto", {4800, 3450, 1000, 700}).graphical(0xC000C0).picture("startknop").tip("START");
    Shape& shpvlak = shape("shpvlak", {3000, 3450, 900, 900}).back(0xFF0000).opaque();
    Line& linschuin = line("linschuin", 3000, 3450, 3900, 4350).lineWidth(3);
    Timer& Timer1 = timer("Timer1", 75);
    ControlArray<Label> lblrij = array<Label>("lblrij", 1, 3, [](int i) {
        return Twips{4800 + 300 * i, 2400, 270, 300};
    });

    void record(const QString& what) { log << what; }
    using Form::progressBar;
    using Form::statusBar;

protected:
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
    void Form_Click() override
    {
        if (logSurface)
            record("form click");
    }
    void Form_DblClick() override
    {
        if (logSurface)
            record("form dblclick");
    }
    void Form_DragOver(Control& source, double x, double y, DragState state) override
    {
        surfaceOver = QPointF(x, y);
        record(QStringLiteral("form over %1 %2").arg(source.name()).arg(int(state)));
    }
    void Form_DragDrop(Control& source, double, double) override
    {
        record(QStringLiteral("form drop %1").arg(source.name()));
    }
};

// A window inside the frame that places itself once, when it is loaded.
class Inside : public Form {
public:
    Inside() : Form("frmbinnen", QString(), 6000, 4500, 0xFFFFFF, Border::FixedDialog, Placement::FrameChild) {}

    Label& lblbord = label("lblbord", {0, 0, 4575, 3015}).back(0x008000).fore(0xFFFFFF).font("Arial", 12).centre();

protected:
    void Form_Load() override { centreer(); }
};

// A window whose Load and Activate do what a test asks of them.
class Hooks : public Form {
public:
    Hooks() : Form("frmhaken", "haken", 3000, 3000, 0xFFFFFF) {}

    std::function<void(Hooks&)> onLoad, onActivate;
    int loads = 0;
    int activations = 0;
    CommandButton& cmdeen = button("cmdeen", {300, 300, 1200, 600}).caption("een");
    TextBox& txttwee = textBox("txttwee", {300, 1200, 1200, 495});

    using Form::setTabOrder;

protected:
    void Form_Load() override
    {
        ++loads;
        if (onLoad)
            onLoad(*this);
    }
    void Form_Activate() override
    {
        ++activations;
        if (onActivate)
            onActivate(*this);
    }
};

// An exercise window whose stop button comes first in design order, before its start button.
class Oefening : public Form {
public:
    Oefening() : Form("frmoefening", "oefening", 3000, 3000, 0xFFFFFF) {}
    CommandButton& cmdstop = button("cmdstop", {300, 300, 1200, 600}).caption("stop");
    CommandButton& cmdstart = button("cmdstart", {300, 1200, 1200, 600}).caption("start");
};

// What the child sees of a control: its place in a picture of the whole window.
QImage seen(const Control& control)
{
    const QWidget* w = control.widget();
    return control.form().grab(QRect(w->mapTo(&control.form(), QPoint(0, 0)), w->size())).toImage();
}

// How many pixels of a control show exactly this colour.
int pixelsOf(const Control& control, QColor colour)
{
    const QImage picture = seen(control);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y) == colour;
    return count;
}

// The colour a child sees in the bottom-right corner of a control, clear of a caption written from the top.
QColor cornerOf(const Control& control)
{
    const QImage picture = seen(control);
    return picture.pixelColor(picture.width() - 1, picture.height() - 1);
}

// The bounding box of what is written on a control: every pixel that differs from its top-left one. The
// control is drawn alone, so that what may lie over it in the window does not count.
QRect inkOf(const Control& control, QPoint backAt = {0, 0})
{
    const QImage picture = control.widget()->grab().toImage();
    const QRgb back = picture.pixel(backAt);
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != back)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The first pixel row of a label that is not its back colour.
int firstInkRow(const Label& label)
{
    const QImage picture = seen(label);
    const QRgb back = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != back)
                return y;
    return -1;
}

void watch(Bench& w, Control& c)
{
    const QString n = c.widget()->objectName();
    c.onClick([&w, n] { w.record(n + " click"); });
    c.onDragOver([&w, n](Control& s, double, double, DragState st) {
        w.record(QStringLiteral("%1 over %2 %3").arg(n, s.name()).arg(int(st)));
    });
    c.onDragDrop([&w, n](Control& s, double, double) { w.record(QStringLiteral("%1 drop %2").arg(n, s.name())); });
    c.onMouseMove([&w, n](int b, int, double, double) { w.record(QStringLiteral("%1 move %2").arg(n).arg(b)); });
}

} // namespace

class TestForms : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Timer::useManualClock(true);
        bench = std::make_unique<Bench>();
        for (auto& c : bench->controls())
            watch(*bench, *c);
    }
    void cleanup() { bench.reset(); }

    // A right click on a text box shows the platform's menu in the children's language.
    void textBoxMenuIsDutch()
    {
        std::unique_ptr<QMenu> menu(bench->txtvak.lineEdit()->createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text().section('\t', 0, 0).remove('&');
        QVERIFY2(texts.contains("Plakken") && texts.contains("Kopiëren"), qPrintable(texts.join(" | ")));
    }

    void twipsReadBackExactly()
    {
        Label& l = bench->lblonder;
        l.move(Twips{2424, 1320, 555, 495});
        QCOMPARE(l.left(), 2424);
        QCOMPARE(l.top(), 1320);
        QCOMPARE(l.width(), 555);
        QCOMPARE(l.widget()->geometry(), QRect(162, 88, 37, 33));
        QCOMPARE(bench->size(), QSize(400, 300));
    }

    void coloursAreBgr()
    {
        QCOMPARE(bgr(0x336600), QColor(0x00, 0x66, 0x33));
        QCOMPARE(bgr(255), QColor(255, 0, 0));
        QCOMPARE(bgr(0x80000005), QColor(255, 255, 255));
        bench->lbldoel.setBackColor(255);
        QCOMPARE(bench->lbldoel.backColor(), 255u);
        QCOMPARE(cornerOf(bench->lbldoel), QColor(255, 0, 0));
    }

    void loadOnceActivateOnShow()
    {
        Bench other;
        bench->Show();
        QCOMPARE(bench->loads, 1);
        QCOMPARE(bench->activations, 1);
        other.Show();
        QCOMPARE(other.activations, 1);
        bench->Hide();
        QVERIFY(!bench->Visible());
        bench->Show();
        QCOMPARE(bench->loads, 1);
        QCOMPARE(bench->activations, 2);
    }

    // A hidden window gives back the picture it paints into; shown again, the screen shows all of it,
    // with what changed while it was hidden.
    void windowShownAgainIsOnTheScreenWhole()
    {
        bench->Show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.get()));
        bench->Hide();
        QCoreApplication::processEvents();
        bench->lbldoel.setBackColor(0x0000FF);
        bench->Show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.get()));
        QCoreApplication::processEvents();
        const QImage onScreen = bench->screen()->grabWindow(bench->winId()).toImage();
        QCOMPARE(onScreen.size(), bench->size());
        const QPoint inLabel = bench->lbldoel.widget()->geometry().center();
        QCOMPARE(onScreen.pixelColor(inLabel), QColor(255, 0, 0));
        QCOMPARE(onScreen.pixelColor(5, 5), QColor(255, 255, 255));
    }

    void activateWhenMovingBetweenWindowsNotWhenComingBack()
    {
        Bench other;
        bench->Show();
        other.Show();
        const int before = bench->activations;
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(bench.get(), &activate);
        QCOMPARE(bench->activations, before + 1);
        // The child goes to another program and comes back to the same window.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(bench.get(), &deactivate);
        QApplication::sendEvent(bench.get(), &activate);
        QCOMPARE(bench->activations, before + 1);
    }

    void bordersAndCloseRequests_data()
    {
        QTest::addColumn<Border>("border");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("controlBox");
        QTest::addRow("exercise window") << Border::None << false << false;
        QTest::addRow("welcome and closing") << Border::FixedDialog << true << false;
        QTest::addRow("platform default") << Border::Sizable << false << true;
    }

    // Without a control box the child cannot close, minimise or maximise; a close request is ignored.
    void bordersAndCloseRequests()
    {
        QFETCH(Border, border);
        QFETCH(bool, dialog);
        QFETCH(bool, controlBox);
        Form window("frmrand", "rand", 3000, 3000, 0xFFFFFF, border);
        const Qt::WindowFlags flags = window.windowFlags();
        QCOMPARE(window.windowType() == Qt::Dialog, dialog);
        QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), controlBox);
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), controlBox);
        QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), controlBox);
        QCOMPARE(window.size(), QSize(200, 200));
        window.Show();
        QVERIFY(!window.close());
        QCOMPARE(window.Visible(), !controlBox);
        QCOMPARE(window.isVisible(), !controlBox);
    }

    void centreerUsesTheScreen()
    {
        bench->Show();
        bench->centreer();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(bench->Left(), (screen.width() * 15 - bench->Width()) / 2.0);
        QCOMPARE(bench->Top(), (screen.height() * 15 - bench->Height()) / 2.0);
    }

    void changeRunsForCodeWritesNotForTheSameText()
    {
        int changes = 0;
        QString seen;
        TextBox& box = bench->txtvak;
        box.onChange([&] {
            ++changes;
            seen = box.text();
        });
        box.setText("?");
        QCOMPARE(changes, 1);
        QCOMPARE(seen, QString("?"));
        box.setText("?");
        QCOMPARE(changes, 1);
        box.setText("");
        QCOMPARE(changes, 2);
        child::type(box, "47");
        QCOMPARE(changes, 4);
        QCOMPARE(seen, QString("47"));
    }

    void earlierGraphicControlLiesInFront()
    {
        bench->Show();
        // lblboven comes before lblonder in the design, lblachter after it.
        const QPoint overlap = QPoint(toPixels(1400), toPixels(1000));
        QCOMPARE(bench->controlAt(QPoint(toPixels(700), toPixels(700))), &bench->lblonder);
        QCOMPARE(bench->controlAt(QPoint(toPixels(450), toPixels(450))), &bench->lblboven);
        QCOMPARE(bench->controlAt(overlap), &bench->lblonder);
        bench->lblachter.zOrder();
        QCOMPARE(bench->controlAt(overlap), &bench->lblachter);
    }

    void windowedControlsLieInFrontOfGraphicOnes()
    {
        bench->Show();
        bench->lbldoel.move(3600, 600); // under the button, and earlier in the design would not help it
        bench->lbldoel.zOrder();
        QCOMPARE(bench->controlAt(child::centreOf(bench->cmdok)), &bench->cmdok);
    }

    void visibleIsTheControlsOwnFlag()
    {
        bench->Show();
        bench->frmkader.hide();
        bench->lblin.show();
        QVERIFY(bench->lblin.visible());
        QVERIFY(!bench->lblin.showing());
        bench->frmkader.show();
        QVERIFY(bench->lblin.showing());
        QCOMPARE(cornerOf(bench->lblin), bgr(0x336600));
    }

    void disabledFrameSwallowsPointerAndKeepsItsLook()
    {
        bench->Show();
        child::click(bench->lblin);
        QCOMPARE(bench->log.count("lblin click"), 1);
        bench->frmkader.setEnabled(false);
        bench->log.clear();
        child::click(bench->lblin);
        child::moveOver(bench->lblin);
        QVERIFY2(bench->log.isEmpty(), qPrintable(bench->log.join("; ")));
        QCOMPARE(cornerOf(bench->lblin), bgr(0x336600));
        QVERIFY(bench->lblin.enabled());
    }

    void mouseMoveCarriesTheButtonsHeld()
    {
        bench->Show();
        child::moveOver(bench->lbldoel);
        QCOMPARE(bench->log.last(), QString("lbldoel move 0"));
        child::press(*bench, child::centreOf(bench->lbldoel));
        child::moveTo(*bench, child::centreOf(bench->lbldoel) + QPoint(2, 2));
        child::release(*bench, child::centreOf(bench->lbldoel));
        QVERIFY(bench->log.contains("lbldoel move 1"));
        QCOMPARE(bench->log.last(), QString("lbldoel click"));
    }

    // A window opened by the child is active at once, with the focus where the window puts it: an exercise on
    // its start button, though its stop button comes first; Enter then starts it.
    void windowOpensActiveWithItsOwnFocus()
    {
        Hooks eerste;
        eerste.Show();
        Oefening oefening;
        int starts = 0;
        oefening.cmdstart.onClick([&] { ++starts; });
        oefening.Show();
        QCOMPARE(QApplication::activeWindow(), &oefening);
        QCOMPARE(QApplication::focusWidget(), oefening.cmdstart.widget());
        child::pressKey(oefening, Qt::Key_Return);
        QCOMPARE(starts, 1);
    }

    // A child who stops an exercise and comes back finds the focus chosen afresh, not on the stop button
    // clicked last: Enter starts the exercise again. Where Activate puts the focus itself, that holds.
    void windowShownAgainChoosesItsFocusAfresh()
    {
        Hooks kiesbord;
        Oefening oefening;
        int starts = 0;
        oefening.cmdstart.onClick([&] { ++starts; });
        oefening.cmdstop.onClick([&] {
            oefening.Hide();
            kiesbord.Show();
        });
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            oefening.Show();
            child::click(oefening.cmdstop);
            QVERIFY(!oefening.Visible());
            oefening.Show();
            QCOMPARE(oefening.activeControl(), &oefening.cmdstart);
            child::pressKey(oefening, key);
            QVERIFY(oefening.Visible());
        }
        QCOMPARE(starts, 2);

        kiesbord.onActivate = [](Hooks& h) { h.txttwee.setFocus(); };
        kiesbord.Hide();
        kiesbord.Show();
        child::click(kiesbord.cmdeen);
        kiesbord.Hide();
        kiesbord.Show();
        QCOMPARE(kiesbord.activeControl(), &kiesbord.txttwee);
    }

    // A window hidden while a button is held keeps nothing of that press: a drag ends, and the next visit's
    // first click is a click, though the window system sees it as the second press of a double click.
    void hidingEndsThePressAndTheDrag_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addRow("label") << "lbldoel";
        QTest::addRow("picture dragged") << "imgblok";
    }

    void hidingEndsThePressAndTheDrag()
    {
        QFETCH(QString, pressed);
        Hooks kiesbord;
        kiesbord.Move(0, 0);
        bench->Move(0, 0);
        bench->Show();
        QStringList seen;
        bench->lbldoel.onDblClick([&] { seen << "dblclick"; });
        bench->lbldoel.onClick([&] { seen << "click"; });
        bench->lbldoel.onDragDrop([&](Control&, double, double) { seen << "drop"; });
        const QPoint doel = child::centreOf(bench->lbldoel);
        child::press(*bench, child::centreOf(child::find(*bench, pressed)));
        child::moveTo(*bench, doel);
        bench->Hide();
        QCOMPARE(bench->dragged(), nullptr);
        QVERIFY(!QWidget::mouseGrabber());
        kiesbord.Show();
        child::release(kiesbord, doel);
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval; // the child clicks again at once
        kiesbord.Hide();
        bench->Show();
        child::click(bench->lbldoel);
        QCOMPARE(seen, QStringList{"click"});
    }

    void focusRuleAndKeyboardClicks()
    {
        bench->Show();
        bench->txtvak.setFocus();
        bench->cmdok.hide();
        bench->cmdok.setFocus(); // a hidden control: nothing happens, nothing fails
        QCOMPARE(bench->activeControl(), &bench->txtvak);
        bench->cmdok.show();
        bench->cmdfoto.setEnabled(false);
        bench->cmdfoto.setFocus();
        QCOMPARE(bench->activeControl(), &bench->txtvak);
        bench->cmdok.setFocus();
        QCOMPARE(bench->activeControl(), &bench->cmdok);
        bench->log.clear();
        child::pressKey(*bench, Qt::Key_Return);
        child::pressKey(*bench, Qt::Key_Space);
        QCOMPARE(bench->log, QStringList({"cmdok click", "cmdok click"}));
    }

    void disabledTextBoxKeepsItsColours()
    {
        bench->txtvak.back(255).fore(0xFFFFFF).disabled();
        const QPalette p = bench->txtvak.widget()->palette();
        QCOMPARE(p.color(QPalette::Disabled, QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(p.color(QPalette::Disabled, QPalette::Text), QColor(255, 255, 255));
    }

    void clickOnAutomaticDragPictureIsADropOnItself()
    {
        bench->Show();
        child::click(bench->imgblok);
        QCOMPARE(bench->log, QStringList({"imgblok drop imgblok"}));
    }

    void automaticDragRaisesOverAndDrop()
    {
        bench->Show();
        child::drag(bench->imgblok, bench->lbldoel);
        QVERIFY(!bench->log.contains("imgblok click"));
        QVERIFY(!bench->log.filter("imgblok move").size());
        QVERIFY(bench->log.contains("imgblok over imgblok 0"));
        QVERIFY(bench->log.contains("imgblok over imgblok 1"));
        QVERIFY(bench->log.contains("lbldoel over imgblok 0"));
        QCOMPARE(bench->log.last(), QString("lbldoel drop imgblok"));
        QVERIFY(!bench->dragged());
    }

    void dragOverFiresBeforeRelease()
    {
        bench->Show();
        child::drag(bench->imgblok, bench->lbldoel, false);
        QVERIFY(bench->log.contains("lbldoel over imgblok 0"));
        QVERIFY(bench->log.contains("lbldoel over imgblok 2"));
        QVERIFY(!bench->log.filter("drop").size());
        QCOMPARE(bench->dragged(), &bench->imgblok);
        child::release(*bench, child::centreOf(bench->imgblok));
        QCOMPARE(bench->log.last(), QString("imgblok drop imgblok"));
    }

    // The block windows hide the dragged picture as soon as it reaches its place. The pointer events then
    // come through the window system, which no longer has the pressed picture to send them to: the drag
    // must still follow the pointer and end where the button is released.
    void dragEndsWhenTheDraggedPictureHidesHalfWay()
    {
        bench->Show();
        bench->lbldoel.onDragOver([this](Control& s, double, double, DragState st) {
            bench->record(QStringLiteral("lbldoel over %1 %2").arg(s.name()).arg(int(st)));
            s.hide();
        });
        QWindow* venster = bench->window()->windowHandle();
        QVERIFY(venster);
        const auto opVenster = [&](QPoint p) { return bench->mapTo(bench->window(), p); };
        const QPoint van = child::centreOf(bench->imgblok);
        const QPoint naar = child::centreOf(bench->lbldoel);
        QTest::mousePress(venster, Qt::LeftButton, {}, opVenster(van));
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(venster, opVenster(van + (naar - van) * i / 8));
        QVERIFY(bench->log.contains("lbldoel over imgblok 0"));
        const QPoint verder = naar + QPoint(10, 5);
        QTest::mouseMove(venster, opVenster(verder));
        QCOMPARE(bench->log.last(), QString("lbldoel over imgblok 2"));
        QTest::mouseRelease(venster, Qt::LeftButton, {}, opVenster(verder));
        QCOMPARE(bench->log.last(), QString("lbldoel drop imgblok"));
        QVERIFY(!bench->dragged());
    }

    void hiddenAndDisabledControlsTakeNoDragEvents()
    {
        bench->Show();
        bench->lbldoel.hide();
        child::drag(bench->imgblok, bench->lbldoel);
        QVERIFY(!bench->log.filter("lbldoel").size());
        QCOMPARE(bench->log.last(), QString("form drop imgblok"));
        bench->log.clear();
        child::drag(bench->imgblok, bench->lbluit);
        QVERIFY(!bench->log.filter("lbluit").size());
        QCOMPARE(bench->log.last(), QString("form drop imgblok"));
        bench->log.clear();
        bench->imgblok.hide();
        child::click(*bench, child::centreOf(bench->imgblok));
        QVERIFY(!bench->log.filter("drop").size());
    }

    // Where only shapes and lines lie, the pointer is over the window's own surface.
    void shapesAndLinesLetThePointerThrough()
    {
        bench->Show();
        child::drag(bench->imgblok, bench->shpvlak);
        QVERIFY(bench->log.contains("form over imgblok 0"));
        QVERIFY(bench->log.contains("form over imgblok 2"));
        QVERIFY(!bench->log.filter("shpvlak").size());
        QVERIFY(!bench->log.filter("linschuin").size());
        QCOMPARE(bench->log.last(), QString("form drop imgblok"));
    }

    void manualDragFromCode()
    {
        bench->Show();
        Label& src = bench->lblonder;
        src.onMouseDown([&](int, int, double, double) { src.drag(DragAction::Begin); });
        src.onMouseUp([&](int, int, double, double) {
            bench->record("lblonder up");
            src.drag(DragAction::End);
        });
        child::drag(src, bench->lbldoel);
        QVERIFY(bench->log.contains("lbldoel over lblonder 0"));
        QVERIFY(!bench->log.filter("lblonder move").size());
        QVERIFY(bench->log.contains("lblonder up"));
        QCOMPARE(bench->log.last(), QString("lbldoel drop lblonder"));
        QCOMPARE(bench->dragged(), nullptr);
    }

    // One double click: the first click as always, then DblClick in place of a second MouseDown and Click.
    void doubleClickCountsOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        const QStringList once{"down", "up", "click", "dblclick", "up"};
        QTest::addRow("label") << "lbldoel" << once;
        QTest::addRow("picture") << "imgmuur" << once;
        QTest::addRow("label in a frame") << "lblin" << once;
        QTest::addRow("text box") << "txtvak" << once;
        // A button has no DblClick: the second press is a second Click.
        QTest::addRow("button") << "cmdok" << QStringList{"down", "up", "click", "down", "up", "click"};
    }

    void doubleClickCountsOnce()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        bench->Show();
        Control& c = child::find(*bench, name);
        QStringList seen;
        c.onMouseDown([&](int, int, double, double) { seen << "down"; });
        c.onMouseUp([&](int, int, double, double) { seen << "up"; });
        c.onClick([&] { seen << "click"; });
        c.onDblClick([&] { seen << "dblclick"; });
        child::doubleClick(c);
        QCOMPARE(seen, expected);
        // Two clicks apart are two clicks.
        seen.clear();
        child::click(c);
        child::click(c);
        QCOMPARE(seen.count("click"), 2);
        QCOMPARE(seen.count("dblclick"), 0);
    }

    void doubleClickOnTheSurfaceAndWithoutHandler()
    {
        bench->Show();
        bench->logSurface = true;
        child::doubleClick(*bench, QPoint(toPixels(2400), toPixels(2100)));
        QCOMPARE(bench->log, QStringList({"form click", "form dblclick"}));
        // A control without a DblClick handler hears one Click and nothing for the second press.
        bench->log.clear();
        child::doubleClick(bench->lbldoel);
        QCOMPARE(bench->log, QStringList({"lbldoel click"}));
        // A control array hands the index to its DblClick handler.
        int twice = 0;
        bench->lblrij.onDblClick([&](int i) { twice = i; });
        child::doubleClick(bench->lblrij(2));
        QCOMPARE(twice, 2);
    }

    // The click that hides a control shows another one under the pointer: the second press is a double
    // click there, and it must not click the new control.
    void doubleClickOnAControlThatGivesWayClicksOnce()
    {
        bench->Show();
        bench->lblachter.move(bench->lblonder.place());
        bench->lblachter.hide();
        bench->lblonder.onClick([&] {
            bench->record("lblonder click");
            bench->lblonder.hide();
            bench->lblachter.show();
        });
        child::doubleClick(bench->lblonder);
        QCOMPARE(bench->log, QStringList({"lblonder click"}));
    }

    // The name buttons of the day and month windows: MouseDown brings the button to the front and begins the
    // drag, MouseUp ends it. The button must not stay drawn pressed after the drop, nor click.
    void manualDragOfAButtonLeavesItUp()
    {
        bench->Show();
        CommandButton& knop = bench->cmdok;
        auto* pushButton = qobject_cast<QPushButton*>(knop.widget());
        QVERIFY(pushButton);
        knop.onMouseDown([&](int, int, double, double) {
            knop.zOrder();
            knop.drag(DragAction::Begin);
        });
        knop.onMouseUp([&](int, int, double, double) { knop.drag(DragAction::End); });
        child::drag(knop, bench->lbldoel, false);
        QVERIFY(!pushButton->isDown());
        QCOMPARE(bench->dragged(), &knop);
        child::release(*bench, child::centreOf(bench->lbldoel));
        QVERIFY(!pushButton->isDown());
        QVERIFY(!bench->log.contains("cmdok click"));
        QCOMPARE(bench->log.last(), QString("lbldoel drop cmdok"));
        // The button still clicks as before once the drag is over.
        knop.onMouseDown({});
        knop.onMouseUp({});
        child::click(knop);
        QCOMPARE(bench->log.last(), QString("cmdok click"));
    }

    // Beyond the window's edge nothing hears DragOver: the target it left hears Leave, and a release out there
    // drops on nothing.
    void dragThatLeavesTheWindow_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addRow("automatic drag") << true;
        QTest::addRow("drag from code") << false;
    }

    void dragThatLeavesTheWindow()
    {
        QFETCH(bool, automatic);
        bench->Show();
        Control* source = &bench->imgblok;
        if (!automatic) {
            source = &bench->lblonder;
            source->onMouseDown([source](int, int, double, double) { source->drag(DragAction::Begin); });
            source->onMouseUp([source](int, int, double, double) { source->drag(DragAction::End); });
        }
        const QString name = source->name();
        const QPoint doel = child::centreOf(bench->lbldoel);
        const QPoint rechtsBuiten(bench->width() + 40, doel.y());
        child::drag(*bench, child::centreOf(*source), doel, false);
        child::moveTo(*bench, rechtsBuiten);
        QCOMPARE(bench->log.last(), QStringLiteral("lbldoel over %1 1").arg(name));
        const int before = bench->log.size();
        child::moveTo(*bench, rechtsBuiten + QPoint(20, 10));
        QCOMPARE(bench->log.size(), before);
        // Over the surface, then out again: the surface hears its Leave at the edge.
        const QPoint surface(toPixels(2400), toPixels(2100));
        child::moveTo(*bench, surface);
        QCOMPARE(bench->log.last(), QStringLiteral("form over %1 0").arg(name));
        child::moveTo(*bench, QPoint(surface.x(), bench->height() + 30));
        QCOMPARE(bench->log.last(), QStringLiteral("form over %1 1").arg(name));
        QVERIFY(bench->surfaceOver.y() < bench->ScaleHeight());
        QVERIFY(bench->surfaceOver.y() >= 0);
        // Back in, and released outside: no drop anywhere, and the drag is over.
        child::moveTo(*bench, doel);
        QCOMPARE(bench->log.last(), QStringLiteral("lbldoel over %1 0").arg(name));
        child::moveTo(*bench, QPoint(-30, doel.y()));
        child::release(*bench, QPoint(-30, doel.y()));
        QVERIFY2(bench->log.filter("drop").isEmpty(), qPrintable(bench->log.join("; ")));
        QCOMPARE(bench->dragged(), nullptr);
        // The next drag starts afresh.
        child::drag(*bench, child::centreOf(*source), doel);
        QCOMPARE(bench->log.last(), QStringLiteral("lbldoel drop %1").arg(name));
    }

    // A disabled frame disables its contents for the keyboard too, and they keep their look and their own flag.
    void disabledFrameKeepsTabOutOfItsTextBoxes()
    {
        bench->Show();
        const auto tabbedTo = [&] {
            QSet<Control*> seen;
            for (int i = 0; i < 12; ++i) {
                child::pressKey(*bench, Qt::Key_Tab);
                seen << bench->activeControl();
            }
            return seen;
        };
        bench->txtvak.setFocus();
        QVERIFY(tabbedTo().contains(&bench->txtin));
        bench->txtin.setFocus();
        bench->frmkader.setEnabled(false);
        QVERIFY(bench->activeControl() != &bench->txtin);
        QVERIFY(!tabbedTo().contains(&bench->txtin));
        QVERIFY(bench->txtin.enabled());
        QCOMPARE(bench->txtin.lineEdit()->palette().color(QPalette::Disabled, QPalette::Base), bgr(0xFFFF80));
        bench->txtin.setEnabled(false);
        bench->frmkader.setEnabled(true);
        QVERIFY(!tabbedTo().contains(&bench->txtin)); // still off by its own flag
        bench->txtin.setEnabled(true);
        QVERIFY(tabbedTo().contains(&bench->txtin));
    }

    // The day window wants the last of an array in front: ZOrder sends a control to the back of its layer too.
    void zOrderSendsToTheBack()
    {
        bench->Show();
        const QPoint overlap(toPixels(1400), toPixels(1000)); // lblonder lies over lblachter there
        QCOMPARE(bench->controlAt(overlap), &bench->lblonder);
        bench->lblonder.zOrder(SendToBack);
        QCOMPARE(bench->controlAt(overlap), &bench->lblachter);
        bench->lblonder.zOrder(BringToFront);
        QCOMPARE(bench->controlAt(overlap), &bench->lblonder);
        // Sent to the back, a label still lies over nothing windowed: the layers stay.
        bench->lbldoel.move(3600, 600);
        bench->cmdok.zOrder(SendToBack);
        QCOMPARE(bench->controlAt(child::centreOf(bench->cmdok)), &bench->cmdok);
    }

    // SetFocus on a control that cannot take it does nothing; a debug build says so, for the maintainer.
    void setFocusOnAHiddenControlWarnsInDebugBuilds()
    {
        bench->Show();
        bench->txtvak.setFocus();
        bench->cmdok.hide();
        const QRegularExpression warning("SetFocus on cmdok of frmbench");
#ifdef NDEBUG
        QTest::failOnWarning(warning);
#else
        QTest::ignoreMessage(QtWarningMsg, warning);
#endif
        bench->cmdok.setFocus();
        QCOMPARE(bench->activeControl(), &bench->txtvak);
    }

    void labelsAlignWrapAndBorder_data()
    {
        QTest::addColumn<Align>("align");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("lines");
        QTest::addRow("left") << Align::Left << "7" << 1;
        QTest::addRow("centre") << Align::Centre << "7" << 1;
        QTest::addRow("right") << Align::Right << "7" << 1;
        QTest::addRow("wrapped at the width") << Align::Left << "zeven zeven zeven zeven" << 4;
    }

    // Text starts at the top, on the side it is aligned to, and wraps at the label's width.
    void labelsAlignWrapAndBorder()
    {
        QFETCH(Align, align);
        QFETCH(QString, caption);
        QFETCH(int, lines);
        Label& l = bench->lbldoel;
        l.move(Twips{3000, 300, 900, 1500}); // room for one "zeven" a line, and for four lines
        l.font("Arial", 12).align(align);
        l.setCaption(caption);
        const QRect ink = inkOf(l);
        const int w = l.widget()->width();
        const int lineHeight = QFontMetrics(l.widget()->font()).height();
        QVERIFY(ink.top() < lineHeight / 2);
        QVERIFY(ink.right() < w);
        QCOMPARE((ink.height() + lineHeight / 2) / lineHeight, lines);
        if (align == Align::Left)
            QVERIFY(ink.left() < 3);
        if (align == Align::Right)
            QVERIFY(ink.right() > w - 4);
        if (align == Align::Centre)
            QVERIFY(qAbs(ink.center().x() - w / 2) <= 2);
        l.setCaption("");
        QCOMPARE(inkOf(l), QRect());
        l.border();
        QCOMPARE(inkOf(l, QPoint(w / 2, l.widget()->height() / 2)), l.widget()->rect());
    }

    // On an open window a label shows each colour it is given: its border in the fore colour around its back
    // colour; made transparent, it shows the window behind it.
    void labelsShowTheirColoursAndBorder()
    {
        bench->Show();
        Label& l = bench->lbldoel;
        l.border();
        l.setForeColor(0x0000FF);
        l.setBackColor(0x00FF00);
        const QRect r = l.widget()->geometry();
        const QImage seen = bench->grab().toImage();
        QCOMPARE(seen.pixelColor(r.topLeft()), bgr(0x0000FF));
        QCOMPARE(seen.pixelColor(r.bottomRight()), bgr(0x0000FF));
        QCOMPARE(seen.pixelColor(r.bottomRight() - QPoint(1, 1)), bgr(0x00FF00));
        l.transparent();
        QCOMPARE(bench->grab().toImage().pixelColor(r.bottomRight() - QPoint(1, 1)), bgr(0xFFFFFF));
    }

    // A rectangle shows its border colour on its outer ring of pixels around its back colour. A band running two
    // pixels or more past the window's right edge leaves its top left pixel to what lies beneath, as it always has.
    void rectanglesShowTheirBorderAroundTheirBack_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<ShapeKind>("kind");
        QTest::addColumn<bool>("cornerShowsWindow");
        QTest::addRow("inside the window") << 600 << 900 << ShapeKind::Rectangle << false;
        QTest::addRow("square in a wide place") << 600 << 1200 << ShapeKind::Square << false;
        QTest::addRow("one pixel past the edge") << 0 << 6015 << ShapeKind::Rectangle << false;
        QTest::addRow("far past the edge") << 0 << 7500 << ShapeKind::Rectangle << true;
    }

    void rectanglesShowTheirBorderAroundTheirBack()
    {
        QFETCH(int, left);
        QFETCH(int, width);
        QFETCH(ShapeKind, kind);
        QFETCH(bool, cornerShowsWindow);
        Shape& band = Builder(*bench).shape("shpband", {left, 1500, width, 600}, kind).opaque().back(0x00FF00);
        band.borderColour(0xFF0000);
        bench->Show();
        QRect r = band.widget()->geometry();
        if (kind == ShapeKind::Square)
            r = QRect(r.left() + (r.width() - r.height()) / 2, r.top(), r.height(), r.height());
        const QImage seen = bench->grab().toImage();
        const QColor border = bgr(0xFF0000);
        QCOMPARE(seen.pixelColor(r.topLeft()), cornerShowsWindow ? bgr(0xFFFFFF) : border);
        QCOMPARE(seen.pixelColor(r.topLeft() + QPoint(1, 0)), border);
        QCOMPARE(seen.pixelColor(r.bottomLeft()), border);
        QCOMPARE(seen.pixelColor(r.topLeft() + QPoint(1, 1)), bgr(0x00FF00));
        QCOMPARE(seen.pixelColor(r.bottomLeft() + QPoint(1, -1)), bgr(0x00FF00));
        QCOMPARE(seen.pixelColor(r.topLeft() - QPoint(0, 1)), bgr(0xFFFFFF));
        if (r.right() < seen.width() - 1) {
            QCOMPARE(seen.pixelColor(r.bottomRight()), border);
            QCOMPARE(seen.pixelColor(r.bottomRight() + QPoint(1, 0)), bgr(0xFFFFFF));
        }
    }

    // What the screen shows of the window, as the window system has it: only what was repainted changes.
    QImage onScreen(Form& w)
    {
        QApplication::processEvents();
        return w.screen()->grabWindow(w.winId()).toImage();
    }

    void graphicControlsAreRedrawnOnTheScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::function<void(Bench&)>>("change");
        QTest::addColumn<QPoint>("where"); // in twips of the window
        QTest::addColumn<std::uint32_t>("seen");
        QTest::addRow("back colour") << "lbldoel"
                                     << std::function<void(Bench&)>([](Bench& b) { b.lbldoel.setBackColor(0x00FFFF); })
                                     << QPoint(3100, 3200) << 0x00FFFFu;
        QTest::addRow("hidden") << "lbldoel" << std::function<void(Bench&)>([](Bench& b) { b.lbldoel.hide(); })
                                << QPoint(3100, 3200) << 0xFFFFFFu;
        QTest::addRow("moved, where it was")
            << "lbldoel" << std::function<void(Bench&)>([](Bench& b) { b.lbldoel.move(3000, 0); }) << QPoint(3100, 3200)
            << 0xFFFFFFu;
        QTest::addRow("moved, where it is")
            << "lbldoel" << std::function<void(Bench&)>([](Bench& b) { b.lbldoel.move(3000, 0); }) << QPoint(3100, 100)
            << 0x808080u;
        QTest::addRow("in a frame") << "lblin"
                                    << std::function<void(Bench&)>([](Bench& b) { b.lblin.setBackColor(0x0000FF); })
                                    << QPoint(300 + 150, 3450 + 650) << 0x0000FFu;
        QTest::addRow("shown again") << "shpvlak" << std::function<void(Bench&)>([](Bench& b) {
            b.shpvlak.hide();
            QApplication::processEvents();
            b.shpvlak.show();
        }) << QPoint(3800, 3550) << 0xFF0000u;
    }

    // Labels, pictures and shapes have no window-system widget of their own: what holds them paints them
    // anew wherever a change shows.
    void graphicControlsAreRedrawnOnTheScreen()
    {
        QFETCH(std::function<void(Bench&)>, change);
        QFETCH(QPoint, where);
        QFETCH(std::uint32_t, seen);
        bench->Show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.get()));
        onScreen(*bench);
        change(*bench);
        const QPoint at(toPixels(where.x()), toPixels(where.y()));
        QCOMPARE(onScreen(*bench).pixelColor(at), bgr(seen));
    }

    void graphicControlsShowTheirTips()
    {
        bench->Show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.get()));
        const QPoint at = child::centreOf(bench->imgblok);
        QHelpEvent help(QEvent::ToolTip, at, bench->mapToGlobal(at));
        QApplication::sendEvent(bench.get(), &help);
        QTRY_COMPARE(QToolTip::text(), QString("blok"));
        const QPoint inFrame = child::centreOf(bench->lblin);
        bench->lblin.setToolTipText("in het kader");
        QHelpEvent helpInFrame(QEvent::ToolTip, inFrame - bench->frmkader.widget()->pos(), bench->mapToGlobal(inFrame));
        QApplication::sendEvent(bench->frmkader.widget(), &helpInFrame);
        QTRY_COMPARE(QToolTip::text(), QString("in het kader"));
        QToolTip::hideText();
    }

    void mouseDownAndUpCarryTheButton_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("clicks");
        QTest::addRow("left") << Qt::LeftButton << 1 << true;
        QTest::addRow("right") << Qt::RightButton << 2 << false;
        QTest::addRow("middle") << Qt::MiddleButton << 4 << false;
    }

    void mouseDownAndUpCarryTheButton()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, number);
        QFETCH(bool, clicks);
        bench->Show();
        Label& doel = bench->lbldoel;
        auto log = [&](const char* what) {
            return [&, what](int b, int, double x, double y) {
                bench->record(QStringLiteral("%1 %2 %3 %4").arg(what).arg(b).arg(x).arg(y));
            };
        };
        doel.onMouseDown(log("down"));
        doel.onMouseUp(log("up"));
        const QPoint at = doel.widget()->mapTo(bench.get(), QPoint(4, 2));
        child::press(*bench, at, button);
        child::release(*bench, at, button);
        QStringList expected{QStringLiteral("down %1 60 30").arg(number), QStringLiteral("up %1 60 30").arg(number)};
        if (clicks)
            expected << "lbldoel click";
        QCOMPARE(bench->log, expected);
    }

    void dragOverAndDropGiveThePlaceInTheTargetInTwips()
    {
        bench->Show();
        QList<QPointF> overs, drops;
        bench->lbldoel.onDragOver([&](Control&, double x, double y, DragState) { overs << QPointF(x, y); });
        bench->lbldoel.onDragDrop([&](Control&, double x, double y) { drops << QPointF(x, y); });
        const QPoint inTarget = bench->lbldoel.widget()->mapTo(bench.get(), QPoint(10, 5));
        child::drag(*bench, child::centreOf(bench->imgblok), inTarget);
        QCOMPARE(overs.last(), QPointF(150, 75));
        QCOMPARE(drops, QList<QPointF>{QPointF(150, 75)});
    }

    // Every target hears Enter first, Over while the pointer stays, Leave when it goes; the surface too.
    void dragOverEntersAndLeavesEachTargetInTurn()
    {
        bench->Show();
        const QPoint blok = child::centreOf(bench->imgblok);
        const QPoint doel = child::centreOf(bench->lbldoel);
        const QPoint surface(toPixels(2400), toPixels(2100));
        QCOMPARE(bench->controlAt(surface), nullptr);
        child::press(*bench, blok);
        for (QPoint p : {blok + QPoint(1, 0), blok + QPoint(2, 0), surface, doel, doel + QPoint(1, 1)})
            child::moveTo(*bench, p);
        child::release(*bench, doel + QPoint(1, 1));
        QCOMPARE(bench->log, QStringList({"imgblok over imgblok 0", "imgblok over imgblok 2", "imgblok over imgblok 1",
                                          "form over imgblok 0", "form over imgblok 1", "lbldoel over imgblok 0",
                                          "lbldoel over imgblok 2", "lbldoel drop imgblok"}));
    }

    // A control that appears under a pointer that stands still is found on the next move.
    void dragFindsControlsThatAppearAndDisappear()
    {
        bench->Show();
        bench->lbldoel.hide();
        const QPoint doel = child::centreOf(bench->lbldoel);
        child::drag(*bench, child::centreOf(bench->imgblok), doel, false);
        QCOMPARE(bench->log.last(), QString("form over imgblok 2"));
        bench->lbldoel.show();
        child::moveTo(*bench, doel + QPoint(1, 0));
        QCOMPARE(bench->log.mid(bench->log.size() - 2), QStringList({"form over imgblok 1", "lbldoel over imgblok 0"}));
        bench->lbldoel.hide();
        child::moveTo(*bench, doel);
        QCOMPARE(bench->log.last(), QString("form over imgblok 0"));
        child::release(*bench, doel);
        QCOMPARE(bench->log.last(), QString("form drop imgblok"));
    }

    void accessibilityReadsEveryControlWhereItLies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QAccessible::Text>("kind");
        QTest::addColumn<QString>("text");
        QTest::addRow("label") << "lblin" << QAccessible::StaticText << QAccessible::Name << "in";
        QTest::addRow("text box") << "txtvak" << QAccessible::EditableText << QAccessible::Value << "47";
        QTest::addRow("button") << "cmdok" << QAccessible::Button << QAccessible::Name << "OK";
        QTest::addRow("picture button") << "cmdfoto" << QAccessible::Button << QAccessible::Name << "START";
        QTest::addRow("picture") << "imgblok" << QAccessible::Graphic << QAccessible::Name << "blok";
        QTest::addRow("picture without tip")
            << "imgmuur" << QAccessible::Graphic << QAccessible::Name << "honderdplaat";
        QTest::addRow("frame") << "frmkader" << QAccessible::Grouping << QAccessible::Name << "kader";
    }

    void accessibilityReadsEveryControlWhereItLies()
    {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QFETCH(QAccessible::Text, kind);
        QFETCH(QString, text);
        bench->txtvak.setText("47");
        bench->Show();
        Control& c = child::find(*bench, name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.widget());
        QVERIFY(a);
        QCOMPARE(a->role(), role);
        QCOMPARE(a->text(kind), text);
        QPoint topLeft = c.place().pixels().topLeft();
        if (c.container())
            topLeft += c.container()->place().pixels().topLeft();
        QCOMPARE(a->rect(), QRect(bench->mapToGlobal(topLeft), c.place().pixels().size()));
        QVERIFY(!a->state().invisible);
        c.hide();
        QVERIFY(a->state().invisible);
    }

    // A screen reader that has already read the window hears the names the window gives its controls later.
    void accessibleNamesFollowTheWindow()
    {
        bench->Show();
        auto nameOf = [](const Control& c) {
            return QAccessible::queryAccessibleInterface(c.widget())->text(QAccessible::Name);
        };
        QCOMPARE(nameOf(bench->lblin), QString("in"));
        QCOMPARE(nameOf(bench->imgmuur), QString("honderdplaat"));
        QCOMPARE(nameOf(bench->frmkader), QString("kader"));
        bench->lblin.setCaption("uit");
        bench->imgmuur.tip("muur");
        bench->frmkader.setCaption("rand");
        QCOMPARE(nameOf(bench->lblin), QString("uit"));
        QCOMPARE(nameOf(bench->imgmuur), QString("muur"));
        QCOMPARE(nameOf(bench->frmkader), QString("rand"));
        bench->lblin.setAccessibleName("vak");
        bench->imgmuur.picture("tienstaaf");
        QCOMPARE(nameOf(bench->lblin), QString("vak"));
        QCOMPARE(bench->lblin.accessibleName(), QString("vak"));
        QCOMPARE(nameOf(bench->imgmuur), QString("muur"));
    }

    void statusBarPanelsAreReadable()
    {
        Bench window;
        StatusBar& bar = window.statusBar("StatusBar1", 375);
        bar.addPanel(StatusBar::PanelKind::Text, 1500, "Gratis software").addPanel(StatusBar::PanelKind::Text, 2000);
        window.Show();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bar.widget());
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::StatusBar);
        QCOMPARE(a->childCount(), 2);
        QAccessibleInterface* second = a->child(1);
        QCOMPARE(second->text(QAccessible::Name), QString());
        bar.setPanelText(2, "klaar");
        QCOMPARE(second->text(QAccessible::Name), QString("klaar"));
        QCOMPARE(second->rect(), QRect(window.mapToGlobal(QPoint(100, 275)), QSize(133, 25)));
        QCOMPARE(a->childAt(second->rect().center().x(), second->rect().center().y()), second);
        QCOMPARE(a->indexOfChild(second), 1);
        QCOMPARE(second->parent(), a);
    }

    void graphicalButtonShowsCaptionAndPicture_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("masked");
        QTest::addRow("picture") << "" << false;
        QTest::addRow("caption and picture") << "Klik hier" << false;
        QTest::addRow("caption and masked picture") << "Klik hier" << true;
    }

    void graphicalButtonShowsCaptionAndPicture()
    {
        QFETCH(QString, caption);
        QFETCH(bool, masked);
        CommandButton& knop = bench->cmdfoto;
        knop.move(Twips{4800, 300, 1500, 1500});
        knop.caption(caption).picture("welkomknop");
        const QColor sleeve(0x3F, 0x7F, 0xE0); // a flat colour of that picture
        if (masked)
            knop.mask(0xE07F3F);
        bench->Show();
        QCOMPARE(pixelsOf(knop, sleeve) > 20, !masked);
        QCOMPARE(pixelsOf(knop, QColor(0xC0, 0x00, 0xC0)) > 20, true);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(knop.widget());
        QCOMPARE(a->text(QAccessible::Name), caption.isEmpty() ? QString("START") : caption);
        QCOMPARE(knop.toolTipText(), QString("START"));
    }

    void firstFocusFollowsTheTabOrder()
    {
        Hooks window;
        window.setTabOrder({&window.txttwee, &window.cmdeen});
        window.txttwee.hide();
        window.Show();
        QCOMPARE(window.activeControl(), &window.cmdeen);
        Hooks other;
        other.setTabOrder({&other.txttwee, &other.cmdeen});
        other.Show();
        QCOMPARE(other.activeControl(), &other.txttwee);
    }

    void loadAndActivateMayShowAndHide_data()
    {
        QTest::addColumn<bool>("inLoad");
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("visible");
        QTest::addRow("Show in Load") << true << true << true;
        QTest::addRow("Hide in Load") << true << false << true;
        QTest::addRow("Show in Activate") << false << true << true;
        QTest::addRow("Hide in Activate") << false << false << false;
    }

    void loadAndActivateMayShowAndHide()
    {
        QFETCH(bool, inLoad);
        QFETCH(bool, show);
        QFETCH(bool, visible);
        Hooks window;
        auto act = [show](Hooks& w) { show ? w.Show() : w.Hide(); };
        (inLoad ? window.onLoad : window.onActivate) = act;
        window.Show();
        QCOMPARE(window.loads, 1);
        QCOMPARE(window.activations, 1);
        QCOMPARE(window.Visible(), visible);
        QCOMPARE(window.isVisible(), visible);
    }

    void changeMayRewriteItsOwnText()
    {
        TextBox& box = bench->txtvak;
        QStringList seen;
        box.onChange([&] {
            seen << box.text();
            if (!box.text().isEmpty() && !box.text().front().isDigit())
                box.setText("0");
        });
        bench->Show();
        child::type(box, "x");
        QCOMPARE(box.text(), QString("0"));
        QCOMPARE(seen, QStringList({"x", "0"}));
        box.setText("?");
        QCOMPARE(box.text(), QString("0"));
    }

    // Handlers that hide the very control the child is pressing or dragging.
    void handlersMayHideTheirOwnControl()
    {
        bench->Show();
        int clicks = 0;
        bench->cmdok.onClick([&] {
            ++clicks;
            bench->cmdok.hide();
        });
        bench->cmdok.setFocus();
        child::pressKey(*bench, Qt::Key_Return);
        QVERIFY(!bench->cmdok.visible());
        QCOMPARE(bench->activeControl(), &bench->txtvak); // the next in the tab order
        child::pressKey(*bench, Qt::Key_Return);
        QCOMPARE(clicks, 1);

        bench->lbldoel.onMouseDown([&](int, int, double, double) { bench->lbldoel.hide(); });
        child::click(bench->lbldoel);
        QVERIFY(!bench->lbldoel.visible());

        bench->log.clear();
        bench->imgblok.onDragOver([&](Control&, double, double, DragState) { bench->imgblok.hide(); });
        child::drag(bench->imgblok, bench->lblonder);
        QVERIFY(!bench->imgblok.visible());
        QCOMPARE(bench->log.last(), QString("lblonder drop imgblok"));
        QVERIFY(!bench->dragged());
    }

    void windowDestroyedDuringADrag()
    {
        bench->Show();
        child::drag(bench->imgblok, bench->lbldoel, false);
        QVERIFY(bench->dragged());
        bench.reset();
        init();
        bench->Show();
        child::drag(bench->imgblok, bench->lbldoel);
        QCOMPARE(bench->log.last(), QString("lbldoel drop imgblok"));
    }

    void controlArraysKeepTheirIndices()
    {
        QCOMPARE(bench->lblrij.lbound(), 1);
        QCOMPARE(bench->lblrij.ubound(), 3);
        QCOMPARE(bench->lblrij(2).widget()->objectName(), QString("lblrij(2)"));
        int clicked = 0;
        bench->lblrij.onClick([&](int i) { clicked = i; });
        bench->Show();
        child::click(bench->lblrij(3));
        QCOMPARE(clicked, 3);
        QCOMPARE(&child::find<Label>(*bench, "lblrij(2)"), &bench->lblrij(2));
    }

    void labelsShowLineBreaksAndAreReadable()
    {
        bench->lbldoel.setCaption("prima" + CRLF + CRLF + "70 + 50 = 120");
        QCOMPARE(bench->lbldoel.caption(), QString("prima\r\n\r\n70 + 50 = 120"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bench->lbldoel.widget());
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), QString("prima\n\n70 + 50 = 120"));
        QAccessibleInterface* b = QAccessible::queryAccessibleInterface(bench->cmdfoto.widget());
        QCOMPARE(b->text(QAccessible::Name), QString("START"));
        QCOMPARE(bench->cmdfoto.toolTipText(), QString("START"));
    }

    void timerEnablingDoesNotRestart()
    {
        int ticks = 0;
        bench->Timer1.onTimer([&] { ++ticks; });
        Timer::useManualClock(false);
        bench->Timer1.setEnabled(true);
        auto* clock = bench->Timer1.findChild<QTimer*>();
        QVERIFY(clock && clock->isActive());
        const int id = clock->timerId();
        bench->Timer1.setEnabled(true);
        QCOMPARE(clock->timerId(), id);
        bench->Timer1.setEnabled(false);
        QVERIFY(!clock->isActive());
        bench->Timer1.fire();
        QCOMPARE(ticks, 1);
    }

    void textWidthAndStatusBarPanels()
    {
        QVERIFY(bench->TextWidth("  ") > bench->TextWidth(" "));
        QCOMPARE(bench->TextWidth(" ") % 15, 0);

        Bench window;
        StatusBar& bar = window.statusBar("StatusBar1", 375);
        bar.addPanel(StatusBar::PanelKind::Text, 1500, "Gratis software")
            .addPanel(StatusBar::PanelKind::Text, 2000)
            .addPanel(StatusBar::PanelKind::Date, 1200);
        QCOMPARE(bar.top(), 4500 - 375);
        QCOMPARE(bar.panelPlace(2), (Twips{1500, 4500 - 375, 2000, 375}));
        QCOMPARE(bar.panelText(1), QString("Gratis software"));
        QCOMPARE(bar.panelText(3), QDate::currentDate().toString("d/MM/yyyy"));
        ProgressBar& progress = window.progressBar("ProgressBar1", bar.panelPlace(2));
        progress.setRange(0, 150).setValue(75);
        QCOMPARE(progress.widget()->geometry(), bar.panelPlace(2).pixels());
        QCOMPARE(progress.value(), 75);
    }

    void picturesAreFoundByRole()
    {
        QVERIFY(pictures::exists("honderdplaat"));
        QVERIFY(!pictures::exists("bestaatniet"));
        QCOMPARE(bench->imgblok.pictureRole(), QString("honderdplaat"));
        QVERIFY(pictures::usedRoles().contains("startknop"));
    }

    // A button places its picture by the picture's own size, read without parsing the whole picture:
    // for every picture it must be the size the renderer gives it.
    void picturesHaveTheSizeTheRendererGivesThem()
    {
        const QStringList files = QDir(":/assets").entryList({"*.svg"});
        QVERIFY(!files.isEmpty());
        for (const QString& file : files) {
            const QString role = QFileInfo(file).completeBaseName();
            QCOMPARE(pictures::naturalSize(role), QSizeF(QSvgRenderer(":/assets/" + file).defaultSize()));
        }
        QVERIFY(pictures::naturalSize("bestaatniet").isEmpty());
    }

    void windowInsideTheFrameCentresWithItsBorder()
    {
        auto& windows = Registry::instance();
        windows.add("frmbinnen", [] { return std::make_unique<Inside>(); });
        windows.setFrame([] { return std::make_unique<MdiFrame>("MDIForm2", "frame"); });
        setFrameVisible(true);
        forms::show("frmbinnen");
        Form& inside = windows.form("frmbinnen");
        QVERIFY(inside.Width() > 6000);
        QVERIFY(inside.Height() > 4500);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(inside.Left(), (screen.width() * 15 - inside.Width()) / 2.0);
        QCOMPARE(inside.Top(), (screen.height() * 15 - inside.Height()) / 2.0);
        QMdiSubWindow* placed = windows.frame().area()->subWindowList().value(0);
        QVERIFY(placed);
        QCOMPARE(placed->pos(), QPoint(toPixels(int(inside.Left())), toPixels(int(inside.Top()))));
        // The frame hides and shows with the windows inside; hiding it does not end the program.
        bool ended = false;
        windows.setEndHandler([&] { ended = true; });
        setFrameVisible(false);
        QVERIFY(!inside.isVisible());
        QVERIFY(!ended);
        setFrameVisible(true);
        QVERIFY(inside.isVisible());
        windows.setEndHandler({});
        windows.closeAll();
    }

    // A window inside the frame belongs to the frame's widget tree alone: whatever takes the tree down
    // takes the window with it, once, and the registry knows it is gone.
    void windowInsideTheFrameHasOneOwner()
    {
        auto& windows = Registry::instance();
        windows.add("frmbinnen", [] { return std::make_unique<Inside>(); });
        windows.setFrame([] { return std::make_unique<MdiFrame>("MDIForm2", "frame"); });
        setFrameVisible(true);
        forms::show("frmbinnen");
        QPointer<Form> inside = windows.existing("frmbinnen");
        QVERIFY(inside);
        delete windows.frame().area()->subWindowList().value(0);
        QVERIFY(!inside);
        QCOMPARE(windows.existing("frmbinnen"), nullptr);
        // Asked for again, it is made afresh.
        forms::show("frmbinnen");
        QVERIFY(windows.existing("frmbinnen"));
        windows.closeAll();
        QCOMPARE(windows.existing("frmbinnen"), nullptr);
    }

    // Leaving the event loop, however the program ends, takes every window down while Qt is still there.
    void windowsAreTornDownWhenTheProgramQuits()
    {
        auto& windows = Registry::instance();
        windows.add("frmbinnen", [] { return std::make_unique<Inside>(); });
        windows.add("frmproef", [] { return std::make_unique<Bench>(); });
        windows.setFrame([] { return std::make_unique<MdiFrame>("MDIForm2", "frame"); });
        setFrameVisible(true);
        forms::show("frmbinnen");
        forms::show("frmproef");
        QPointer<Form> inside = windows.existing("frmbinnen");
        QPointer<Form> outside = windows.existing("frmproef");
        QPointer<MdiFrame> frame = windows.existingFrame();
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QVERIFY(!inside);
        QVERIFY(!outside);
        QVERIFY(!frame);
        QCOMPARE(windows.existingFrame(), nullptr);
    }

    // Lines follow each other at the font's own height, so a label holds as many lines as it was laid out for.
    void labelLinesFollowAtTheFontsHeight()
    {
        Inside window;
        Label& board = window.lblbord;
        board.setCaption("X");
        const int first = firstInkRow(board);
        board.setCaption(QString(CRLF).repeated(10) + "X");
        const int eleventh = firstInkRow(board);
        const QFontMetricsF metrics(board.widget()->font(), board.widget());
        QVERIFY(first >= 0);
        QCOMPARE(eleventh - first, 10 * qRound(metrics.ascent() + metrics.descent()));
        QVERIFY(eleventh - first < 10 * metrics.lineSpacing());
    }

    void registryCreatesOnceAndShowsByName()
    {
        auto& windows = Registry::instance();
        int made = 0;
        windows.add("frmproef", [&] {
            ++made;
            return std::make_unique<Bench>();
        });
        windows.setFrame([] { return std::make_unique<MdiFrame>("MDIForm2", "frame"); });
        forms::show("frmproef");
        forms::hide("frmproef");
        forms::show("frmproef");
        QCOMPARE(made, 1);
        QVERIFY(windows.form("frmproef").Visible());
        setFrameVisible(true);
        QVERIFY(frameVisible());
        setFrameVisible(false);
        QVERIFY(!frameVisible());
        bool ended = false;
        windows.setEndHandler([&] { ended = true; });
        forms::endProgram();
        QVERIFY(ended);
        windows.closeAll();
        windows.setEndHandler({});
    }

private:
    std::unique_ptr<Bench> bench;
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
