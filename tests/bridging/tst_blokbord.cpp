// The block windows that bridge a hundred with tens: a child works the sum step by step with
// base-ten blocks, by buttons, drags and clicks, and types the answer.
#include "blokhulp.h"
#include "bridging/frmTaf.h"
#include "bridging/frmTaf2.h"
#include "bridging/frmTbij2.h"
#include "common/kleuren.h"
#include "scriptedrandom.h"

#include <QTest>

using namespace blok;

namespace {

// A free place of the T area, where no block picture lies.
const QPoint vrijInT = pixels(7080, 2460);

} // namespace

// Runs each window through whole sums with scripted draws and simulated clicks, drags and typing,
// then checks which block pictures, buttons, labels and colours the window shows after each step.
class TestBlokbord : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so every test finds the three windows registered under the
    // names that venster looks up.
    void init()
    {
        auto& windows = forms::Registry::instance();
        child::registerStandInChooser();
        windows.add("frmTbij2", [] { return std::make_unique<bridging::frmTbij2>(); });
        windows.add("frmTaf2", [] { return std::make_unique<bridging::frmTaf2>(); });
        windows.add("frmTaf", [] { return std::make_unique<bridging::frmTaf>(); });
    }
    // Runs after each test and closes every window, so the next test starts from its own Show.
    void cleanup() { forms::Registry::instance().closeAll(); }

    // One row per way of finishing the same sum 70 + 50. slepen picks drag or click for putting
    // the new hundred in H, antwoord is what gets typed, juist is the expected verdict and
    // beoordeeld is the text the answer box holds after checking. An empty answer or "1a0" shows
    // "0" and is wrong, "0120" is kept as typed and is right, and "99999999" is kept as typed and
    // is wrong.
    void optellenStapVoorStap_data()
    {
        QTest::addColumn<bool>("slepen");
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<bool>("juist");
        QTest::addColumn<QString>("beoordeeld");
        QTest::newRow("klik, juist") << false << "120" << true << "120";
        QTest::newRow("sleep, juist met voorloopnul") << true << "0120" << true << "0120";
        QTest::newRow("sleep, leeg") << true << "" << false << "0";
        QTest::newRow("klik, letters") << false << "1a0" << false << "0";
        QTest::newRow("klik, te groot") << false << "99999999" << false << "99999999";
    }
    void optellenStapVoorStap()
    {
        QFETCH(bool, slepen);
        QFETCH(QString, antwoord);
        QFETCH(bool, juist);
        QFETCH(QString, beoordeeld);
        // The two draws make the window show 70 + 50, and the index picks reward picture 3, which
        // is shown only when the answer is right.
        ScriptedRandom script{ScriptedRandom::draw(7, 9), ScriptedRandom::draw(5, 9), ScriptedRandom::index(3, 8)};
        forms::Form& w = venster("frmTbij2");
        w.Show();
        QCOMPARE(w.caption(), QString("Brug bij tientallen : optellen"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), CRLF + " klik op start ");

        // 70 needs 30 to reach a hundred, so the first step button reads "+ 30". Seven tens stand
        // in T, five tens wait to be added, and the answer box stays shut until the last step.
        child::click(knop(w, "cmdstart"));
        QCOMPARE(lbl(w, "lblgetal1").caption(), QString("70"));
        QCOMPARE(lbl(w, "lblmin").caption(), QString("+"));
        QCOMPARE(lbl(w, "lblgetal2").caption(), QString("50"));
        QCOMPARE(knop(w, "cmdbijTien").caption(), QString("+ 30"));
        QVERIFY(zichtbaar(w, "cmdbijTien"));
        QVERIFY(!zichtbaar(w, "cmdstart") && !zichtbaar(w, "cmdstop"));
        QVERIFY(zichtbaar(w, "lbl10tje"));
        QVERIFY(!antwoordvak(w).enabled());
        QCOMPARE(antwoordvak(w).text(), QString("?"));
        QCOMPARE(getoond(w, "img10T"), reeks(1, 7));
        QCOMPARE(getoond(w, "imgbijT"), reeks(1, 5));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("+ 30"));

        // The first step takes three of the five waiting tens, so 70 + 30 fills the seven tens up
        // to a hundred. They vanish, a loose hundred appears at index 0 of img100H, and two tens
        // still wait.
        child::click(knop(w, "cmdbijTien"));
        QCOMPARE(lbl(w, "lblHbij").caption(), QString("70 + 30 = 100"));
        QCOMPARE(getoond(w, "img100H"), QList<int>{0});
        QCOMPARE(getoond(w, "img10T"), QList<int>{});
        QCOMPARE(getoond(w, "imgbijT"), reeks(1, 2));
        QVERIFY(!zichtbaar(w, "lblT"));
        QVERIFY(zichtbaar(w, "lijnpijl1") && zichtbaar(w, "lijnpijl3"));
        QVERIFY(zichtbaar(w, "lbl100tje") && !zichtbaar(w, "lbl10tje"));
        QVERIFY(!zichtbaar(w, "cmdbijTien"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), "klik op dit H" + CRLF + "het is een nieuw H ");

        // Putting the loose hundred into H moves it to index 1 and offers the rest step, 50 - 30 =
        // 20.
        zetHonderdInH(w, slepen);
        QCOMPARE(getoond(w, "img100H"), QList<int>{1});
        QCOMPARE(lbl(w, "lblgetal2b").caption(), QString("100"));
        QCOMPARE(lbl(w, "lblHerbij").caption(), QString("70 + 30 = 100"));
        QCOMPARE(knop(w, "cmdrestT").caption(), QString("+ 20"));
        QVERIFY(zichtbaar(w, "cmdrestT"));
        QVERIFY(zichtbaar(w, "lblT"));
        QVERIFY(!zichtbaar(w, "lijnpijl1"));
        QVERIFY(zichtbaar(w, "lbl10tje") && !zichtbaar(w, "lbl100tje"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("+ 20"));

        // The rest step moves the last two tens into T, and only then does the answer box open,
        // empty and with the focus, for the child to type.
        child::click(knop(w, "cmdrestT"));
        QCOMPARE(getoond(w, "img10T"), reeks(1, 2));
        QCOMPARE(getoond(w, "imgbijT"), QList<int>{});
        QVERIFY(!zichtbaar(w, "lblbijT"));
        QCOMPARE(lbl(w, "lblgetal2c").caption(), QString("20"));
        QVERIFY(!zichtbaar(w, "cmdrestT") && !zichtbaar(w, "lbl10tje"));
        QVERIFY(zichtbaar(w, "cmdcontrole"));
        QVERIFY(antwoordvak(w).enabled() && antwoordvak(w).hasFocus());
        QCOMPARE(antwoordvak(w).text(), QString());
        QCOMPARE(lbl(w, "lbluitleg").caption(), vulIn);

        // Checks the answer. Right or wrong, the box shuts and is coloured, the memo panel shows
        // the verdict with the full sum, and start and stop come back with start focused for a new
        // sum.
        controleer(w, antwoord);
        QCOMPARE(antwoordvak(w).text(), beoordeeld);
        QCOMPARE(antwoordvak(w).backColor(), juist ? common::kleur::juist : common::kleur::fout);
        QVERIFY(!antwoordvak(w).enabled());
        // The memo label and the panel shape share one colour, and that colour depends on the
        // verdict.
        const std::uint32_t paneel = juist ? common::kleur::oordeelJuistBlokken : common::kleur::oordeelFout;
        QCOMPARE(lbl(w, "lblmemo").caption(), QString(juist ? "prima" : "fout") + CRLF + CRLF + "70 + 50 = 120");
        QCOMPARE(lbl(w, "lblmemo").backColor(), paneel);
        QVERIFY(zichtbaar(w, "lblmemo") && zichtbaar(w, "shppop"));
        QCOMPARE(child::find(w, "shppop").backColor(), paneel);
        // Only a right answer shows a reward, here picture 3 from the scripted index.
        QCOMPARE(getoond(w, "imgpop"), juist ? QList<int>{3} : QList<int>{});
        QCOMPARE(lbl(w, "lbltotaal").caption(), QString("100 + 20 = 120"));
        QVERIFY(!zichtbaar(w, "cmdcontrole"));
        QVERIFY(zichtbaar(w, "cmdstart") && zichtbaar(w, "cmdstop"));
        QVERIFY(knop(w, "cmdstart").hasFocus());
        QCOMPARE(lbl(w, "lbluitleg").caption(), "klik op start" + CRLF + CRLF + "of stop ");
    }

    // Each row names a window, the draws it will receive in order, and the expected sum, first
    // step, rest step and result. For adding, the first step fills the first number up to 100 and
    // the rest is what is left of the second number. For taking away, the first step brings the
    // first number down to 100, and the rest is what is left to take.
    void getallenEnStappen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QList<double>>("trekking");
        QTest::addColumn<QString>("som");
        QTest::addColumn<QString>("eersteStap");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<int>("uitkomst");
        using S = ScriptedRandom;
        // 20 + 90: 80 fills 20 up to a hundred, leaving only 10 of the 90 for the rest step.
        QTest::newRow("bij, kleinste rest") << "frmTbij2" << QList<double>{S::draw(2, 9), S::draw(9, 9)} << "20 + 90"
                                            << "+ 80"
                                            << "+ 10" << 110;
        // 90 + 90: the first step is only 10, so the rest step carries the largest part, 80.
        QTest::newRow("bij, grootste rest") << "frmTbij2" << QList<double>{S::draw(9, 9), S::draw(9, 9)} << "90 + 90"
                                            << "+ 10"
                                            << "+ 80" << 180;
        // Four draws: the first pair is not used. The window draws again, and the sum 60 + 50
        // comes from the second pair.
        QTest::newRow("bij, opnieuw getrokken")
            << "frmTbij2" << QList<double>{S::draw(5, 9), S::draw(5, 9), S::draw(6, 9), S::draw(5, 9)} << "60 + 50"
            << "+ 40"
            << "+ 10" << 110;
        // 180 - 90: taking 80 brings 180 down to 100, and 10 of the 90 remain for the rest step.
        QTest::newRow("af, grootste") << "frmTaf2" << QList<double>{S::draw(8, 9), S::draw(9, 9)} << "180 - 90"
                                      << "- 80"
                                      << "- 10" << 90;
        QTest::newRow("af, kleinste") << "frmTaf2" << QList<double>{S::draw(1, 9), S::draw(9, 9)} << "110 - 90"
                                      << "- 10"
                                      << "- 80" << 20;
        // As with adding, the first pair is drawn again, and 130 - 50 comes from the second pair.
        QTest::newRow("af, opnieuw getrokken")
            << "frmTaf2" << QList<double>{S::draw(5, 9), S::draw(5, 9), S::draw(3, 9), S::draw(5, 9)} << "130 - 50"
            << "- 30"
            << "- 20" << 80;
        // The older window takes three draws for one sum, and its first number can pass two
        // hundred, as in 210 - 90 here.
        QTest::newRow("ouder, getrokken")
            << "frmTaf" << QList<double>{S::draw(2, 8), S::draw(1, 8), S::draw(9, 9)} << "210 - 90"
            << "- 10"
            << "- 80" << 120;
        // Three draws give 370 - 80, so the first step goes down to 300 rather than to 100, and
        // the rest is 10.
        QTest::newRow("ouder, vervangen")
            << "frmTaf" << QList<double>{S::draw(3, 8), S::draw(5, 8), S::draw(3, 9)} << "370 - 80"
            << "- 70"
            << "- 10" << 290;
    }
    void getallenEnStappen()
    {
        QFETCH(QString, naam);
        QFETCH(QList<double>, trekking);
        QFETCH(QString, som);
        QFETCH(QString, eersteStap);
        QFETCH(QString, rest);
        QFETCH(int, uitkomst);
        // Queues the row's draws, then one index for the reward picture that the right answer will
        // show.
        ScriptedRandom script;
        for (double d : trekking)
            script.then({d});
        script.then({ScriptedRandom::index(0, 8)});
        forms::Form& w = venster(naam);
        w.Show();
        child::click(knop(w, "cmdstart"));
        QVERIFY(script.seeds() >= 1);
        QCOMPARE(lbl(w, "lblgetal1").caption() + " " + lbl(w, "lblmin").caption() + " " + lbl(w, "lblgetal2").caption(),
                 som);
        QCOMPARE(knop(w, "cmdbijTien").caption(), eersteStap);
        child::click(knop(w, "cmdbijTien"));
        // A click on the loose hundred puts it in place and offers the rest step in every window
        // listed in the rows.
        child::click(child::find(w, "img100H(0)"));
        QCOMPARE(knop(w, "cmdrestT").caption(), rest);
        child::click(knop(w, "cmdrestT"));
        controleer(w, QString::number(uitkomst));
        QCOMPARE(lbl(w, "lblmemo").caption(), "prima" + CRLF + CRLF + som + " = " + QString::number(uitkomst));
        // Every queued value was used, so a row with four draws shows that the window drew a
        // second pair rather than stopping at the first.
        QVERIFY(script.empty());
    }

    // 130 - 50: one hundred stands in H at index 1 and three tens stand in T, so the first step is
    // - 30.
    void aftrekkenMetInwisselenDoorSlepen()
    {
        ScriptedRandom script{ScriptedRandom::draw(3, 9), ScriptedRandom::draw(5, 9), ScriptedRandom::index(6, 8)};
        forms::Form& w = venster("frmTaf2");
        w.Show();
        QCOMPARE(w.caption(), QString("Brug bij tientallen : aftrekken"));
        child::click(knop(w, "cmdstart"));
        QCOMPARE(getoond(w, "img100H"), QList<int>{1});
        QCOMPARE(getoond(w, "img10T"), reeks(1, 3));
        QCOMPARE(getoond(w, "imgbijT"), QList<int>{});
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("- 30"));

        // Taking the three tens away gives 30 - 30 = 0. The hundred becomes loose at index 0, and
        // the taken tens show in imgbijT.
        child::click(knop(w, "cmdbijTien"));
        QCOMPARE(getoond(w, "img100H"), QList<int>{0});
        QCOMPARE(getoond(w, "img10T"), QList<int>{});
        QCOMPARE(getoond(w, "imgbijT"), reeks(1, 3));
        QCOMPARE(lbl(w, "lblgetal2b").caption(), QString("100"));
        QCOMPARE(lbl(w, "lblHbij").caption(), QString("30 - 30 = 0"));
        QVERIFY(zichtbaar(w, "lijnpijl1") && zichtbaar(w, "lbl100tje"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), "klik op dit H " + CRLF + " wissel in T ");

        // Over the H area on the way, then into the T area, where the hundred becomes ten tens.
        child::drag(w, child::centreOf(child::find(w, "img100H(0)")), vrijInT);
        // Dropped in T, the hundred turns into ten tens, both areas are disabled, and the rest
        // step is 50 - 30 = 20.
        QCOMPARE(getoond(w, "img100H"), QList<int>{});
        QCOMPARE(getoond(w, "img10T"), reeks(1, 10));
        QVERIFY(!child::find(w, "lblH").enabled() && !child::find(w, "lblT").enabled());
        QCOMPARE(knop(w, "cmdrestT").caption(), QString("- 20"));
        QVERIFY(zichtbaar(w, "cmdrestT") && zichtbaar(w, "lbl10tje") && !zichtbaar(w, "lbl100tje"));
        QVERIFY(!zichtbaar(w, "lijnpijl1"));
        QCOMPARE(lbl(w, "lblHerbij").caption(), QString("130 - 30 = 100"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("- 20"));

        child::click(knop(w, "cmdrestT"));
        // Two more tens go, leaving eight in T and five taken away in imgbijT, so 100 - 20 = 80.
        QCOMPARE(getoond(w, "img10T"), reeks(1, 8));
        QCOMPARE(getoond(w, "imgbijT"), reeks(1, 5));
        QVERIFY(zichtbaar(w, "lblbijT"));
        QCOMPARE(lbl(w, "lblgetal2c").caption(), QString("20"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), vulIn);

        controleer(w, "80");
        QCOMPARE(lbl(w, "lblmemo").caption(), "prima" + CRLF + CRLF + "130 - 50 = 80");
        QCOMPARE(lbl(w, "lbltotaal").caption(), QString("100 - 20 = 80"));
        QCOMPARE(getoond(w, "imgpop"), QList<int>{6});
    }

    // An exchange made in the T area alone, by a quick drag or because an earlier exchange disabled the H
    // area, still offers the rest step: start and stop are hidden, so the child needs it to go on.
    void inwisselenInHetTVlakAlleenLaatDeRestStapNietWeg_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("eersteSom"); // how the sum before was exchanged; empty: no sum before
        QTest::addColumn<QList<double>>("trekking");
        using S = ScriptedRandom;
        const QList<double> aftrekken2{S::draw(2, 9), S::draw(6, 9)};
        const QList<double> aftrekken{S::draw(1, 8), S::draw(2, 8), S::draw(6, 9)};
        QTest::newRow("frmTaf2, snelle sleep") << "frmTaf2" << QString() << aftrekken2;
        // Both areas were disabled; the first step opens the T area again, the H area stays shut.
        QTest::newRow("frmTaf2, na een sleep") << "frmTaf2"
                                               << "sleep" << aftrekken2;
        QTest::newRow("frmTaf, snelle sleep") << "frmTaf" << QString() << aftrekken;
        // A click disables only the H area, so the T area still takes the next drag.
        QTest::newRow("frmTaf, na een klik") << "frmTaf"
                                             << "klik" << aftrekken;
    }
    void inwisselenInHetTVlakAlleenLaatDeRestStapNietWeg()
    {
        QFETCH(QString, naam);
        QFETCH(QString, eersteSom);
        QFETCH(QList<double>, trekking);
        using S = ScriptedRandom;
        // Only frmTaf2 has lbluitleg, so the help text is checked for that window alone.
        const bool ouder = naam == "frmTaf";
        forms::Form& w = venster(naam);
        w.Show();
        if (!eersteSom.isEmpty()) {
            // The sum before is 130 - 50, answered 80. This script is declared inside the block,
            // so it is gone before the second sum's script is set up.
            ScriptedRandom eerste = ouder ? ScriptedRandom{S::draw(1, 8), S::draw(3, 8), S::draw(5, 9), S::index(0, 8)}
                                          : ScriptedRandom{S::draw(3, 9), S::draw(5, 9), S::index(0, 8)};
            child::click(knop(w, "cmdstart"));
            child::click(knop(w, "cmdbijTien"));
            if (eersteSom == "klik")
                child::click(child::find(w, "img100H(0)"));
            else
                child::drag(w, child::centreOf(child::find(w, "img100H(0)")), vrijInT);
            child::click(knop(w, "cmdrestT"));
            controleer(w, "80");
        }
        ScriptedRandom script;
        for (double d : trekking)
            script.then({d});
        script.then({S::index(0, 8)});
        child::click(knop(w, "cmdstart"));
        QCOMPARE(lbl(w, "lblgetal1").caption(), QString("120"));
        child::click(knop(w, "cmdbijTien"));
        const QPoint honderd = child::centreOf(child::find(w, "img100H(0)"));
        // In each branch the button is still down when the checks below run. The else branch
        // presses and moves without letting go, so the exchange happens on moving into T, before
        // any release.
        if (!eersteSom.isEmpty()) {
            child::drag(w, honderd, vrijInT, false);
        } else {
            child::press(w, honderd);
            child::moveTo(w, vrijInT);
        }
        QCOMPARE(getoond(w, "img10T"), reeks(1, 10));
        QCOMPARE(getoond(w, "img100H"), QList<int>{});
        QVERIFY(zichtbaar(w, "cmdrestT"));
        // 60 - 20 has been taken, which leaves 40 for the rest step.
        QCOMPARE(knop(w, "cmdrestT").caption(), QString("- 40"));
        QCOMPARE(lbl(w, "lblHerbij").caption(), QString("120 - 20 = 100"));
        QVERIFY(zichtbaar(w, "lbl10tje") && !zichtbaar(w, "lbl100tje"));
        QVERIFY(!zichtbaar(w, "lijnpijl1"));
        if (!ouder)
            QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("- 40"));
        // Lets go only now, after the checks showed the rest step already offered while dragging.
        child::release(w, vrijInT);
        child::click(knop(w, "cmdrestT"));
        controleer(w, "60");
        QCOMPARE(lbl(w, "lblmemo").caption(), "prima" + CRLF + CRLF + "120 - 60 = 60");
    }

    // The older window does not open the T area again at the next sum: after an exchange by drag, a
    // drag into it changes nothing, and the loose hundred is exchanged by a click.
    void ouderVensterOpentHetTVlakNietOpnieuw()
    {
        using S = ScriptedRandom;
        // Seven values for two sums: 130 - 50 with reward index 0, then 120 - 60 with no reward
        // index, because that sum is never checked.
        ScriptedRandom script{S::draw(1, 8), S::draw(3, 8), S::draw(5, 9), S::index(0, 8),
                              S::draw(1, 8), S::draw(2, 8), S::draw(6, 9)};
        forms::Form& w = venster("frmTaf");
        w.Show();
        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdbijTien"));
        child::drag(w, child::centreOf(child::find(w, "img100H(0)")), vrijInT);
        child::click(knop(w, "cmdrestT"));
        controleer(w, "80");

        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdbijTien"));
        // The drag exchange of the first sum left the T area disabled, and the new sum does not
        // enable it again.
        QVERIFY(!child::find(w, "lblT").enabled());
        child::drag(w, child::centreOf(child::find(w, "img100H(0)")), vrijInT);
        // The drop in T did nothing: the hundred is still loose at index 0 and no tens appeared.
        QCOMPARE(getoond(w, "img100H"), QList<int>{0});
        QCOMPARE(getoond(w, "img10T"), QList<int>{});
        QVERIFY(!zichtbaar(w, "cmdrestT"));
        // A click still exchanges the loose hundred, giving ten tens and the rest step 60 - 20 =
        // 40.
        child::click(child::find(w, "img100H(0)"));
        QCOMPARE(getoond(w, "img10T"), reeks(1, 10));
        QCOMPARE(knop(w, "cmdrestT").caption(), QString("- 40"));
    }

    // Before the first step the first step's button still waits: a loose hundred left from the sum before,
    // exchanged in the T area, offers no rest step.
    void inwisselenVoorDeEersteStapBiedtGeenRestStap()
    {
        using S = ScriptedRandom;
        // Two sums, 130 - 50 and then 120 - 60. The first is answered wrong, and no reward index
        // is queued.
        ScriptedRandom script{S::draw(3, 9), S::draw(5, 9), S::draw(2, 9), S::draw(6, 9)};
        forms::Form& w = venster("frmTaf2");
        w.Show();
        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdbijTien"));
        // Let go over the H area: the rest step is offered but the hundred stays loose, also into the next sum.
        child::drag(w, child::centreOf(child::find(w, "img100H(0)")), vrijInH);
        child::click(knop(w, "cmdrestT"));
        controleer(w, "0");

        // The loose hundred left over from the sum before is dragged into T before the new first
        // step.
        child::click(knop(w, "cmdstart"));
        child::press(w, child::centreOf(child::find(w, "img100H(0)")));
        child::moveTo(w, vrijInT);
        child::release(w, vrijInT);
        QCOMPARE(getoond(w, "img10T"), reeks(1, 10));
        // The tens appear, but the first step - 20 is still waiting, so there is no rest step and
        // lblHerbij stays empty.
        QVERIFY(zichtbaar(w, "cmdbijTien") && !zichtbaar(w, "cmdrestT"));
        QCOMPARE(lbl(w, "lblHerbij").caption(), QString());
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("- 20"));
    }

    void sleepNaastDeVlakkenVeranderdNiets()
    {
        // Only the draws for 70 + 50 are queued: the sum is never checked, so no reward index is
        // needed.
        ScriptedRandom script{ScriptedRandom::draw(7, 9), ScriptedRandom::draw(5, 9)};
        forms::Form& w = venster("frmTbij2");
        w.Show();
        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdbijTien"));
        const QString uitleg = lbl(w, "lbluitleg").caption();
        // Down through the green area onto the bottom band, never over the H area.
        const QPoint honderd = child::centreOf(child::find(w, "img100H(0)"));
        // Keeps the hundred's x and moves straight down to the bottom band, whose y is given in
        // board units through pixels.
        child::drag(w, honderd, QPoint(honderd.x(), pixels(0, 7500).y()));
        QCOMPARE(getoond(w, "img100H"), QList<int>{0});
        QCOMPARE(getoond(w, "imgbijT"), reeks(1, 2));
        QVERIFY(!zichtbaar(w, "cmdrestT"));
        QCOMPARE(lbl(w, "lblHerbij").caption(), QString());
        QCOMPARE(lbl(w, "lblgetal2b").caption(), QString());
        // Nothing changed: the hundred is still loose, two tens still wait, and the help text is
        // as it was before the drag.
        QCOMPARE(lbl(w, "lbluitleg").caption(), uitleg);
    }

    // Clicking the hundred again after the verdict offers the rest step once more; stop must clear it.
    void stopLaatGeenOudeStapStaan()
    {
        // 70 + 50, answered right, shows reward picture 3.
        ScriptedRandom script{ScriptedRandom::draw(7, 9), ScriptedRandom::draw(5, 9), ScriptedRandom::index(3, 8)};
        forms::Form& w = venster("frmTbij2");
        w.Show();
        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdbijTien"));
        child::click(child::find(w, "img100H(0)"));
        child::click(knop(w, "cmdrestT"));
        controleer(w, "120");
        // img100H(1) is the hundred already in H, and clicking it after the verdict brings
        // cmdrestT back.
        child::click(child::find(w, "img100H(1)"));
        QVERIFY(zichtbaar(w, "cmdrestT"));

        // Stop hides this window and shows frmkiesbasis. Show then brings back a board reset to
        // its opening state, with no step, verdict, reward or hundred left.
        child::click(knop(w, "cmdstop"));
        QVERIFY(!w.Visible());
        QVERIFY(venster("frmkiesbasis").Visible());
        w.Show();
        QVERIFY(zichtbaar(w, "cmdstart") && zichtbaar(w, "cmdstop"));
        QVERIFY(!zichtbaar(w, "cmdrestT") && !zichtbaar(w, "cmdbijTien") && !zichtbaar(w, "cmdcontrole"));
        QVERIFY(!zichtbaar(w, "lblmemo") && !zichtbaar(w, "shppop"));
        QCOMPARE(getoond(w, "imgpop"), QList<int>{});
        QCOMPARE(getoond(w, "img100H"), QList<int>{});
        QCOMPARE(lbl(w, "lblgetal1").caption(), QString());
        QCOMPARE(lbl(w, "lblHbij").caption(), QString());
        QCOMPARE(antwoordvak(w).text(), QString("?"));
        QVERIFY(antwoordvak(w).enabled());
        QCOMPARE(antwoordvak(w).backColor(), common::kleur::wit);
        QCOMPARE(lbl(w, "lbluitleg").caption(), CRLF + " klik op start ");
    }

    // A hundred let go over the H area stays loose through the rest step and the verdict. Stop puts it
    // away: the reopened board is clean, the next sum shows its own hundred alone, and a click or drag
    // where the loose hundred lay changes nothing.
    void losHonderdNaStopDoetNiets_data()
    {
        // The place where the old loose hundred lay is either clicked or crossed by a drag through
        // both areas.
        QTest::addColumn<bool>("klikken");
        QTest::newRow("klik") << true;
        QTest::newRow("sleep door beide vlakken") << false;
    }
    void losHonderdNaStopDoetNiets()
    {
        QFETCH(bool, klikken);
        // Draws for 130 - 50. The answer 0 is wrong, and no reward index is queued.
        ScriptedRandom script{ScriptedRandom::draw(3, 9), ScriptedRandom::draw(5, 9)};
        forms::Form& w = venster("frmTaf2");
        w.Show();
        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdbijTien"));
        // Let go over the H area: the rest step is offered but the hundred stays loose.
        child::drag(w, child::centreOf(child::find(w, "img100H(0)")), vrijInH);
        QCOMPARE(getoond(w, "img100H"), QList<int>{0});
        child::click(knop(w, "cmdrestT"));
        controleer(w, "0");
        QCOMPARE(getoond(w, "img100H"), QList<int>{0});
        child::click(knop(w, "cmdstop"));
        w.Show();
        // Stop removed the loose hundred from view. find still reaches its hidden picture, so the
        // click or drag below lands where it lay.
        QCOMPARE(getoond(w, "img100H"), QList<int>{});
        if (klikken)
            child::click(child::find(w, "img100H(0)"));
        else
            child::drag(w, child::centreOf(child::find(w, "img100H(0)")), vrijInT);
        QVERIFY(!zichtbaar(w, "cmdrestT") && !zichtbaar(w, "cmdcontrole"));
        QCOMPARE(getoond(w, "img10T"), QList<int>{});
        QCOMPARE(lbl(w, "lblHerbij").caption(), QString());
        QCOMPARE(lbl(w, "lbluitleg").caption(), CRLF + " klik op start ");
        QVERIFY(zichtbaar(w, "cmdstart") && zichtbaar(w, "cmdstop"));

        // Queues 120 - 40 for the next sum.
        script.then({ScriptedRandom::draw(2, 9), ScriptedRandom::draw(4, 9)});
        child::click(knop(w, "cmdstart"));
        QCOMPARE(lbl(w, "lblgetal1").caption(), QString("120"));
        // Only the new sum's own hundred shows, at index 1 in H.
        QCOMPARE(getoond(w, "img100H"), QList<int>{1});
    }

    void nieuwOordeelVerbergtDeVorigeBeloning()
    {
        using S = ScriptedRandom;
        // One sum, 70 + 50, and two reward indexes, 3 and 7, for its two right verdicts.
        ScriptedRandom script{S::draw(7, 9), S::draw(5, 9), S::index(3, 8), S::index(7, 8)};
        forms::Form& w = venster("frmTbij2");
        w.Show();
        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdbijTien"));
        child::click(child::find(w, "img100H(0)"));
        child::click(knop(w, "cmdrestT"));
        controleer(w, "120");
        QCOMPARE(getoond(w, "imgpop"), QList<int>{3});
        // The hundred in the H area offers the rest step again, and the same sum is judged again.
        child::click(child::find(w, "img100H(1)"));
        child::click(knop(w, "cmdrestT"));
        controleer(w, "120");
        // The second right verdict shows picture 7 alone, and picture 3 is hidden.
        QCOMPARE(getoond(w, "imgpop"), QList<int>{7});
        child::click(child::find(w, "img100H(1)"));
        child::click(knop(w, "cmdrestT"));
        // A wrong answer hides the reward, and the memo still states the sum with its right
        // result.
        controleer(w, "12");
        QCOMPARE(getoond(w, "imgpop"), QList<int>{});
        QCOMPARE(lbl(w, "lblmemo").caption(), "fout" + CRLF + CRLF + "70 + 50 = 120");
    }

    // Of two step buttons shown at once, the rest step lies in front and takes the click.
    void restStapLigtVoorDeEersteStap()
    {
        // 130 - 50 is never checked, so no reward index is queued.
        ScriptedRandom script{ScriptedRandom::draw(3, 9), ScriptedRandom::draw(5, 9)};
        forms::Form& w = venster("frmTaf2");
        w.Show();
        child::click(knop(w, "cmdstart"));
        // Clicking the hundred that stands in H exchanges it at once, before the first step. Ten
        // tens join T, and both step buttons show.
        child::click(child::find(w, "img100H(1)"));
        QVERIFY(zichtbaar(w, "cmdbijTien") && zichtbaar(w, "cmdrestT"));
        QCOMPARE(getoond(w, "img10T"), reeks(1, 10));
        QCOMPARE(lbl(w, "lblHerbij").caption(), QString("130 - 30 = 100"));
        // controlAt at the centre of the first step button finds the rest step button, so the rest
        // step button lies on top.
        QCOMPARE(w.controlAt(child::centreOf(knop(w, "cmdbijTien"))), &child::find(w, "cmdrestT"));
        child::click(knop(w, "cmdrestT"));
        // Only the rest step button goes, and the first step button stays.
        QVERIFY(zichtbaar(w, "cmdbijTien") && !zichtbaar(w, "cmdrestT"));
        QVERIFY(zichtbaar(w, "cmdcontrole"));
    }

    void ouderVensterZonderUitleg()
    {
        using S = ScriptedRandom;
        // 370 - 80, answered right, shows reward picture 1.
        ScriptedRandom script{S::draw(3, 8), S::draw(5, 8), S::draw(3, 9), S::index(1, 8)};
        forms::Form& w = venster("frmTaf");
        w.Show();
        // control returns nothing here, because the older window has no help label.
        QVERIFY(!w.control("lbluitleg"));
        QVERIFY(child::find(w, "cmdstop").left() < child::find(w, "cmdcontrole").left());
        child::click(knop(w, "cmdstart"));
        // Unlike frmTbij2, this window opens the answer box straight after start.
        QVERIFY(antwoordvak(w).enabled());
        // Three hundreds stand in H at indexes 1 to 3.
        QCOMPARE(getoond(w, "img100H"), reeks(1, 3));
        child::click(knop(w, "cmdbijTien"));
        // After - 70 the seven tens are gone, and one hundred becomes loose at index 0, next to
        // the two at indexes 1 and 2.
        QCOMPARE(getoond(w, "img100H"), reeks(0, 2));
        // A click on a hundred that stays only puts the loose hundred back; the loose hundred exchanges.
        child::click(child::find(w, "img100H(1)"));
        QVERIFY(!zichtbaar(w, "cmdrestT"));
        child::click(child::find(w, "img100H(0)"));
        // Exchanging the loose hundred leaves two hundreds and ten tens, so 370 - 70 = 300, and 80
        // - 70 = 10 is left for the rest step.
        QCOMPARE(getoond(w, "img100H"), reeks(1, 2));
        QCOMPARE(getoond(w, "img10T"), reeks(1, 10));
        QCOMPARE(lbl(w, "lblHerbij").caption(), QString("370 - 70 = 300"));
        child::click(knop(w, "cmdrestT"));
        // Nine tens remain, so 300 - 10 = 290.
        QCOMPARE(getoond(w, "img10T"), reeks(1, 9));
        controleer(w, "290");
        QCOMPARE(lbl(w, "lblmemo").caption(), "prima" + CRLF + CRLF + "370 - 80 = 290");
        QCOMPARE(lbl(w, "lbltotaal").caption(), QString("300 - 10 = 290"));
        QCOMPARE(getoond(w, "imgpop"), QList<int>{1});
    }
};

// QTEST_MAIN supplies main, which builds the application object and runs every private slot above.
// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestBlokbord)
#include "tst_blokbord.moc"
