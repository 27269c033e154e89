// Continuing three number sequences: the replaced centres, the nine boxes judged with their row's
// colours, the score out of 9 with flowers, butterflies and evaluation, the step hints, new and stop.
#include "app/windows.h"
#include "forms/registry.h"
#include "reekstest.h"
#include "scriptedrandom.h"

#include <QFontMetricsF>
#include <QTest>

using namespace forms;
using namespace reekstest;
using R = ScriptedRandom;

namespace {

// Window name passed to child::open by every test here.
const QString naam = QStringLiteral("frmgetalreeks");
// Control-array names of the three rows of seven cells, indexed by row 0, 1, 2.
const char* rijNamen[3] = {"lblgetalrij", "lblreeks2", "lblreeks3"};

// Cell k (0 … 6) of row r (0 … 2), so cel(f, 2, 6) is the last cell of the third row.
Label& cel(const Form& f, int r, int k)
{
    return lbl(f, element(rijNamen[r], k));
}

QStringList rij(const Form& f, int r)
{
    QStringList getallen;
    for (int k = 0; k < 7; ++k)
        getallen << cel(f, r, k).caption();
    return getallen;
}

// Seven numbers a row should show, with the centre in the middle and three steps either side:
// midden 100, stap 5 gives 85, 90, 95, 100, 105, 110, 115.
QStringList reeksRond(int midden, int stap)
{
    QStringList getallen;
    for (int k = -3; k <= 3; ++k)
        getallen << QString::number(midden + k * stap);
    return getallen;
}

// The draws of one START: the three centres (1 … 999), then the steps of rows 1 (1 … 7), 2 (1 … 6)
// and 3 (1 … 8).
void trek(R& script, std::array<int, 3> midden, std::array<int, 3> stap)
{
    // Exactly six draws per START; tests that end with script.empty() rely on that count.
    script.then({R::draw(midden[0], 999), R::draw(midden[1], 999), R::draw(midden[2], 999), R::draw(stap[0], 7),
                 R::draw(stap[1], 6), R::draw(stap[2], 8)});
}

// Centres 100, 500, 900 with steps 5, 3, 8: the boxes ask 85, 90, 105 | 497, 506, 509 | 876, 892, 908.
const QStringList juisteAntwoorden = {"85", "90", "105", "497", "506", "509", "876", "892", "908"};

// Shared set-up: with these draws row 1 shows 85 … 115, row 2 491 … 509 and row 3 876 … 924, which
// is where juisteAntwoorden comes from.
Form& begin(R& script)
{
    trek(script, {100, 500, 900}, {5, 3, 8});
    Form& f = child::open(naam);
    child::click(knop(f, "cmdstart"));
    return f;
}

// Which of the three step hints are shown.
QList<int> hints(const Form& f)
{
    // Collects 1-based row numbers, so {1, 3} means lblinfo1 and lblinfo3 are visible.
    QList<int> wie;
    for (int r = 1; r <= 3; ++r)
        if (lbl(f, QStringLiteral("lblinfo%1").arg(r)).visible())
            wie << r;
    return wie;
}

} // namespace

