// The bead-string windows: a bird jumps over the beads to the next or the previous ten and on, while
// the sum row writes the two jumps. The child only clicks; nothing is typed or judged. And the
// unfinished addition sketch.
#include "app/windows.h"
#include "child.h"
#include "common/kleuren.h"
#include "common/logo.h"
#include "forms/registry.h"
#include "lees.h"
#include "scriptedrandom.h"

#include <QCloseEvent>
#include <QTest>

#include <cmath>

using namespace lees;

namespace {

// Drives the bead-string windows and the addition sketch the way a child would, through
// child::open, child::click and key presses, then reads the board back through small helpers: the
// visible birds, the green beads, the visible buttons, the red dots and the sum row. Each test
// scripts its random draws before opening a window, because the window draws as soon as start is
// pressed. Each exercise runs start, then cmdnaar10, then cmdverder, and every step is checked
// against the labels. Windows are registered once per run and every form is closed after each
// test.
const QStringList kralenvensters{"frmbrugdraad2", "frmbrugdraad2b", "frmbrugdraad2min", "frmbrugdraad2minb",
                                 "frmbrugdraadmin"};

// Draws as the windows ask for them: H and T out of 1 … 8, then e and d out of 1 … 9.
void script(ScriptedRandom& random, const QList<int>& cijfers)
{
    // Every digit but the last two is drawn out of 1 … 8 and the last two out of 1 … 9, one queued
    // draw each: {7, 8, 4, 4} queues 7 and 8 out of 8 and then 4 and 4 out of 9, while {4, 4}
    // queues both out of 9.
    for (qsizetype i = 0; i < cijfers.size(); ++i)
        random.then({ScriptedRandom::draw(cijfers[i], i < cijfers.size() - 2 ? 8 : 9)});
}

QList<int> vogels(const forms::Form& w)
{
    // Collects the indexes 0 … 20 of the bird images that are visible, so the list names the beads
    // where a bird sits, as in {10} after the first jump.
    return zichtbaar(w, "imghum", 0, 20);
}
QList<int> groeneKralen(const forms::Form& w)
{
    QList<int> result;
    for (int i = 0; i <= 20; ++i) {
        // Beads are read from 0 to 20, so the result is in ascending order and the tests compare
        // it against sorted lists.
        const std::uint32_t kleur = child::find(w, QStringLiteral("Shpdraad(%1)").arg(i)).backColor();
        if (kleur == common::kleur::juist)
            result << i;
        else if (kleur != 0xC0C0C0)
            qFatal("bead %d is neither silver nor green", i);
    }
    return result;
}
QStringList zichtbareKnoppen(const forms::Form& w)
{
    QStringList result;
    // The fixed order of these names is the order of the result, so expectations such as
    // {"cmdstop2", "cmdstart"} must follow it.
    for (const char* naam : {"cmdstop2", "cmdstart", "cmdverder", "cmdnaar10"})
        if (zichtbaar(w, naam))
            result << naam;
    return result;
}
int zichtbareStippen(const forms::Form& w)
{
    int n = 0;
    for (int i = 0; i <= 2; ++i)
        if (forms::Control* stip = w.control(QStringLiteral("shpstip(%1)").arg(i)); stip && stip->visible())
            ++n;
    return n;
}

// The number label a child sees under a bead: the one whose middle lies closest to the bead's middle.
forms::Label& onderKraal(const forms::Form& w, int kraal)
{
    const forms::Control& kraalvorm = child::find(w, QStringLiteral("Shpdraad(%1)").arg(kraal));
    // Integer middle of the bead: a bead at left 1000 with width 240 gives 1120.
    const int midden = kraalvorm.left() + kraalvorm.width() / 2;
    forms::Label* best = nullptr;
    int afstand = 0;
    for (const auto& c : w.controls()) {
        auto* label = dynamic_cast<forms::Label*>(c.get());
        // Only labels on the number row, at top 4560, are candidates.
        if (!label || label->top() != 4560)
            continue;
        const int d = std::abs(label->left() + label->width() / 2 - midden);
        // The strict comparison keeps the first label in control order when two lie equally close;
        // a label at left 1000 with width 200 has its middle at 1100, a distance of 20 from a
        // middle of 1120.
        if (!best || d < afstand) {
            best = label;
            afstand = d;
        }
    }
    // A bead with no label within 120 units aborts the run, so a layout change shows up at once
    // instead of giving a wrong caption.
    if (!best || afstand > 120)
        qFatal("no number label under bead %d", kraal);
    return *best;
}

// Labels in the order the child reads the row, from the first term through the split to the
// result.
const QStringList somrij{"lblmult1",   "lblplus",  "lblmult2",   "lblgelijk",  "lblgetal1b", "lblplus2",
                         "lblgetal2b", "lblplus3", "lblgetal2c", "lblgelijk2", "lbluitkomst"};

// The sum row as the child reads it, from left to right; hidden labels read as nothing.
QString somTekst(const forms::Form& w)
{
    // After start only the split is still empty, which gives "789 + 4 = 789 + + =".
    return zin(w, somrij);
}

} // namespace

