// Dealing blocks into groups: the dividend as blocks and digits, the deal into one group per unit of
// the divisor, the remainder left behind and the division written out.
#include "app/windows.h"
#include "child.h"
#include "forms/registry.h"
#include "lees.h"
#include "scriptedrandom.h"

#include <QTest>

using namespace forms;
using namespace lees;
using R = ScriptedRandom;

namespace {

// The division sentence the child sees: unlike lees::zin, a label whose frame is hidden is not read.
QString zin(const Form& f)
{
    // Captions are taken in this fixed order: dividend, sign, divisor, equals, quotient, the word
    // rest, remainder. A hidden label or an empty caption is skipped, so on the first visit only
    // the signs remain and the sentence is ": = rest".
    QStringList delen;
    for (const char* n : {"lbltot", "lbltekdeel", "lbltekdelers", "lbltekgelijk", "lblQ", "lbltekrest", "lblrest"})
        if (lbl(f, n).showing() && !lbl(f, n).caption().isEmpty())
            delen << lbl(f, n).caption();
    // Joined with single spaces, so the result is the empty string when no label qualifies, as
    // right after start.
    return delen.join(' ');
}

// The divisor, then the hundreds, tens and units digit of the dividend.
void deling(R& script, int d, int h, int t, int e)
{
    // The values go into the script in the order the window asks for them, each with 9 as the
    // second argument. A test that checks script.empty() afterwards shows that the window asked
    // for exactly these four.
    script.then({R::draw(d, 9), R::draw(h, 9), R::draw(t, 9), R::draw(e, 9)});
}

} // namespace

