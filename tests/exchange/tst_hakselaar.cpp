// The chopper windows: a hundred exchanged for ten tens while it hovers over the chopper, a ten for
// ten ones, the steps that take tens away and cross ones out, and the verdict on the typed answer.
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

// Reads the sum as the bar shows it across these seven labels, taken in the order listed. Tests
// compare it with texts such as "500 - 30 =", the HTE form "500 - 37 = 470 - 7", or "- =" once
// stop has reset the window.
QString bar(const Form& f)
{
    return zin(f, {"lblgetal1", "lblmin", "lblgetal2", "lblgelijk", "lblgetal2b", "lblmin2", "lblgetal2c"});
}

// 500 - 30 up to the answer box, the hundred dragged and released on the chopper.
void totAntwoordH(Form& f)
{
    // Brings the H window to its answer box in three steps: start, then hundred 1 dragged and
    // released on the chopper, then the step that takes the tens away. The order matters because
    // the step button only appears once a hundred has been exchanged (see
    // honderdWisseltTerwijlHijZweeft). Callers script R::draw(5, 9) and R::draw(3, 9) beforehand,
    // and the start turns these into 500 - 30.
    child::click(knop(f, "cmdstart"));
    // Without a last argument the drag ends with a release, unlike the calls that pass false to
    // keep holding the button.
    child::drag(child::find(f, "cmd100(1)"), child::find(f, "imghakselaar"));
    child::click(knop(f, "cmdmin"));
}

} // namespace