class TestBrugdraad : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test, so every window name below can be opened.
    void initTestCase() { app::registerWindows(); }
    void init() { child::registerStandInChooser(); }
    // Runs after each test, so the next test finds no window still open.
    void cleanup() { forms::Registry::instance().closeAll(); }

    void tweeSprongen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QList<int>>("trekking");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("naTien");
        QTest::addColumn<QString>("einde");
        QTest::addColumn<int>("beginKraal");
        QTest::addColumn<int>("eindKraal");
        QTest::addColumn<QString>("cijfer0");
        QTest::addColumn<QString>("cijfer20");

        // Draws 7, 8, 4, 4 give the exercise 789 + 4, because the drawn units 4 and 4 are
        // corrected to 9 and 4. The bird starts on bead 9, bead 0 reads 780 and bead 20 reads 800,
        // and the jumps are 1 and 3, ending on bead 13.
        QTest::newRow("789 + 4") << "frmbrugdraad2" << QList<int>{7, 8, 4, 4} << "789 + 4 = 789 + + ="
                                 << "789 + 4 = 789 + 1 + ="
                                 << "789 + 4 = 789 + 1 + 3 = 793" << 9 << 13 << "780"
                                 << "800";
        // Drawn units 2 and 9 stay as they are: 112 sits on bead 2 between 110 and 130, a jump of
        // 8 reaches 120 and a jump of 1 ends on bead 11.
        QTest::newRow("112 + 9") << "frmbrugdraad2" << QList<int>{1, 1, 2, 9} << "112 + 9 = 112 + + ="
                                 << "112 + 9 = 112 + 8 + ="
                                 << "112 + 9 = 112 + 8 + 1 = 121" << 2 << 11 << "110"
                                 << "130";
        // The two-digit window draws only the tens and the two units, so three values are
        // scripted.
        QTest::newRow("89 + 4") << "frmbrugdraad2b" << QList<int>{8, 4, 4} << "89 + 4 = 89 + + ="
                                << "89 + 4 = 89 + 1 + ="
                                << "89 + 4 = 89 + 1 + 3 = 93" << 9 << 13 << "80"
                                << "100";
        // When taking away, the start sits above the ten: 793 is on bead 13 because bead 0 reads
        // 780, a jump of 3 reaches 790 and a jump of 1 ends on bead 9, which is 789.
        QTest::newRow("793 - 4") << "frmbrugdraad2min" << QList<int>{7, 8, 4, 4} << "793 - 4 = 793 - - ="
                                 << "793 - 4 = 793 - 3 - ="
                                 << "793 - 4 = 793 - 3 - 1 = 789" << 13 << 9 << "780"
                                 << "800";
        QTest::newRow("898 - 9") << "frmbrugdraad2min" << QList<int>{8, 8, 9, 9} << "898 - 9 = 898 - - ="
                                 << "898 - 9 = 898 - 8 - ="
                                 << "898 - 9 = 898 - 8 - 1 = 889" << 18 << 9 << "880"
                                 << "900";
        QTest::newRow("93 - 4") << "frmbrugdraad2minb" << QList<int>{8, 4, 4} << "93 - 4 = 93 - - ="
                                << "93 - 4 = 93 - 3 - ="
                                << "93 - 4 = 93 - 3 - 1 = 89" << 13 << 9 << "80"
                                << "100";
        // The window up to 20 draws only the units, so two values are scripted and bead 0 reads
        // plain 0.
        QTest::newRow("13 - 4") << "frmbrugdraadmin" << QList<int>{4, 4} << "13 - 4 = 13 - - ="
                                << "13 - 4 = 13 - 3 - ="
                                << "13 - 4 = 13 - 3 - 1 = 9" << 13 << 9 << "0"
                                << "20";
        QTest::newRow("18 - 9") << "frmbrugdraadmin" << QList<int>{9, 9} << "18 - 9 = 18 - - ="
                                << "18 - 9 = 18 - 8 - ="
                                << "18 - 9 = 18 - 8 - 1 = 9" << 18 << 9 << "0"
                                << "20";
    }
    // Follows one exercise through its three steps and checks, after each step, the sum row, the
    // birds, the green beads, the labels under the beads, the split labels, the lines, the dots
    // and the buttons.
    void tweeSprongen()
    {
        QFETCH(QString, naam);
        QFETCH(QList<int>, trekking);
        QFETCH(QString, begin);
        QFETCH(QString, naTien);
        QFETCH(QString, einde);
        QFETCH(int, beginKraal);
        QFETCH(int, eindKraal);
        QFETCH(QString, cijfer0);
        QFETCH(QString, cijfer20);
        ScriptedRandom random;
        script(random, trekking);
        forms::Form& w = child::open(naam);

        child::click(knop(w, "cmdstart"));
        // Start seeds the generator once and uses up every scripted draw.
        QCOMPARE(random.seeds(), 1);
        QVERIFY(random.empty());
        QCOMPARE(somTekst(w), begin);
        QCOMPARE(vogels(w), QList<int>{beginKraal});
        QCOMPARE(groeneKralen(w), QList<int>{beginKraal});
        // The first term of the sum is the number printed under the bead where the bird starts.
        QCOMPARE(onderKraal(w, beginKraal).caption(), tekst(w, "lblmult1"));
        QCOMPARE(onderKraal(w, 0).caption(), cijfer0);
        QCOMPARE(onderKraal(w, 20).caption(), cijfer20);
        // After start the child can only jump to the ten.
        QCOMPARE(zichtbareKnoppen(w), QStringList{"cmdnaar10"});
        QVERIFY(!zichtbaar(w, "lnetot10") && !zichtbaar(w, "lneverder10"));
        QCOMPARE(zichtbareStippen(w), 0);

        child::click(knop(w, "cmdnaar10"));
        QCOMPARE(somTekst(w), naTien);
        QCOMPARE(vogels(w), QList<int>{10});
        // min and max order the pair for both directions: beads 9 and 10 for 789 + 4, beads 10 and
        // 13 for 793 - 4.
        QCOMPARE(groeneKralen(w), (QList<int>{std::min(beginKraal, 10), std::max(beginKraal, 10)}));
        // The first jump is shown both on the board and in the sum row.
        QCOMPARE(tekst(w, "lbltot10b"), tekst(w, "lblgetal2b"));
        QVERIFY(zichtbaar(w, "lbltot10b") && zichtbaar(w, "lnetot10"));
        QVERIFY(zichtbaar(w, "lblverder10b") && zichtbaar(w, "lneverder10"));
        // The label for the second jump and its line already show, but the label stays empty until
        // that jump is made.
        QCOMPARE(tekst(w, "lblverder10b"), QString());
        QCOMPARE(zichtbareStippen(w), 2);
        QCOMPARE(zichtbareKnoppen(w), QStringList{"cmdverder"});

        child::click(knop(w, "cmdverder"));
        QCOMPARE(somTekst(w), einde);
        QCOMPARE(vogels(w), QList<int>{eindKraal});
        // Sorted because taking away ends below the start: 13, 10 and 9 become 9, 10 and 13.
        QList<int> groen{beginKraal, 10, eindKraal};
        std::sort(groen.begin(), groen.end());
        QCOMPARE(groeneKralen(w), groen);
        QCOMPARE(onderKraal(w, eindKraal).caption(), tekst(w, "lbluitkomst"));
        QCOMPARE(tekst(w, "lblverder10b"), tekst(w, "lblgetal2c"));
        // The two jumps together make the second term: 1 + 3 = 4 for 789 + 4.
        QCOMPARE(tekst(w, "lbltot10b").toInt() + tekst(w, "lblverder10b").toInt(), tekst(w, "lblmult2").toInt());
        QCOMPARE(zichtbareStippen(w), 0);
        // A finished exercise offers stop or a new start.
        QCOMPARE(zichtbareKnoppen(w), (QStringList{"cmdstop2", "cmdstart"}));
    }

    // Whatever is drawn, the units are corrected so that the sum crosses exactly one ten.
    void elkeTrekkingOverEenTiental_data()
    {
        // Each row is one drawn pair of units, with the units the exercise ends up using.
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("eNa");
        QTest::addColumn<int>("dNa");
        // Rows: e as drawn; columns: d as drawn 1 … 9; cells: e and d of the exercise.
        const int tabel[9][9][2] = {
            {{7, 9}, {7, 9}, {7, 8}, {7, 7}, {7, 6}, {7, 6}, {7, 7}, {7, 8}, {7, 9}},
            {{8, 9}, {8, 8}, {8, 7}, {8, 6}, {8, 5}, {8, 6}, {8, 7}, {8, 8}, {2, 9}},
            {{5, 9}, {5, 9}, {5, 9}, {5, 9}, {5, 8}, {5, 6}, {5, 7}, {3, 8}, {3, 9}},
            {{9, 8}, {9, 7}, {9, 6}, {9, 4}, {9, 5}, {9, 6}, {4, 7}, {4, 8}, {4, 9}},
            {{5, 9}, {5, 9}, {5, 9}, {5, 9}, {5, 8}, {5, 6}, {5, 7}, {5, 8}, {5, 9}},
            {{6, 9}, {6, 9}, {6, 9}, {6, 8}, {6, 7}, {6, 6}, {6, 7}, {6, 8}, {6, 9}},
            {{7, 9}, {7, 9}, {7, 8}, {7, 7}, {7, 6}, {7, 6}, {7, 7}, {7, 8}, {7, 9}},
            {{8, 9}, {8, 8}, {8, 7}, {8, 6}, {8, 5}, {8, 6}, {8, 7}, {8, 8}, {8, 9}},
            {{9, 8}, {9, 7}, {9, 6}, {9, 4}, {9, 5}, {9, 6}, {9, 7}, {9, 8}, {9, 9}},
        };
        // 81 rows, one for each pair of drawn units; the cell for e 4 and d 4 is 9 and 4, the pair
        // seen in 789 + 4.
        for (int e = 1; e <= 9; ++e)
            for (int d = 1; d <= 9; ++d)
                QTest::addRow("e %d, d %d", e, d) << e << d << tabel[e - 1][d - 1][0] << tabel[e - 1][d - 1][1];
    }
    void elkeTrekkingOverEenTiental()
    {
        QFETCH(int, e);
        QFETCH(int, d);
        QFETCH(int, eNa);
        QFETCH(int, dNa);
        ScriptedRandom random;
        // The tens digit is fixed at 3 and drawn out of 1 … 8, so every exercise lies between 30
        // and 50.
        script(random, {3, e, d});
        forms::Form& w = child::open("frmbrugdraad2b");
        child::click(knop(w, "cmdstart"));
        // With e 1 and d 1 the corrected units are 7 and 9, so the sum reads 37 + 9.
        QCOMPARE(tekst(w, "lblmult1"), QString::number(30 + eNa));
        QCOMPARE(tekst(w, "lblmult2"), QString::number(dNa));
        QCOMPARE(groeneKralen(w), QList<int>{eNa});
        child::click(knop(w, "cmdnaar10"));
        child::click(knop(w, "cmdverder"));
        QCOMPARE(tekst(w, "lbluitkomst"), QString::number(30 + eNa + dNa));
        // The corrected units sum to between 11 and 19, so the result crosses exactly one ten: 37
        // + 9 = 46.
        QVERIFY(eNa + dNa > 10 && eNa + dNa < 20);
    }

    void eenNieuweOefeningWistDeVorige()
    {
        ScriptedRandom random;
        // Two exercises are queued; the second start takes the draws 2, 3, 6, 5, whose units 6 and
        // 5 become 6 and 7.
        script(random, {7, 8, 4, 4});
        script(random, {2, 3, 6, 5});
        forms::Form& w = child::open("frmbrugdraad2");
        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdnaar10"));
        child::click(knop(w, "cmdverder"));

        child::click(knop(w, "cmdstart"));
        // The second start replaces the finished first exercise with 236 + 7, the bird back on
        // bead 6 and bead 0 reading 230.
        QCOMPARE(somTekst(w), QString("236 + 7 = 236 + + ="));
        QCOMPARE(vogels(w), QList<int>{6});
        QCOMPARE(groeneKralen(w), QList<int>{6});
        QCOMPARE(onderKraal(w, 0).caption(), QString("230"));
        // The jump lines and both jump labels from the first exercise are cleared as well.
        QVERIFY(!zichtbaar(w, "lnetot10") && !zichtbaar(w, "lneverder10"));
        QCOMPARE(tekst(w, "lbltot10b"), QString());
        QCOMPARE(tekst(w, "lblverder10b"), QString());
        QCOMPARE(zichtbareKnoppen(w), QStringList{"cmdnaar10"});
    }

    void stopEnWeerOpenen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QList<int>>("trekking");
        QTest::addColumn<bool>("centreertOpnieuw");
        QTest::addColumn<QString>("cijfer0");
        QTest::newRow("frmbrugdraad2") << "frmbrugdraad2" << QList<int>{7, 8, 4, 4} << true << "780";
        QTest::newRow("frmbrugdraad2b") << "frmbrugdraad2b" << QList<int>{8, 4, 4} << true << "80";
        QTest::newRow("frmbrugdraad2min") << "frmbrugdraad2min" << QList<int>{3, 2, 5, 7} << true << "320";
        QTest::newRow("frmbrugdraad2minb") << "frmbrugdraad2minb" << QList<int>{5, 6, 6} << true << "50";
        QTest::newRow("frmbrugdraadmin") << "frmbrugdraadmin" << QList<int>{6, 6} << false << "0";
    }
    void stopEnWeerOpenen()
    {
        QFETCH(QString, naam);
        QFETCH(QList<int>, trekking);
        QFETCH(bool, centreertOpnieuw);
        QFETCH(QString, cijfer0);
        ScriptedRandom random;
        script(random, trekking);
        forms::Form& w = child::open(naam);
        // The position from the first opening, used to tell whether reopening moves the window
        // back.
        const double left = w.Left();
        const double top = w.Top();

        // The first showing offers start only: one exercise is done before the child can leave.
        QCOMPARE(zichtbareKnoppen(w), QStringList{"cmdstart"});
        QCOMPARE(somTekst(w), QString());
        QCOMPARE(vogels(w), QList<int>{});
        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdnaar10"));
        child::click(knop(w, "cmdverder"));
        // Moved to a corner so that the reopened position shows whether the window recenters.
        w.Move(0, 0);

        // Stop hides the window, shows the chooser and empties the board.
        child::click(knop(w, "cmdstop2"));
        QVERIFY(!w.Visible());
        QVERIFY(forms::Registry::instance().form("frmkiesbasis").Visible());
        QCOMPARE(somTekst(w), QString());
        QCOMPARE(vogels(w), QList<int>{});
        QCOMPARE(groeneKralen(w), QList<int>{});
        QVERIFY(!zichtbaar(w, "lnetot10") && !zichtbaar(w, "lneverder10"));
        QCOMPARE(tekst(w, "lbltot10b"), QString());
        QCOMPARE(tekst(w, "lblverder10b"), QString());

        // The chooser is hidden again before the window is reopened through child::open.
        forms::Registry::instance().form("frmkiesbasis").Hide();
        child::open(naam);
        // Most windows return to where they first opened; the window up to 20 stays where the
        // child left it.
        QCOMPARE(w.Left(), centreertOpnieuw ? left : 0.0);
        QCOMPARE(w.Top(), centreertOpnieuw ? top : 0.0);
        // From the second showing on, stop is offered next to start.
        QCOMPARE(zichtbareKnoppen(w), (QStringList{"cmdstop2", "cmdstart"}));
        QCOMPARE(somTekst(w), QString());
        QCOMPARE(vogels(w), QList<int>{});
        // The numbers under the beads keep the tens of the last exercise: draws 3 and 2 leave bead
        // 0 reading 320.
        QCOMPARE(onderKraal(w, 0).caption(), cijfer0);
    }

    // Coming back from another program leaves the board as it was; moving between the program's own
    // windows clears it in the windows that clear on Activate.
    void terugNaarHetVenster_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QList<int>>("trekking");
        QTest::addColumn<bool>("wistBijActiveren");
        QTest::newRow("frmbrugdraad2") << "frmbrugdraad2" << QList<int>{7, 8, 4, 4} << true;
        QTest::newRow("frmbrugdraad2minb") << "frmbrugdraad2minb" << QList<int>{8, 4, 4} << true;
        QTest::newRow("frmbrugdraadmin") << "frmbrugdraadmin" << QList<int>{4, 4} << false;
    }
    void terugNaarHetVenster()
    {
        QFETCH(QString, naam);
        QFETCH(QList<int>, trekking);
        QFETCH(bool, wistBijActiveren);
        ScriptedRandom random;
        script(random, trekking);
        forms::Form& w = child::open(naam);
        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdnaar10"));
        // The row after the first jump, to compare with after each activation.
        const QString som = somTekst(w);

        // Activating while this is the only window open leaves the sum row and the bird on bead
        // 10.
        QEvent activeer(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activeer);
        QCOMPARE(somTekst(w), som);
        QCOMPARE(vogels(w), QList<int>{10});

        // With the chooser open, activating the bead window again clears its row and bird in the
        // windows marked true.
        forms::Form& ander = child::open("frmkiesbasis");
        QApplication::sendEvent(&w, &activeer);
        // The bead window is the active one while the chooser stays visible.
        QCOMPARE(forms::Form::active(), &w);
        QVERIFY(ander.Visible());
        QCOMPARE(somTekst(w), wistBijActiveren ? QString() : som);
        QCOMPARE(vogels(w), wistBijActiveren ? QList<int>{} : QList<int>{10});
        // The steps stay where they were: the child can finish the sum, on an empty row.
        QCOMPARE(zichtbareKnoppen(w), QStringList{"cmdverder"});
    }

    // In the window up to 20 the focus moves on to the button that comes next, so the child can work
    // the whole exercise with the space bar.
    void focusGaatMeeNaarDeVolgendeKnop()
    {
        ScriptedRandom random;
        // Two exercises are queued, the second for the start pressed by the space bar.
        script(random, {5, 7});
        script(random, {3, 8});
        forms::Form& w = child::open("frmbrugdraadmin");
        child::click(knop(w, "cmdstart"));
        // Start hands the focus to the first step, so the space bar presses that button next.
        QVERIFY(knop(w, "cmdnaar10").hasFocus());
        child::pressKey(w, Qt::Key_Space);
        QCOMPARE(vogels(w), QList<int>{10});
        QVERIFY(knop(w, "cmdverder").hasFocus());
        child::pressKey(w, Qt::Key_Space);
        // The second space press finishes the exercise, and the focus moves on to start.
        QCOMPARE(somTekst(w), QString("12 - 7 = 12 - 2 - 5 = 5"));
        QVERIFY(knop(w, "cmdstart").hasFocus());
        child::pressKey(w, Qt::Key_Space);
        // The third press starts the second exercise from the second queued draws.
        QCOMPARE(somTekst(w), QString("11 - 8 = 11 - - ="));
        QVERIFY(knop(w, "cmdnaar10").hasFocus());
    }

    void getallenTot20VeranderenNooit()
    {
        ScriptedRandom random;
        script(random, {9, 9});
        forms::Form& w = child::open("frmbrugdraadmin");
        // Reads the 21 numbers under the beads, 0 through 20, each from the label closest to its
        // bead.
        const auto leesCijfers = [&w] {
            QStringList cijfers;
            for (int i = 0; i <= 20; ++i)
                cijfers << onderKraal(w, i).caption();
            return cijfers;
        };
        QStringList nulTotTwintig;
        for (int i = 0; i <= 20; ++i)
            nulTotTwintig << QString::number(i);
        QCOMPARE(leesCijfers(), nulTotTwintig);
        // The three labels that name 0, 10 and 20 keep their fixed captions.
        QCOMPARE(lbl(w, "Label1").caption(), QString("0"));
        QCOMPARE(lbl(w, "Label2").caption(), QString("10"));
        QCOMPARE(lbl(w, "Label3").caption(), QString("20"));
        // This window has no lblcif(0) control.
        QVERIFY(!w.control("lblcif(0)"));
        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdnaar10"));
        child::click(knop(w, "cmdverder"));
        // A whole exercise with draws 9 and 9 leaves every number under the beads as it was.
        QCOMPARE(leesCijfers(), nulTotTwintig);
    }

    void ontwerp_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("aftrekken");
        QTest::addColumn<QStringList>("tips"); // start, both steps, stop, logo
        // The tooltip this suite expects on the logo of the windows that have one.
        const QString logo = common::logoTip;
        QTest::newRow("frmbrugdraad2") << "frmbrugdraad2"
                                       << "Over het volgende tiental met +" << false
                                       << QStringList{"start", "plus", "plus", "stop !", logo};
        QTest::newRow("frmbrugdraad2b") << "frmbrugdraad2b"
                                        << "Over het volgende tiental" << false
                                        << QStringList{"", "", "", "stop !", ""};
        QTest::newRow("frmbrugdraad2min")
            << "frmbrugdraad2min"
            << "Over het vorige tiental met min" << true << QStringList{"start", "min", "min", "stop !", logo};
        QTest::newRow("frmbrugdraad2minb")
            << "frmbrugdraad2minb"
            << "Over het volgende tiental met min" << true << QStringList{"", "", "", "stop !", ""};
        QTest::newRow("frmbrugdraadmin") << "frmbrugdraadmin"
                                         << "Over het tiental met min" << true
                                         << QStringList{"", "", "", "stop !", logo};
    }
    void ontwerp()
    {
        QFETCH(QString, naam);
        QFETCH(QString, titel);
        QFETCH(bool, aftrekken);
        QFETCH(QStringList, tips);
        forms::Form& w = child::open(naam);
        QCOMPARE(w.caption(), titel);
        QCOMPARE(w.backColor(), common::kleur::wit);
        QStringList getoond;
        // Reads the tooltip of each button and of Image2 in the same order as the tips column.
        for (const char* knopnaam : {"cmdstart", "cmdnaar10", "cmdverder", "cmdstop2", "Image2"})
            getoond << child::find(w, knopnaam).toolTipText();
        QCOMPARE(getoond, tips);

        // The steps are used in the direction the bird flies: from right to left when taking away.
        const QString richting = aftrekken ? "min" : "plus";
        // Both steps use the same picture role, named after the direction of the sum.
        QCOMPARE(knop(w, "cmdnaar10").pictureRole(), "stapknop" + richting);
        QCOMPARE(knop(w, "cmdverder").pictureRole(), "stapknop" + richting);
        QCOMPARE(knop(w, "cmdnaar10").caption(), QString());
        // The first step lies to the right of the second exactly in the windows that take away.
        QCOMPARE(knop(w, "cmdnaar10").left() > knop(w, "cmdverder").left(), aftrekken);
        // The bird image at index 7 carries the picture for the direction of the sum.
        QCOMPARE(child::find<forms::Image>(w, "imghum(7)").pictureRole(), "figuur" + richting);
        // All three sign labels show the sign of the exercise.
        for (const char* teken : {"lblplus", "lblplus2", "lblplus3"})
            QCOMPARE(tekst(w, teken), aftrekken ? QString("-") : QString("+"));
    }

    // The bird sits behind the string, its bead, the numbers and the bars; the red dots lie on the labels
    // of the rest, and the legs of the split start on the sum row.
    void watVoorLigt()
    {
        forms::Form& w = child::open("frmbrugdraad2min");
        const forms::Control& vogel = child::find(w, "imghum(10)");
        // QVERIFY2 names the control that fails to lie in front of the bird.
        for (const char* voor_ : {"Shpdraad(10)", "Line1", "lblcif(10)", "Shape2"})
            QVERIFY2(voor(child::find(w, voor_), vogel), voor_);
        // The bead lies in front of the string line.
        QVERIFY(voor(child::find(w, "Shpdraad(4)"), child::find(w, "Line1")));
        QVERIFY(voor(child::find(w, "shpstip(1)"), child::find(w, "lblgetal2c")));
        QVERIFY(voor(child::find(w, "shpstip(2)"), child::find(w, "lblverder10b")));
        QVERIFY(voor(child::find(w, "lnetot10"), child::find(w, "lblplus")));
        QVERIFY(voor(child::find(w, "lneverder10"), child::find(w, "lblmult2")));
        // Shape2 lies in front of Shape4.
        QVERIFY(voor(child::find(w, "Shape2"), child::find(w, "Shape4")));
    }

    void kiesbordOpentDeKralen_data()
    {
        QTest::addColumn<QString>("knopnaam");
        QTest::addColumn<QString>("naam");
        QTest::newRow("plus") << "cmdbrugplus"
                              << "frmbrugdraad2";
        QTest::newRow("min") << "cmdbrugmin"
                             << "frmbrugdraad2min";
    }
    void kiesbordOpentDeKralen()
    {
        QFETCH(QString, knopnaam);
        QFETCH(QString, naam);
        app::registerWindows();
        forms::Form& kiesbord = child::open("frmkiesbasis");
        // The choice hides the chooser and shows the bead window, which at its first showing
        // offers only start.
        child::click(knop(kiesbord, knopnaam));
        QVERIFY(!kiesbord.Visible());
        forms::Form& w = forms::Registry::instance().form(naam);
        QVERIFY(w.Visible());
        QCOMPARE(zichtbareKnoppen(w), QStringList{"cmdstart"});
    }

    void optellenSchets_data()
    {
        QTest::addColumn<int>("keuze");
        QTest::newRow("eerste keuze") << 0;
        QTest::newRow("tweede keuze") << 1;
        QTest::newRow("derde keuze") << 2;
    }
    void optellenSchets()
    {
        QFETCH(int, keuze);
        // The sketch window, opened fresh in each row.
        forms::Form& w = child::open("frmoptel");
        QCOMPARE(w.caption(), QString("Optellen"));
        // Reads the five cells of the sum row, lblreken(0) through lblreken(4).
        const auto rij = [&w] {
            QStringList cellen;
            for (int k = 0; k <= 4; ++k)
                cellen << tekst(w, QStringLiteral("lblreken(%1)").arg(k));
            return cellen;
        };
        // Lists which of the four start buttons, the further button and stop are hidden.
        const auto verborgen = [&w] {
            QStringList namen;
            for (const char* naam :
                 {"cmdstart(0)", "cmdstart(1)", "cmdstart(2)", "cmdstart(3)", "cmdnverder", "cmdstop"})
                if (!zichtbaar(w, naam))
                    namen << naam;
            return namen;
        };
        QCOMPARE(rij(), (QStringList{"", "", "", "", ""}));
        for (int i = 0; i <= 2; ++i)
            QCOMPARE(knop(w, QStringLiteral("cmdkeuze(%1)").arg(i)).caption(), QString("TE + TE"));
        // At first all six are hidden and only the three choices, each captioned TE + TE, can be
        // clicked.
        QCOMPARE(verborgen().size(), 6);

        child::click(knop(w, QStringLiteral("cmdkeuze(%1)").arg(keuze)));
        // Any of the three choices shows the first start button and nothing else.
        QCOMPARE(verborgen(), (QStringList{"cmdstart(1)", "cmdstart(2)", "cmdstart(3)", "cmdnverder", "cmdstop"}));
        child::click(knop(w, "cmdstart(0)"));
        // Start writes the plus and equals signs but no numbers.
        QCOMPARE(rij(), (QStringList{"", "+", "", "=", ""}));
        child::click(knop(w, "cmdstart(0)"));
        // Starting again and picking another choice leaves the row as it was; 2 - keuze gives
        // choice 2, 1 or 0.
        child::click(knop(w, QStringLiteral("cmdkeuze(%1)").arg(2 - keuze)));
        QCOMPARE(rij(), (QStringList{"", "+", "", "=", ""}));
        // After this sequence one of the six is shown.
        QCOMPARE(verborgen().size(), 5);

        // The sketch has no way back; closing it from outside neither hides nor destroys it.
        QVERIFY(!w.close());
        QVERIFY(w.Visible());
        // The registry still holds the same window object.
        QCOMPARE(forms::Registry::instance().existing("frmoptel"), &w);
        QCOMPARE(rij(), (QStringList{"", "+", "", "=", ""}));
    }
};

// Creates the application and runs every private slot of the test class in order.
QTEST_MAIN(TestBrugdraad)
#include "tst_brugdraad.moc"