class TestCijferdeel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        app::registerWindows();
        child::registerStandInChooser();
    }
    // Runs after each test, so the next test opens the window on a fresh board rather than the one
    // the last test left.
    void cleanup() { Registry::instance().closeAll(); }

    void eersteKeer()
    {
        Form& f = child::open("frmcijferdeel");
        QCOMPARE(f.caption(), QString("kijk eens hoe je deelt, soms is er een rest."));
        // Before start all nine divisor frames 0 … 8 are in view, and none of the divisor buttons
        // is.
        QCOMPARE(gezien(f, "frmdeler", 0, 8), reeks(0, 8));
        QCOMPARE(zin(f), QString(": = rest"));
        QVERIFY(knop(f, "cmdstart").visible() && !knop(f, "cmdstop2").visible());
        QCOMPARE(gezien(f, "cmddeler", 0, 9), QList<int>{});
        QCOMPARE(child::find<TextBox>(f, "txtorde(1)").text(), QString("T"));
    }

    void delen_data()
    {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("e");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("honderd");
        QTest::addColumn<int>("staven");
        QTest::addColumn<int>("blokjes");
        QTest::addColumn<int>("rest");
        // 1 hundred cannot go to each of 3 groups: it comes back as tens.
        QTest::newRow("157 : 3") << 3 << 1 << 5 << 7 << "157 : 3 = 52 rest 1" << false << 5 << 2 << 1;
        // 4 hundreds give each of 4 groups one plate. The 1 ten cannot be shared and becomes 10
        // units, and 12 units give 3 each. So no bars are dealt and the quotient is 103.
        QTest::newRow("412 : 4") << 4 << 4 << 1 << 2 << "412 : 4 = 103 rest 0" << true << 0 << 3 << 0;
        // 9 hundreds give 1 each and leave 4, which become 40 tens. 49 tens give 9 each and leave
        // 4, which become 40 units. 49 units give 9 each and leave the remainder 4: 199 rest 4.
        QTest::newRow("999 : 5") << 5 << 9 << 9 << 9 << "999 : 5 = 199 rest 4" << true << 9 << 9 << 4;
    }
    void delen()
    {
        QFETCH(int, d);
        QFETCH(int, h);
        QFETCH(int, t);
        QFETCH(int, e);
        QFETCH(QString, sentence);
        QFETCH(bool, honderd);
        QFETCH(int, staven);
        QFETCH(int, blokjes);
        QFETCH(int, rest);
        R script;
        deling(script, d, h, t, e);
        Form& f = child::open("frmcijferdeel");
        child::click(knop(f, "cmdstart"));
        // One plate per hundred, counted from element 0: with h = 1 only img100H(0) shows. The
        // bars and cubes follow the same pattern.
        QCOMPARE(gezien(f, "img100H", 0, 9), reeks(0, h - 1));
        QCOMPARE(gezien(f, "img10T", 0, 9), reeks(0, t - 1));
        QCOMPARE(gezien(f, "img1E", 0, 9), reeks(0, e - 1));
        // Before the deal the quotient boxes hold the dividend's hundreds and units digits, not
        // the quotient.
        QCOMPARE(child::find<TextBox>(f, "txtquotient(0)").text(), QString::number(h));
        QCOMPARE(child::find<TextBox>(f, "txtquotient(2)").text(), QString::number(e));
        // There is one frame per unit of the divisor, 0 … d-1. The only divisor button shown is
        // the one numbered d, and it takes the focus.
        QCOMPARE(gezien(f, "frmdeler", 0, 8), reeks(0, d - 1));
        QCOMPARE(gezien(f, "cmddeler", 0, 9), QList<int>{d});
        QCOMPARE(knop(f, QStringLiteral("cmddeler(%1)").arg(d)).caption(), QString::number(d));
        QVERIFY(knop(f, QStringLiteral("cmddeler(%1)").arg(d)).hasFocus());
        QVERIFY(!knop(f, "cmdstart").visible());
        QCOMPARE(zin(f), QString());

        // The focus rests on cmddeler(d), so the space bar deals the blocks. opnieuwNaDeling deals
        // with a click on the same button instead.
        child::pressKey(f, Qt::Key_Space);
        QCOMPARE(zin(f), sentence);
        QCOMPARE(gezien(f, "img100H", 0, 9), QList<int>{});
        QCOMPARE(gezien(f, "img10T", 0, 9), QList<int>{});
        // Of the dividend only the remainder's cubes stay, from element 0: for 157 : 3 that is
        // img1E(0) alone.
        QCOMPARE(gezien(f, "img1E", 0, 9), reeks(0, rest - 1));
        QCOMPARE(lbl(f, "lblmemo(0)").caption(), QString("rest"));
        QCOMPARE(lbl(f, "lblmemo(1)").caption(), QString::number(rest));
        QVERIFY(lbl(f, "lblmemo(0)").showing() && lbl(f, "lblmemo(1)").showing());
        // Groups are numbered 1 … 9 while k runs from 0, so group k+1 is in view only for k < d.
        // For 157 : 3, groups 1 to 3 each hold six bar elements (element 0 plus slots 1 … 5) and
        // three cube elements, and groups 4 to 9 hold nothing. A count of zero shows no element 0
        // either.
        for (int k = 0; k <= 8; ++k) {
            const bool zichtbaar = k < d;
            const QString groep = QString::number(k + 1);
            QCOMPARE(child::find(f, QStringLiteral("img100deel(%1)").arg(k + 1)).showing(), zichtbaar && honderd);
            QCOMPARE(gezien(f, "img10T" + groep, 0, 9).size(), zichtbaar ? (staven ? staven + 1 : 0) : 0);
            QCOMPARE(gezien(f, "img1E" + groep, 0, 10).size(), zichtbaar ? (blokjes ? blokjes + 1 : 0) : 0);
            // Every result label 0 … 8 copies lblQ, for hidden groups as well.
            QCOMPARE(lbl(f, QStringLiteral("lbluitkomst(%1)").arg(k)).caption(), lbl(f, "lblQ").caption());
        }
        // The blocks fill the slots 1 … n of a group from the top (element 0 lies on element 1).
        if (staven)
            QCOMPARE(gezien(f, "img10T1", 1, 9), reeks(1, staven));
        QCOMPARE(gezien(f, "cmddeler", 0, 9), QList<int>{});
        QVERIFY(lbl(f, "lbldelertje").showing());
        QCOMPARE(lbl(f, "lbldelertje").caption(), QString::number(d));
        // After the deal start is offered again and takes the focus, with stop beside it.
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstart").hasFocus() && knop(f, "cmdstop2").visible());
        // No digit was drawn again: the four scripted values were exactly enough.
        QVERIFY(script.empty());
    }

    // Hundreds digits are drawn again until they are below twice the divisor.
    void honderdtalOnderTweemaalDeler()
    {
        // With divisor 2 a hundreds digit must be below 4. So 9 and then 4 are drawn again and 3
        // is kept. The tens and units 1 and 1 then give the dividend 311, and all six values are
        // used.
        R script{R::draw(2, 9), R::draw(9, 9), R::draw(4, 9), R::draw(3, 9), R::draw(1, 9), R::draw(1, 9)};
        Form& f = child::open("frmcijferdeel");
        child::click(knop(f, "cmdstart"));
        QCOMPARE(lbl(f, "lbltot").caption(), QString("311"));
        QVERIFY(script.empty());
    }

    // Start after a deal clears the board; the old divisor stays, covered by the new divisor button.
    void opnieuwNaDeling()
    {
        R script;
        // The script holds two divisions: 157 : 3 for the first start and 412 : 4 for the second.
        deling(script, 3, 1, 5, 7);
        deling(script, 4, 4, 1, 2);
        Form& f = child::open("frmcijferdeel");
        child::click(knop(f, "cmdstart"));
        // A click on the divisor button deals 157 : 3, as the space bar does in delen.
        child::click(knop(f, "cmddeler(3)"));
        child::click(knop(f, "cmdstart"));
        QCOMPARE(zin(f), QString());
        QVERIFY(!lbl(f, "lblmemo(0)").visible());
        QCOMPARE(gezien(f, "img10T1", 0, 9), QList<int>{});
        QCOMPARE(lbl(f, "lbluitkomst(0)").caption(), QString());
        QVERIFY(lbl(f, "lbldelertje").visible());
        // lbldelertje keeps its state from the first deal, but the control found at its centre is
        // the new button cmddeler(4), which lies in front of it.
        QCOMPARE(f.controlAt(child::centreOf(lbl(f, "lbldelertje"))), &child::find(f, "cmddeler(4)"));
        QVERIFY(knop(f, "cmdstop2").visible());
    }

    // Stop before the deal: the board is cleared and start is offered again on the next visit.
    void stopVoorDeDeling()
    {
        R script;
        // The third division is used only by the start after the window is shown again, as
        // cmddeler(5) at the end shows.
        deling(script, 3, 1, 5, 7);
        deling(script, 4, 4, 1, 2);
        deling(script, 5, 2, 2, 2);
        Form& f = child::open("frmcijferdeel");
        child::click(knop(f, "cmdstart"));
        child::click(knop(f, "cmddeler(3)"));
        child::click(knop(f, "cmdstart"));
        child::click(knop(f, "cmdstop2"));
        QVERIFY(!f.Visible());
        QVERIFY(Registry::instance().form("frmkiesbasis").Visible());

        // child::open shows the same form object, so its state after stop is read through f.
        child::open("frmcijferdeel");
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstop2").visible());
        // Unlike the first visit, no divisor frame is in view after stop, while lbldelertje stays
        // showing.
        QCOMPARE(gezien(f, "frmdeler", 0, 8), QList<int>{});
        QCOMPARE(gezien(f, "cmddeler", 0, 9), QList<int>{});
        QCOMPARE(gezien(f, "img100H", 0, 9), QList<int>{});
        QCOMPARE(child::find<TextBox>(f, "txtquotient(0)").text(), QString());
        QVERIFY(lbl(f, "lbldelertje").showing());
        child::click(knop(f, "cmdstart"));
        QCOMPARE(gezien(f, "cmddeler", 0, 9), QList<int>{5});
    }

    // The first hundred plate can be dragged; letting it go changes nothing.
    void slepenVeranderdNiets()
    {
        R script;
        deling(script, 3, 1, 5, 7);
        Form& f = child::open("frmcijferdeel");
        child::click(knop(f, "cmdstart"));
        // The plate is dragged onto frame 1 with false as the last argument, and the form reports
        // it as the control being dragged.
        child::drag(child::find(f, "img100H(0)"), child::find(f, "frmdeler(1)"), false);
        QCOMPARE(f.dragged(), &child::find(f, "img100H(0)"));
        // Releasing over frame 1 deals nothing: plate 0 is still the only hundred and the divisor
        // button is still offered.
        child::release(f, child::centreOf(child::find(f, "frmdeler(1)")));
        QCOMPARE(gezien(f, "img100H", 0, 9), QList<int>{0});
        QVERIFY(knop(f, "cmddeler(3)").visible());
    }
};

// QTEST_MAIN supplies main() for this test class. The .moc include is needed because a Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(TestCijferdeel)
#include "tst_cijferdeel.moc"