// Each slot scripts the random draws it will consume, opens a window by name and drives it with
// clicks, drags and typing as a child would. The test comments and expected values describe what
// each window must show afterwards.
class TestHakselaar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once for the whole run, before any slot opens a window by name through child::open.
        app::registerWindows();
        child::registerStandInChooser();
    }
    // QTest calls cleanup after each test function. Closing every registered window here means the
    // next test opens its window from scratch and inherits nothing.
    void cleanup() { Registry::instance().closeAll(); }

    // The hundred is exchanged while it hovers. With draws 5 and 3 the bar reads 500 - 30 and
    // hundreds 1 to 5 show. Holding hundred 1 over the chopper without letting go already swaps it
    // for tens 1 to 10.
    void honderdWisseltTerwijlHijZweeft()
    {
        // Draw 5 becomes the five hundreds of 500 and draw 3 the three tens of 30. No reward is
        // scripted because no answer is checked here.
        R script{R::draw(5, 9), R::draw(3, 9)};
        Form& f = child::open("frmhakselaarH");
        QCOMPARE(f.caption(), QString("honderdtal wisselen"));
        QCOMPARE(antwoordvak(f).text(), QString("?"));
        child::click(knop(f, "cmdstart"));
        QCOMPARE(bar(f), QString("500 - 30 ="));
        QCOMPARE(zichtbaar(f, "cmd100", 0, 10), reeks(1, 5));
        QVERIFY(child::find(f, "lijnpijl3").visible());
        QVERIFY(!knop(f, "cmdstart").visible() && !knop(f, "cmdstop").visible());
        QVERIFY(!knop(f, "cmdcontrole").visible()); // the box already read "?"

        // Passing false keeps the button held, so the checks below see what the hover alone did.
        child::drag(child::find(f, "cmd100(1)"), child::find(f, "imghakselaar"), /*release*/ false);
        QCOMPARE(zichtbaar(f, "cmd100", 0, 10), reeks(2, 5));
        QCOMPARE(zichtbaar(f, "cmd10", 0, 10), reeks(1, 10));
        QVERIFY(!child::find(f, "lijnpijl3").visible() && !child::find(f, "lijnpijl1").visible());
        QCOMPARE(knop(f, "cmdmin").caption(), QString(" - 30"));
        QVERIFY(knop(f, "cmdmin").visible());

        // Leaving the chopper, coming back and letting go change nothing more.
        const QPoint weg = child::centreOf(lbl(f, "lblgetal1"));
        // Moving off the chopper and back while still holding, then letting go there, must not
        // exchange a second hundred. Hundreds stay 2 to 5 and tens stay 1 to 10.
        child::moveTo(f, weg);
        child::moveTo(f, child::centreOf(child::find(f, "imghakselaar")));
        child::release(f, child::centreOf(child::find(f, "imghakselaar")));
        QCOMPARE(zichtbaar(f, "cmd100", 0, 10), reeks(2, 5));
        QCOMPARE(zichtbaar(f, "cmd10", 0, 10), reeks(1, 10));

        // The step takes 30 away as three tens, so tens 1 to 10 become tens 4 to 10: seven tens,
        // for 470. Only at this point is the box emptied and focused and the check button shown.
        child::click(knop(f, "cmdmin"));
        QCOMPARE(zichtbaar(f, "cmd10", 0, 10), reeks(4, 10));
        QVERIFY(!knop(f, "cmdmin").visible());
        QCOMPARE(antwoordvak(f).text(), QString());
        QVERIFY(antwoordvak(f).hasFocus());
        QVERIFY(knop(f, "cmdcontrole").visible());
    }

    // Each row gives the typed text, whether it counts as right for 500 - 30 = 470, and what the
    // box holds after judging. Letters and empty text come back as "0". Leading zeros, blanks
    // around the number and a number too large are kept as typed.
    void oordeelH_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("juist");
        QTest::addColumn<QString>("daarna");
        QTest::newRow("right") << "470" << true << "470";
        QTest::newRow("leading zero") << "0470" << true << "0470";
        QTest::newRow("blanks") << " 470 " << true << " 470 ";
        QTest::newRow("wrong number") << "460" << false << "460";
        QTest::newRow("letters") << "abc" << false << "0";
        QTest::newRow("empty") << "" << false << "0";
        QTest::newRow("too large") << "99999" << false << "99999";
    }
    // The verdict disables the box. A right answer colours it 65280u with foreground 0; a wrong
    // one colours it 255u with foreground 0xFFFFFFu. The memo puts "prima" or "fout" on its first
    // line and the full sum with its result on the second.
    void oordeelH()
    {
        QFETCH(QString, getypt);
        QFETCH(bool, juist);
        QFETCH(QString, daarna);
        R script{R::draw(5, 9), R::draw(3, 9)};
        // A reward is drawn only for a right answer, so its index is queued only then. R::index(2,
        // 8) makes imgpop(2) the single picture shown.
        if (juist)
            script.then({R::index(2, 8)});
        Form& f = child::open("frmhakselaarH");
        totAntwoordH(f);
        child::type(antwoordvak(f), getypt);
        child::click(knop(f, "cmdcontrole"));

        QCOMPARE(antwoordvak(f).text(), daarna);
        QVERIFY(!antwoordvak(f).enabled());
        QCOMPARE(antwoordvak(f).backColor(), juist ? 65280u : 255u);
        QCOMPARE(antwoordvak(f).foreColor(), juist ? 0u : 0xFFFFFFu);
        QCOMPARE(lbl(f, "lblmemo").caption(), QString(juist ? "prima" : "fout") + CRLF + "500 - 30 = 470");
        QCOMPARE(lbl(f, "lblmemo").backColor(), juist ? 37632u : 234u);
        QVERIFY(lbl(f, "lblmemo").visible() && child::find(f, "shppop").visible());
        QCOMPARE(zichtbaar(f, "imgpop", 0, 7), juist ? QList<int>{2} : QList<int>{});
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstop").visible());
        QVERIFY(!knop(f, "cmdcontrole").visible());
        // An empty script shows every queued draw was used: a wrong answer drew nothing and a
        // right one drew exactly one.
        QVERIFY(script.empty());
    }

    // A step button that outlived the verdict still takes its tens away, but the judged answer
    // stays as judged: no emptied box, no check button, no second verdict.
    void stapNaHetOordeel_data()
    {
        // Both rows give the verdict before the step button is pressed. In the first the hundred
        // is exchanged before checking; in the second it is exchanged only after the verdict.
        QTest::addColumn<bool>("eerstGewisseld");
        QTest::newRow("checked between exchange and step") << true;
        QTest::newRow("hundred exchanged after the verdict") << false;
    }
    void stapNaHetOordeel()
    {
        QFETCH(bool, eerstGewisseld);
        // R::index(0, 8) is the reward drawn for the right 470 typed below.
        R script{R::draw(5, 9), R::draw(3, 9), R::index(0, 8)};
        Form& f = child::open("frmhakselaarH");
        child::click(knop(f, "cmdstart"));
        if (eerstGewisseld)
            child::drag(child::find(f, "cmd100(1)"), child::find(f, "imghakselaar"));
        // The answer is typed and checked while the tens step is still pending, so cmdmin outlives
        // the verdict.
        child::clickAndType(antwoordvak(f), "470");
        child::click(knop(f, "cmdcontrole"));
        if (!eerstGewisseld)
            child::drag(child::find(f, "cmd100(1)"), child::find(f, "imghakselaar"));
        QVERIFY(knop(f, "cmdmin").visible());

        // The late step still removes three tens, leaving tens 4 to 10. The box keeps its judged
        // "470" and its colour, stays disabled, and gets no check button back.
        child::click(knop(f, "cmdmin"));
        QCOMPARE(zichtbaar(f, "cmd10", 0, 10), reeks(4, 10));
        QVERIFY(!knop(f, "cmdmin").visible());
        QCOMPARE(antwoordvak(f).text(), QString("470"));
        QCOMPARE(antwoordvak(f).backColor(), 65280u);
        QVERIFY(!antwoordvak(f).enabled());
        QVERIFY(!knop(f, "cmdcontrole").visible());
        QCOMPARE(lbl(f, "lblmemo").caption(), "prima" + CRLF + "500 - 30 = 470");
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstop").visible());
    }

    // Checked before the step: the unused step button stays, into the next exercise and after stop,
    // and there it works on the open answer box.
    void ongebruikteStapBlijftStaan()
    {
        // Five draws are queued: 5 and 3 for 500 - 30, the reward index for the right 470, then 2
        // and 1 for the second exercise's 200 - 10.
        R script{R::draw(5, 9), R::draw(3, 9), R::index(0, 8), R::draw(2, 9), R::draw(1, 9)};
        Form& f = child::open("frmhakselaarH");
        child::click(knop(f, "cmdstart"));
        child::drag(child::find(f, "cmd100(1)"), child::find(f, "imghakselaar"));
        child::clickAndType(antwoordvak(f), "470");
        child::click(knop(f, "cmdcontrole"));

        // The new start puts up 200 - 10 but leaves the unused step button standing, still
        // captioned " - 30" from the first exercise.
        child::click(knop(f, "cmdstart"));
        QCOMPARE(bar(f), QString("200 - 10 ="));
        QCOMPARE(knop(f, "cmdmin").caption(), QString(" - 30"));
        QVERIFY(knop(f, "cmdmin").visible());
        QVERIFY(antwoordvak(f).enabled());
        QCOMPARE(antwoordvak(f).text(), QString("?"));
        QVERIFY(knop(f, "cmdcontrole").visible()); // the reset's "?" is a change
        QVERIFY(!lbl(f, "lblmemo").visible());
        QCOMPARE(zichtbaar(f, "imgpop", 0, 7), QList<int>{});

        // Pressing the leftover step now empties and focuses the open box and hides the button.
        // Hundreds 1 and 2 of 200 are untouched, since no tens were out.
        child::click(knop(f, "cmdmin"));
        QCOMPARE(antwoordvak(f).text(), QString());
        QVERIFY(antwoordvak(f).hasFocus());
        QVERIFY(!knop(f, "cmdmin").visible());
        QCOMPARE(zichtbaar(f, "cmd100", 0, 10), reeks(1, 2));

        // Exchanging a hundred of the new sum sets the caption from the new tens, " - 10". After a
        // wrong "1" and stop, the button from this exchange is still visible.
        child::drag(child::find(f, "cmd100(1)"), child::find(f, "imghakselaar"));
        QCOMPARE(knop(f, "cmdmin").caption(), QString(" - 10"));
        child::type(antwoordvak(f), "1");
        child::click(knop(f, "cmdcontrole"));
        child::click(knop(f, "cmdstop"));
        QVERIFY(knop(f, "cmdmin").visible());
    }

    // Before any start the sum is 0 - 0. Clicking the box offers the check button, and the empty
    // answer is judged right against 0, drawing R::index(5, 8) so imgpop(5) shows.
    // TEVoorDeEersteStartIsFout shows that the TE window judges the same case wrong.
    void voorDeEersteStartIsAllesNul()
    {
        R script{R::index(5, 8)};
        Form& f = child::open("frmhakselaarH");
        child::click(antwoordvak(f));
        QVERIFY(knop(f, "cmdcontrole").visible());
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(lbl(f, "lblmemo").caption(), "prima" + CRLF + "0 - 0 = 0");
        QCOMPARE(zichtbaar(f, "imgpop", 0, 7), QList<int>{5});
    }

    // After a wrong verdict, stop hides this window and shows frmkiesbasis. It also resets this
    // window: the bar becomes "- =", no tens show, and the box is enabled with "?" on 0xFFFFFFu.
    void stopGeeftHetKeuzebord()
    {
        R script{R::draw(5, 9), R::draw(3, 9)};
        Form& f = child::open("frmhakselaarH");
        totAntwoordH(f);
        child::type(antwoordvak(f), "1");
        child::click(knop(f, "cmdcontrole"));
        child::click(knop(f, "cmdstop"));
        QVERIFY(!f.Visible());
        QVERIFY(Registry::instance().form("frmkiesbasis").Visible());
        QVERIFY(!knop(f, "cmdcontrole").visible());
        QCOMPARE(bar(f), QString("- ="));
        QCOMPARE(zichtbaar(f, "cmd10", 0, 10), QList<int>{});
        QCOMPARE(antwoordvak(f).text(), QString("?"));
        QVERIFY(antwoordvak(f).enabled());
        QCOMPARE(antwoordvak(f).backColor(), 0xFFFFFFu);
    }

    // Draws 5, 3 and 7 make 500 - 37, and R::index(4, 8) is the reward for the right 463. This
    // window needs two exchanges: a hundred into ten tens on the first chopper, then a ten into
    // ten ones on the second.
    void tweeWisselsVanHTE()
    {
        R script{R::draw(5, 9), R::draw(3, 9), R::draw(7, 9), R::index(4, 8)};
        Form& f = child::open("frmhakselaarHTE");
        QCOMPARE(f.caption(), QString("TE aftrekken van honderdtal met wissel van H en van T"));
        child::click(knop(f, "cmdstart"));
        QCOMPARE(bar(f), QString("500 - 37 = -"));
        // While the hundred is still held over the chopper, the step caption already reads " -
        // 30".
        child::drag(child::find(f, "cmd100(1)"), child::find(f, "imghakselaar"), false);
        QCOMPARE(knop(f, "cmdmin").caption(), QString(" - 30"));
        child::release(f, child::centreOf(child::find(f, "imghakselaar")));
        child::clickAndType(antwoordvak(f), "463"); // no check button before the last step, whatever is typed
        QVERIFY(!knop(f, "cmdcontrole").visible());

        // Taking 30 leaves tens 4 to 10, and the bar shows the half-way sum 470 - 7. The box goes
        // back to "?", and the second chopper replaces the first.
        child::click(knop(f, "cmdmin"));
        QCOMPARE(zichtbaar(f, "cmd10", 0, 10), reeks(4, 10));
        QCOMPARE(bar(f), QString("500 - 37 = 470 - 7"));
        QCOMPARE(antwoordvak(f).text(), QString("?"));
        QVERIFY(!child::find(f, "imghakselaar").visible() && child::find(f, "imghakselaar2").visible());
        QVERIFY(child::find(f, "lijnpijlT").visible());

        // Ten 10 is held over the second chopper, which leaves tens 4 to 9 and brings ones 0 to 9.
        // Letting go over a label afterwards changes nothing more.
        child::drag(child::find(f, "cmd10(10)"), child::find(f, "imghakselaar2"), false);
        QCOMPARE(zichtbaar(f, "cmd10", 0, 10), reeks(4, 9));
        QCOMPARE(zichtbaar(f, "shp1", 0, 9), reeks(0, 9));
        QVERIFY(!child::find(f, "lijnpijlT").visible());
        QCOMPARE(knop(f, "cmdminE").caption(), QString("-7"));
        child::moveTo(f, child::centreOf(lbl(f, "lblgetal1")));
        child::release(f, child::centreOf(lbl(f, "lblgetal1")));
        QCOMPARE(zichtbaar(f, "cmd10", 0, 10), reeks(4, 9));

        // Seven strokes, lijnmin1(0) to lijnmin1(6), cross out the ones of the 7. The loop checks
        // that stroke i covers one 9 - i, so stroke 0 lies on shp1(9) and stroke 9 on shp1(0).
        child::click(knop(f, "cmdminE"));
        QCOMPARE(zichtbaar(f, "lijnmin1", 0, 9), reeks(0, 6));
        // Crossing out starts at the lower right square and goes leftwards, lower before upper.
        for (int i = 0; i <= 9; ++i) {
            const QRect streep = child::find(f, QStringLiteral("lijnmin1(%1)").arg(i)).widget()->geometry();
            const QRect eenheid = child::find(f, QStringLiteral("shp1(%1)").arg(9 - i)).widget()->geometry();
            QVERIFY2(streep.contains(eenheid.center()), qPrintable(QString::number(i)));
        }
        QVERIFY(knop(f, "cmdcontrole").visible());
        QVERIFY(antwoordvak(f).hasFocus());
        child::type(antwoordvak(f), "463");
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(lbl(f, "lblmemo").caption(), "prima" + CRLF + "500 - 37 = 463");
        QCOMPARE(zichtbaar(f, "imgpop", 0, 7), QList<int>{4});
        QCOMPARE(antwoordvak(f).backColor(), 65280u);

        // Stop brings back the first chopper, hides the second, and clears every one and stroke.
        child::click(knop(f, "cmdstop"));
        QVERIFY(!f.Visible());
        QVERIFY(child::find(f, "imghakselaar").visible() && !child::find(f, "imghakselaar2").visible());
        QCOMPARE(zichtbaar(f, "shp1", 0, 9), QList<int>{});
        QCOMPARE(zichtbaar(f, "lijnmin1", 0, 9), QList<int>{});
    }

    // After a verdict, start clears the last exercise of either hundred chopper and puts a new sum on the
    // board, whose hundred is exchanged as the first one was.
    void nieuweStartNaHetOordeel_data()
    {
        // The columns are: the window; the draws for the first and the second exercise; the sum
        // the second start must show; the pieces the first exercise left that the start must hide;
        // and whether the check button comes back.
        QTest::addColumn<QString>("venster");
        QTest::addColumn<QList<double>>("eerste");
        QTest::addColumn<QList<double>>("tweede");
        QTest::addColumn<QString>("som");
        QTest::addColumn<QStringList>("verborgen"); // what the last exercise left standing
        QTest::addColumn<bool>("controle");         // the reset's "?" offers the check button again
        // For H, draws 2 and 1 give 200 - 10. For HTE, draws 2, 1 and 4 give 200 - 14, with an
        // empty half-way part after the dash.
        QTest::newRow("H") << "frmhakselaarH" << QList<double>{R::draw(5, 9), R::draw(3, 9)}
                           << QList<double>{R::draw(2, 9), R::draw(1, 9)}
                           << "200 - 10 =" << QStringList{"lblmemo", "shppop"} << true;
        QTest::newRow("HTE") << "frmhakselaarHTE" << QList<double>{R::draw(5, 9), R::draw(3, 9), R::draw(7, 9)}
                             << QList<double>{R::draw(2, 9), R::draw(1, 9), R::draw(4, 9)} << "200 - 14 = -"
                             << QStringList{"lblmemo", "shppop", "imghakselaar2", "lijnpijlT", "shp1(0)", "lijnmin1(0)"}
                             << false;
    }
    void nieuweStartNaHetOordeel()
    {
        QFETCH(QString, venster);
        QFETCH(QList<double>, eerste);
        QFETCH(QList<double>, tweede);
        QFETCH(QString, som);
        QFETCH(QStringList, verborgen);
        QFETCH(bool, controle);
        // The draws are queued in two batches so that the second start takes the second batch. The
        // wrong answer "1" draws nothing, so script.empty at the end shows that both batches were
        // used exactly.
        R script;
        for (double d : eerste)
            script.then({d});
        Form& f = child::open(venster);
        child::click(knop(f, "cmdstart"));
        child::drag(child::find(f, "cmd100(1)"), child::find(f, "imghakselaar"));
        child::click(knop(f, "cmdmin"));
        // The HTE window only offers its check button after the second exchange and the ones step,
        // as tweeWisselsVanHTE shows.
        if (venster == "frmhakselaarHTE") {
            child::drag(child::find(f, "cmd10(10)"), child::find(f, "imghakselaar2"));
            child::click(knop(f, "cmdminE"));
        }
        child::type(antwoordvak(f), "1");
        child::click(knop(f, "cmdcontrole"));
        QVERIFY(lbl(f, "lblmemo").caption().startsWith("fout"));

        for (double d : tweede)
            script.then({d});
        child::click(knop(f, "cmdstart"));
        QCOMPARE(bar(f), som);
        // Draw 2 gives 200, shown as hundreds 1 and 2 with no tens yet.
        QCOMPARE(zichtbaar(f, "cmd100", 0, 10), reeks(1, 2));
        QCOMPARE(zichtbaar(f, "cmd10", 0, 10), QList<int>{});
        QVERIFY(child::find(f, "lijnpijl3").visible());
        QVERIFY(child::find(f, "imghakselaar").visible());
        for (const QString& naam : verborgen)
            QVERIFY2(!child::find(f, naam).visible(), qPrintable(naam));
        QCOMPARE(antwoordvak(f).text(), QString("?"));
        QVERIFY(antwoordvak(f).enabled());
        QCOMPARE(antwoordvak(f).backColor(), 0xFFFFFFu);
        QCOMPARE(antwoordvak(f).foreColor(), 0u);
        QCOMPARE(knop(f, "cmdcontrole").visible(), controle);
        QVERIFY(!knop(f, "cmdstart").visible() && !knop(f, "cmdstop").visible());

        // Exchanging hundred 1 of the new sum leaves hundred 2 and ten tens. The step caption now
        // comes from the new draw: " - 10".
        child::drag(child::find(f, "cmd100(1)"), child::find(f, "imghakselaar"));
        QCOMPARE(zichtbaar(f, "cmd100", 0, 10), QList<int>{2});
        QCOMPARE(zichtbaar(f, "cmd10", 0, 10), reeks(1, 10));
        QCOMPARE(knop(f, "cmdmin").caption(), QString(" - 10"));
        QVERIFY(script.empty());
    }

    // Each row checks how draws A, B and C (each of 9) and D (of 5) shape the TE sum. The tens and
    // hundred pictures shown follow the first number: 470 gives four hundred pictures and tens 0
    // to 6, 150 gives one picture and tens 0 to 4, and 1000 gives nine pictures with ten tens.
    void trekkingenVanTE_data()
    {
        QTest::addColumn<int>("A");
        QTest::addColumn<int>("B");
        QTest::addColumn<int>("C");
        QTest::addColumn<int>("D");
        QTest::addColumn<QString>("som");
        QTest::addColumn<int>("tientallen");
        QTest::addColumn<QString>("uitkomst");
        QTest::newRow("470 - 25") << 6 << 5 << 4 << 2 << "470 - 25 = -" << 7 << "445";
        QTest::newRow("a whole thousand") << 9 << 1 << 9 << 1 << "1000 - 11 = -" << 10 << "989";
        QTest::newRow("more tens than taken") << 2 << 9 << 1 << 3 << "150 - 39 = -" << 5 << "111";
    }
    void trekkingenVanTE()
    {
        QFETCH(int, A);
        QFETCH(int, B);
        QFETCH(int, C);
        QFETCH(int, D);
        QFETCH(QString, som);
        QFETCH(int, tientallen);
        QFETCH(QString, uitkomst);
        R script{R::draw(A, 9), R::draw(B, 9), R::draw(C, 9), R::draw(D, 5)};
        Form& f = child::open("frmhakselaarTE");
        child::click(knop(f, "Command1"));
        QCOMPARE(bar(f), som);
        QCOMPARE(zichtbaar(f, "cmd10", 0, 9), reeks(0, tientallen - 1));
        QCOMPARE(zichtbaar(f, "img100H", 0, 10), reeks(1, C));
        // The result is placed in lbluitkomst at the start but stays hidden.
        QCOMPARE(lbl(f, "lbluitkomst").caption(), uitkomst);
        QVERIFY(!lbl(f, "lbluitkomst").visible());
    }

    void stappenVanTE()
    {
        // Draws 6, 5, 4 and 2 give 470 - 25, the sum used by the TE tests below.
        R script{R::draw(6, 9), R::draw(5, 9), R::draw(4, 9), R::draw(2, 5)};
        Form& f = child::open("frmhakselaarTE");
        QCOMPARE(f.caption(), QString("TE hakselaar"));
        child::click(knop(f, "Command1"));
        QCOMPARE(knop(f, "cmdminT").caption(), QString(" - 20"));
        // The top ten cannot be dragged before the tens are taken away.
        child::drag(child::find(f, "cmd10(0)"), child::find(f, "imghakselaar"));
        // Because the tens step has not been taken, dragging ten 0 brings no ones and the ten
        // stays where it was.
        QCOMPARE(zichtbaar(f, "shp1", 0, 9), QList<int>{});
        QVERIFY(child::find(f, "cmd10(0)").visible());

        // Taking 20 away removes tens 1 and 2 but keeps the top ten 0 for the exchange. Tens 0, 3,
        // 4, 5 and 6 remain, and the bar shows 450 - 5.
        child::click(knop(f, "cmdminT"));
        QCOMPARE(zichtbaar(f, "cmd10", 0, 9), (QList<int>{0, 3, 4, 5, 6}));
        QCOMPARE(bar(f), QString("470 - 25 = 450 - 5"));
        QCOMPARE(antwoordvak(f).text(), QString("?"));
        QVERIFY(child::find(f, "lijnpijl3").visible());

        // Now the top ten can be held over the chopper. It turns into ones 0 to 9, the step
        // caption becomes " - 5", and the arrow lijnpijl3 disappears.
        child::drag(child::find(f, "cmd10(0)"), child::find(f, "imghakselaar"), false);
        QCOMPARE(zichtbaar(f, "cmd10", 0, 9), (QList<int>{3, 4, 5, 6}));
        QCOMPARE(zichtbaar(f, "shp1", 0, 9), reeks(0, 9));
        QCOMPARE(knop(f, "cmdmin").caption(), QString(" - 5"));
        QVERIFY(!child::find(f, "lijnpijl3").visible());
        child::release(f, child::centreOf(child::find(f, "imghakselaar")));

        // Five strokes, lijnmin1(0) to lijnmin1(4), cross out the 5. Focus then moves to the box
        // and the check button appears.
        child::click(knop(f, "cmdmin"));
        QCOMPARE(zichtbaar(f, "lijnmin1", 0, 9), reeks(0, 4));
        QVERIFY(antwoordvak(f).hasFocus());
        QVERIFY(knop(f, "cmdcontrole").visible());
    }

    // Unlike the H window, TE accepts only the exact text "445". A leading zero or a blank makes
    // the answer wrong, though the text is kept as typed. Empty text and letters turn into "0".
    void oordeelTE_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("juist");
        QTest::addColumn<QString>("daarna");
        QTest::newRow("right") << "445" << true << "445";
        QTest::newRow("leading zero") << "0445" << false << "0445";
        QTest::newRow("blank") << " 445" << false << " 445";
        QTest::newRow("empty") << "" << false << "0";
        QTest::newRow("letters") << "abc" << false << "0";
        QTest::newRow("too large") << "99999" << false << "99999";
    }
    void oordeelTE()
    {
        QFETCH(QString, getypt);
        QFETCH(bool, juist);
        QFETCH(QString, daarna);
        R script{R::draw(6, 9), R::draw(5, 9), R::draw(4, 9), R::draw(2, 5)};
        // Only a right answer draws a reward; index 7 then shows imgpop(7).
        if (juist)
            script.then({R::index(7, 8)});
        Form& f = child::open("frmhakselaarTE");
        child::click(knop(f, "Command1"));
        child::click(knop(f, "cmdminT"));
        child::drag(child::find(f, "cmd10(0)"), child::find(f, "imghakselaar"));
        child::click(knop(f, "cmdmin"));
        child::type(antwoordvak(f), getypt);
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(antwoordvak(f).text(), daarna);
        QCOMPARE(lbl(f, "lblmemo").caption(), QString(juist ? "prima" : "fout") + CRLF + "470 - 25 = 445");
        QCOMPARE(lbl(f, "lblmemo").backColor(), juist ? 37632u : 234u);
        QCOMPARE(zichtbaar(f, "imgpop", 0, 7), juist ? QList<int>{7} : QList<int>{});
        // The box stays open and uncoloured.
        QVERIFY(antwoordvak(f).enabled());
        // Unlike the H verdict, the box is neither disabled nor coloured, so the child can correct
        // the answer and check again.
        QCOMPARE(antwoordvak(f).backColor(), 0xFFFFFFu);
        QVERIFY(knop(f, "Command1").visible() && knop(f, "cmdstop").visible());
        QVERIFY(!knop(f, "cmdcontrole").visible());
    }

    // A wrong 455 is checked first. Because the box stays open, retyping 445 and checking again
    // gives "prima", and the queued R::index(3, 8) is drawn only at that second check.
    void TEVerbeterdEnOpnieuwGecontroleerd()
    {
        R script{R::draw(6, 9), R::draw(5, 9), R::draw(4, 9), R::draw(2, 5), R::index(3, 8)};
        Form& f = child::open("frmhakselaarTE");
        child::click(knop(f, "Command1"));
        child::clickAndType(antwoordvak(f), "455");
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(lbl(f, "lblmemo").caption(), "fout" + CRLF + "470 - 25 = 445");
        child::clickAndType(antwoordvak(f), "445");
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(lbl(f, "lblmemo").caption(), "prima" + CRLF + "470 - 25 = 445");
        QCOMPARE(lbl(f, "lblmemo").backColor(), 37632u);
        QCOMPARE(zichtbaar(f, "imgpop", 0, 7), QList<int>{3});
        // The steps not taken stay where they are.
        QVERIFY(knop(f, "cmdminT").visible());
    }

    // No draws are scripted. Before any start, the TE window judges the empty box wrong against 0
    // - 0 = 0 and writes "0" into it.
    void TEVoorDeEersteStartIsFout()
    {
        Form& f = child::open("frmhakselaarTE");
        child::click(antwoordvak(f));
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(antwoordvak(f).text(), QString("0"));
        QCOMPARE(lbl(f, "lblmemo").caption(), "fout" + CRLF + "0 - 0 = 0");
        QCOMPARE(lbl(f, "lblmemo").backColor(), 234u);
    }

    // A check before all steps are done leaves the arrow or the ones step standing: the arrow into
    // the next exercise, the step button also after stop. The start empties the judged box, which
    // brings the check button back at once.
    void TERestenVanEenHalveOefening_data()
    {
        QTest::addColumn<bool>("gewisseld");
        QTest::newRow("checked before the exchange") << false;
        QTest::newRow("checked before the ones step") << true;
    }
    // In both rows the tens step is taken before the check. With gewisseld false the arrow
    // lijnpijl3 is left standing; with true the exchange is done too and cmdmin " - 5" remains.
    // The second batch of draws (2, 1, 3, 1) gives 330 - 11.
    void TERestenVanEenHalveOefening()
    {
        QFETCH(bool, gewisseld);
        R script{R::draw(6, 9), R::draw(5, 9), R::draw(4, 9), R::draw(2, 5)};
        script.then({R::draw(2, 9), R::draw(1, 9), R::draw(3, 9), R::draw(1, 5)});
        Form& f = child::open("frmhakselaarTE");
        child::click(knop(f, "Command1"));
        child::click(knop(f, "cmdminT"));
        if (gewisseld)
            child::drag(child::find(f, "cmd10(0)"), child::find(f, "imghakselaar"));
        child::click(antwoordvak(f));
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(lbl(f, "lblmemo").caption(), "fout" + CRLF + "470 - 25 = 445");

        child::click(knop(f, "Command1"));
        QCOMPARE(bar(f), QString("330 - 11 = -"));
        QCOMPARE(antwoordvak(f).text(), QString());
        QVERIFY(knop(f, "cmdcontrole").visible());
        // After the restart the arrow shows only when no exchange was made, and the step button
        // only when one was, still with the old " - 5".
        QCOMPARE(child::find(f, "lijnpijl3").visible(), !gewisseld);
        QCOMPARE(knop(f, "cmdmin").visible(), gewisseld);
        if (gewisseld)
            QCOMPARE(knop(f, "cmdmin").caption(), QString(" - 5"));

        // After a second check and stop, the arrow is gone, while a leftover step button stays
        // visible.
        child::click(knop(f, "cmdcontrole"));
        child::click(knop(f, "cmdstop"));
        QVERIFY(!child::find(f, "lijnpijl3").visible());
        QCOMPARE(knop(f, "cmdmin").visible(), gewisseld);
    }

    // Where pieces overlap, the one made first lies in front: the arrows over the areas they cross, the
    // strokes over the ones and the ones over their tray. Checked on what the window shows there.
    void stapeling_data()
    {
        // Each row names a window, the piece that must lie in front, and the piece behind it.
        QTest::addColumn<QString>("venster");
        QTest::addColumn<QString>("voor");
        QTest::addColumn<QString>("achter");
        QTest::newRow("arrow over the block area") << "frmhakselaarH"
                                                   << "lijnpijl3"
                                                   << "Shape5";
        QTest::newRow("arrow over the verdict panel") << "frmhakselaarH"
                                                      << "lijnpijl3"
                                                      << "shppop";
        QTest::newRow("arrow over the chopper") << "frmhakselaarH"
                                                << "lijnpijl1"
                                                << "imghakselaar";
        QTest::newRow("second arrow over the verdict panel") << "frmhakselaarHTE"
                                                             << "lijnpijlT"
                                                             << "shppop";
        QTest::newRow("second arrow over the second chopper") << "frmhakselaarHTE"
                                                              << "lijnpijlT2"
                                                              << "imghakselaar2";
        QTest::newRow("stroke over a one") << "frmhakselaarHTE"
                                           << "lijnmin1(0)"
                                           << "shp1(9)";
        QTest::newRow("TE arrow over the verdict panel") << "frmhakselaarTE"
                                                         << "lijnpijl3"
                                                         << "shppop";
        QTest::newRow("TE arrow over the chopper's frame") << "frmhakselaarTE"
                                                           << "lijnpijl1"
                                                           << "Shape1";
        QTest::newRow("TE stroke over a one") << "frmhakselaarTE"
                                              << "lijnmin1(4)"
                                              << "shp1(5)";
        QTest::newRow("TE one on the tray") << "frmhakselaarTE"
                                            << "shp1(0)"
                                            << "Shape2";
    }
    // Both pieces are shown first so that visibility cannot hide the stacking. The back piece's
    // area is shrunk by 3 pixels on each side to keep clear of its border. In the grab, the point
    // chosen must show the front piece's colour, must change once the front piece is hidden, and
    // the front piece must have the lower stackKey.
    void stapeling()
    {
        QFETCH(QString, venster);
        QFETCH(QString, voor);
        QFETCH(QString, achter);
        Form& f = child::open(venster);
        Control& v = child::find(f, voor);
        Control& a = child::find(f, achter);
        v.show();
        a.show();
        const QRect onder = a.widget()->geometry().adjusted(3, 3, -3, -3);
        QPoint punt;
        QColor kleur;
        // A line has no filled area, so points along it are tried at 1/20 to 19/20 of its length,
        // and the first one inside the back piece is used. The line's own coordinates are computed
        // in integers and converted with toPixels: from x1 = 0 to x2 = 400, step 5 gives 400 * 5 /
        // 20 = 100 before conversion.
        if (auto* lijn = dynamic_cast<Line*>(&v)) {
            // A point of the line itself, well inside the piece behind it.
            for (int stap = 1; stap < 20 && punt.isNull(); ++stap) {
                const QPoint p(toPixels(lijn->x1() + (lijn->x2() - lijn->x1()) * stap / 20),
                               toPixels(lijn->y1() + (lijn->y2() - lijn->y1()) * stap / 20));
                if (onder.contains(p))
                    punt = p;
            }
            // A line is checked against black.
            kleur = Qt::black;
        } else {
            // Any other piece is checked at the centre of its overlap with the shrunk back area,
            // against its back colour passed through bgr.
            punt = v.widget()->geometry().intersected(onder).center();
            kleur = bgr(v.backColor());
        }
        // A null point means no tried point fell inside the back piece, so the pair does not
        // overlap as the row expects.
        QVERIFY2(!punt.isNull(), "the two pieces overlap");
        QCOMPARE(f.grab().toImage().pixelColor(punt), kleur);
        v.hide();
        QVERIFY(f.grab().toImage().pixelColor(punt) != kleur); // there it is the front piece that shows
        // The grab only shows which piece is on top; stackKey checks the same order in the
        // window's own bookkeeping.
        QVERIFY(v.stackKey() < a.stackKey());
    }

    // A wrong check after only the tens step, followed by stop, shows frmkiesbasis. This window is
    // left cleared: an empty box, bar "- = -", no tens, no arrow, no memo, and Command1 and
    // cmdstop ready again.
    void TEStopRuimtOpNaHetKeuzebord()
    {
        R script{R::draw(6, 9), R::draw(5, 9), R::draw(4, 9), R::draw(2, 5)};
        Form& f = child::open("frmhakselaarTE");
        child::click(knop(f, "Command1"));
        child::click(knop(f, "cmdminT"));
        child::click(antwoordvak(f));
        child::click(knop(f, "cmdcontrole"));
        child::click(knop(f, "cmdstop"));
        QVERIFY(!f.Visible());
        QVERIFY(Registry::instance().form("frmkiesbasis").Visible());
        QVERIFY(knop(f, "Command1").visible() && knop(f, "cmdstop").visible());
        QVERIFY(!knop(f, "cmdcontrole").visible());
        QCOMPARE(antwoordvak(f).text(), QString());
        QCOMPARE(bar(f), QString("- = -"));
        QCOMPARE(zichtbaar(f, "cmd10", 0, 9), QList<int>{});
        QVERIFY(!child::find(f, "lijnpijl3").visible());
        QVERIFY(!lbl(f, "lblmemo").visible());
    }
};

QTEST_MAIN(TestHakselaar)
#include "tst_hakselaar.moc"
