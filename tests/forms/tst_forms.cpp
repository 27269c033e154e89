// The window toolkit the exercise windows are written in: units, colours, Load and Activate,
// Change, stacking, focus, frames, automatic and manual drags, timers, status bars, the registry.
#include "child.h"
#include "forms/form.h"
#include "forms/mdiframe.h"
#include "forms/pictures.h"
#include "forms/registry.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

using namespace forms;

namespace {

// A small window with what the behaviours below need; it records its events in a log.
class Bench : public Form {
public:
    Bench() : Form("frmbench", "bench", 6000, 4500, 0xFFFFFF) {}

    QStringList log;
    int loads = 0;
    int activations = 0;

    Label& lblonder = label("lblonder", {600, 600, 1500, 600}).back(0xC0FFFF).caption("onder");
    CommandButton& cmdok = button("cmdok", {3600, 600, 1200, 600}).caption("OK");
    Label& lblboven = label("lblboven", {300, 300, 1500, 600}).back(0x00FF00);
    Label& lblachter = label("lblachter", {1200, 900, 1500, 600}).back(0x0000FF);
    Image& imgblok = image("imgblok", {300, 2400, 900, 900}).picture("honderdplaat").dragAutomatic().tip("blok");
    Label& lbldoel = label("lbldoel", {3000, 2400, 1500, 900}).back(0x808080);
    Label& lbluit = label("lbluit", {1500, 2400, 600, 600}).disabled();
    TextBox& txtvak = textBox("txtvak", {3600, 1500, 1200, 495}).centre();
    Frame& frmkader = frame("frmkader", {300, 3450, 2400, 900}).caption("kader");
    Label& lblin = label("lblin", {120, 300, 900, 450}).in(frmkader).back(0x336600).caption("in");
    CommandButton& cmdfoto =
        button("cmdfoto", {4800, 3450, 1000, 700}).graphical(0xC000C0).picture("startknop").tip("START");
    Shape& shpvlak = shape("shpvlak", {3000, 3450, 900, 900}).back(0xFF0000).opaque();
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
    void Form_DragOver(Control& source, double, double, DragState state) override
    {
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

// The first pixel row of a label that is not its back colour.
int firstInkRow(const Label& label)
{
    const QImage picture = label.widget()->grab().toImage();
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
        QCOMPARE(bench->lbldoel.widget()->palette().color(QPalette::Window), QColor(255, 0, 0));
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

    void closeRequestIsIgnoredWithoutControlBox()
    {
        bench->Show();
        QVERIFY(!bench->close());
        QVERIFY(bench->Visible());
        QVERIFY(bench->isVisible());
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
        QVERIFY(bench->lblin.widget()->isVisible());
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
        QCOMPARE(bench->lblin.widget()->palette().color(QPalette::Window), bgr(0x336600));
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

    void shapesLetThePointerThrough()
    {
        bench->Show();
        child::drag(bench->imgblok, bench->shpvlak);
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
        windows.closeAll();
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