class TestGetalreeks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        app::registerWindows();
        child::registerStandInChooser();
    }
    // QtTest calls this after every test function, so no test starts with a window another test
    // left open.
    void cleanup() { Registry::instance().closeAll(); }

    void eersteAanblik()
    {
        Form& f = child::open(naam);
        QCOMPARE(f.caption(),
                 QString("Getallenreeksen verder zetten, zoek eerst hoe ver 2 getallen van elkaar af liggen"));
        QCOMPARE(knoppen(f), QStringList({"cmdstart", "cmdstop"}));
        for (int b = 0; b < 9; ++b) {
            QCOMPARE(vak(f, b).text(), QString("?"));
            // nieuwEnStop expects this same "?" on 0x383872 after NIEUW.
            QCOMPARE(vak(f, b).backColor(), 0x383872u);
        }
        // lblteller stays blank until START sets it to 0, while Label1 already reads 9.
        QCOMPARE(lbl(f, "lblteller").caption(), QString());
        QCOMPARE(lbl(f, "Label1").caption(), QString("9"));
        QCOMPARE(zichtbaar(f, "imgbloem", 0, 8), QList<int>());
    }

    void reeksenEnVervangenMiddens_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("getrokken");
        QTest::addColumn<int>("midden");
        // The rows pin row 1's edges: 20 and 979 are replaced, 21 and 978 kept. Each row has its
        // own replacement, so 20 gives 777 in row 1 but 883 in row 2.
        QTest::newRow("row 1: 20 becomes 777") << 0 << 20 << 777;
        QTest::newRow("row 1: 21 stays") << 0 << 21 << 21;
        QTest::newRow("row 1: 978 stays") << 0 << 978 << 978;
        QTest::newRow("row 1: 979 becomes 832") << 0 << 979 << 832;
        QTest::newRow("row 2: 20 becomes 883") << 1 << 20 << 883;
        QTest::newRow("row 2: 979 becomes 655") << 1 << 979 << 655;
        QTest::newRow("row 3: 1 becomes 849") << 2 << 1 << 849;
        QTest::newRow("row 3: 999 becomes 729") << 2 << 999 << 729;
    }
    void reeksenEnVervangenMiddens()
    {
        QFETCH(int, r);
        QFETCH(int, getrokken);
        QFETCH(int, midden);
        // Only row r gets the drawn centre; the others keep 500, so any change shows in row r
        // alone.
        std::array<int, 3> middens{500, 500, 500};
        middens[std::size_t(r)] = getrokken;
        R script;
        trek(script, middens, {2, 3, 4});
        Form& f = child::open(naam);
        child::click(knop(f, "cmdstart"));
        const int stappen[3] = {2, 3, 4};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rij(f, i), reeksRond(i == r ? midden : 500, stappen[i]));
        // An empty script proves the out-of-range centre was replaced, not redrawn.
        QVERIFY(script.empty());
    }

    void gemengdeAntwoorden()
    {
        R script;
        Form& f = begin(script);
        QCOMPARE(knoppen(f), QStringList({"cmdcontrole"}));
        QVERIFY(vak(f, 0).hasFocus());
        QCOMPARE(lbl(f, "lblteller").caption(), QString("0"));
        // Against 85, 90, 105 | 497, 506, 509 | 876, 892, 908: "090" and " 908" are right by
        // value; "104", "99999", the empty and the "abc" box are wrong.
        vulIn(f, {"85", "090", "104", "497", "", "abc", "876", "99999", " 908"});
        child::click(knop(f, "cmdcontrole"));

        QList<QString> teksten;
        for (int b = 0; b < 9; ++b)
            teksten << vak(f, b).text();
        // Only the empty and "abc" boxes are rewritten, to "0"; the rest keep their typed text.
        QCOMPARE(teksten, QList<QString>({"85", "090", "104", "497", "0", "0", "876", "99999", " 908"}));
        // A right box takes its row's colour (0x2E6103, 0x348323, 0x606C33 for rows 1, 2, 3);
        // every wrong box gets 0x6F36D6.
        QCOMPARE(vakKleuren(f, 0, 8), QList<quint32>({0x2E6103, 0x2E6103, 0x6F36D6, 0x348323, 0x6F36D6, 0x6F36D6,
                                                      0x606C33, 0x6F36D6, 0x606C33}));
        QCOMPARE(vak(f, 4).foreColor(), 0x0FFFFFu);
        // Five of nine right: 85, 090, 497, 876 and " 908".
        uitslag(f, 9, 5, "dat gaat al aardig");
    }

    void schaalUitNegen_data() { oordelen_data(9); }
    void schaalUitNegen() { schaal(begin, juisteAntwoorden); }

    // An empty box counts as 0, right only where the row reaches 0; row 3 can reach -3 and 1002.
    void randenVanDeRijen_data()
    {
        QTest::addColumn<int>("midden1");
        QTest::addColumn<int>("stap1");
        QTest::addColumn<int>("midden3");
        QTest::addColumn<int>("stap3");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("daarna");
        QTest::addColumn<quint32>("kleur");
        // Centre 21, step 7 makes row 1 read 0, 7, … 42, and box 0 asks cell 0, so the blank
        // turned "0" is right; with centre 500, step 1 cell 0 is 497.
        QTest::newRow("row 1 reaches 0: empty is right") << 21 << 7 << 500 << 1 << 0 << ""
                                                         << "0" << 0x2E6103u;
        QTest::newRow("elsewhere empty is wrong") << 500 << 1 << 500 << 1 << 0 << ""
                                                  << "0" << 0x6F36D6u;
        // Centre 21, step 8 makes row 3 read -3, 5, … 45, and box 6 asks cell 0. Centre 978 gives
        // 954 … 1002, and box 8 asks cell 4, 986.
        QTest::newRow("row 3 reaches -3") << 500 << 1 << 21 << 8 << 6 << "-3"
                                          << "-3" << 0x606C33u;
        QTest::newRow("-3 without its sign") << 500 << 1 << 21 << 8 << 6 << "3"
                                             << "3" << 0x6F36D6u;
        QTest::newRow("row 3 reaches 1002") << 500 << 1 << 978 << 8 << 8 << "986"
                                            << "986" << 0x606C33u;
    }
    void randenVanDeRijen()
    {
        QFETCH(int, midden1);
        QFETCH(int, stap1);
        QFETCH(int, midden3);
        QFETCH(int, stap3);
        QFETCH(int, b);
        QFETCH(QString, getypt);
        QFETCH(QString, daarna);
        QFETCH(quint32, kleur);
        R script;
        trek(script, {midden1, 500, midden3}, {stap1, 1, stap3});
        Form& f = child::open(naam);
        child::click(knop(f, "cmdstart"));
        QCOMPARE(rij(f, 0), reeksRond(midden1, stap1));
        QCOMPARE(rij(f, 2), reeksRond(midden3, stap3));
        vulIn(f, b, getypt);
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(vak(f, b).text(), daarna);
        QCOMPARE(vak(f, b).backColor(), kleur);
    }

    // A four-digit number still fits its cell whole; the next sequence writes at the cell's own size.
    void vierCijfersPassen()
    {
        R script;
        // Two STARTs are queued: the first puts 1002 in row 3's last cell, the second gives all
        // rows 497 … 503.
        trek(script, {500, 500, 978}, {1, 1, 8});
        trek(script, {500, 500, 500}, {1, 1, 1});
        Form& f = child::open(naam);
        child::click(knop(f, "cmdstart"));
        Label& laatste = cel(f, 2, 6);
        QCOMPARE(laatste.caption(), QString("1002"));
        // 1002 must fit the cell's contents width at the font it is drawn with, and that font may
        // shrink but not below size 14.
        const QFontMetricsF maat(laatste.widget()->font());
        QVERIFY(maat.horizontalAdvance("1002") <= laatste.widget()->contentsRect().width());
        QVERIFY(laatste.fontSize() >= 14);
        // The neighbouring cell keeps 20.25, so only the cell holding 1002 is made smaller.
        QCOMPARE(cel(f, 2, 5).fontSize(), 20.25);

        child::click(knop(f, "cmdcontrole"));
        child::click(knop(f, "cmdnieuw"));
        child::click(knop(f, "cmdstart"));
        QCOMPARE(laatste.caption(), QString("503"));
        // After the second START the reduced size does not carry over.
        QCOMPARE(laatste.fontSize(), 20.25);
    }

    // The boxes lie over the cells that hold their answers and hide them.
    void vakkenBedekkenHunCel()
    {
        R script;
        Form& f = begin(script);
        // Box b's row and cell: box 0 lies on row 1 cell 0, box 5 on row 2 cell 6, box 8 on row 3
        // cell 4.
        const int rijVan[9] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
        const int celVan[9] = {0, 1, 4, 2, 5, 6, 0, 2, 4};
        for (int b = 0; b < 9; ++b) {
            Label& onder = cel(f, rijVan[b], celVan[b]);
            QCOMPARE(onder.caption(), juisteAntwoorden[b]);
            QCOMPARE(onder.place(), vak(f, b).place());
            // controlAt finds the box at the cell's centre, so the box lies in front of the cell.
            QCOMPARE(f.controlAt(child::centreOf(onder)), &vak(f, b));
        }
    }

    void stapHints()
    {
        Form& f = child::open(naam);
        // Before any exercise the arrow shows step 0.
        child::click(knop(f, "cmdpijl2"));
        QVERIFY(lbl(f, "lblinfo2").visible());
        QCOMPARE(lbl(f, "lblinfo2").caption(), QString("0"));
        QVERIFY(vak(f, 3).hasFocus());

        // START empties the boxes that held "?": that change takes the hint away.
        R script;
        trek(script, {100, 500, 900}, {5, 3, 8});
        child::click(knop(f, "cmdstart"));
        QVERIFY(!lbl(f, "lblinfo2").visible());

        child::click(knop(f, "cmdpijl3"));
        child::click(knop(f, "cmdpijl1"));
        // Hints of several rows show together, each with its row's step (5 and 8); focus follows
        // the last arrow pressed.
        QCOMPARE(hints(f), QList<int>({1, 3}));
        QCOMPARE(lbl(f, "lblinfo1").caption(), QString("5"));
        QCOMPARE(lbl(f, "lblinfo3").caption(), QString("8"));
        QVERIFY(vak(f, 0).hasFocus());
        child::type(vak(f, 0), "8");
        // Typing into one box hides every open hint, not only that row's.
        QCOMPARE(hints(f), QList<int>());

        // The arrows still work after the check; NIEUW writing "?" takes the hint away.
        child::click(knop(f, "cmdcontrole"));
        child::click(knop(f, "cmdpijl2"));
        QCOMPARE(lbl(f, "lblinfo2").caption(), QString("3"));
        QVERIFY(lbl(f, "lblinfo2").visible());
        child::click(knop(f, "cmdnieuw"));
        QVERIFY(!lbl(f, "lblinfo2").visible());
    }

    // A click empties a box in any state; after the check its verdict colour stays.
    void klikMaaktVakLeeg()
    {
        R script;
        Form& f = begin(script);
        vulIn(f, juisteAntwoorden);
        child::click(knop(f, "cmdcontrole"));
        child::click(vak(f, 2));
        QCOMPARE(vak(f, 2).text(), QString());
        // Box 2 was right in row 1, so it keeps 0x2E6103 though empty.
        QCOMPARE(vak(f, 2).backColor(), 0x2E6103u);
        // Emptying a box after the check does not lower the score.
        QCOMPARE(lbl(f, "lblteller").caption(), QString("9"));
    }

    void tabVolgorde()
    {
        R script;
        Form& f = begin(script);
        QVERIFY(vak(f, 0).hasFocus());
        // From box 0, the expected order is the boxes from reeks(1, 8), then the check and the
        // arrows of rows 3, 2, 1.
        tabDoor(f, reeks(1, 8), {"cmdcontrole", "cmdpijl3", "cmdpijl2", "cmdpijl1"});
    }

    void nieuwEnStop()
    {
        R script;
        Form& f = begin(script);
        vulIn(f, juisteAntwoorden);
        child::click(knop(f, "cmdcontrole"));
        child::click(knop(f, "cmdnieuw"));
        for (int b = 0; b < 9; ++b) {
            QCOMPARE(vak(f, b).text(), QString("?"));
            QCOMPARE(vak(f, b).backColor(), 0x383872u);
        }
        nogEens(f, 9);
        // NIEUW also empties all 21 cells of the three rows.
        for (int r = 0; r < 3; ++r)
            QCOMPARE(rij(f, r), QStringList(7, QString()));

        stoppen(f);

        // Shown again, the window is as it was left.
        child::open(naam);
        // These checks read through f from before stoppen: box 4 still shows NIEUW's "?" and the
        // counter 0, not the blank of a first opening.
        QCOMPARE(vak(f, 4).text(), QString("?"));
        QCOMPARE(lbl(f, "lblteller").caption(), QString("0"));
        QCOMPARE(knoppen(f), QStringList({"cmdstart", "cmdstop"}));
    }
};

QTEST_MAIN(TestGetalreeks)
#include "tst_getalreeks.moc"
