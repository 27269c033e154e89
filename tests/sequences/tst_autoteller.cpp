// The odometer: a sum worked place by place with step buttons, the written-out row that follows the
// counter, the finish that copies it into the sum and the check with its marks.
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

// The back colour of Shape2 and the sum-row labels before any verdict; juist and fout are the
// colours a right or wrong check gives them.
constexpr std::uint32_t som = 0x4FF2;
constexpr std::uint32_t juist = 0x356A00;
constexpr std::uint32_t fout = 0xE8;

// The written-out row: the first number, then sign and total for hundreds, tens and ones, then "="
// and the counter, which always shows the first number plus all steps taken.
QStringList rij(const Form& f)
{
    return opschriften(f, {"lblgetal1kopie", "lblteken4", "lblhonderden2", "lblteken2", "lbltienen2", "lblteken3",
                           "lblenen2", "lblgelijk2", "lblautoteller"});
}

// The sum row: first number, operator, second number, "=" and the result, which stays empty until
// the finish copies the counter in.
QStringList somrij(const Form& f)
{
    return opschriften(f, {"lblgetal1", "lblteken", "lblgetal2", "lblgelijk", "lbluitkomst"});
}

// The place totals of hundreds, tens and ones; each stays empty until a step in that place.
QStringList totalen(const Form& f)
{
    return {lbl(f, "lblhonderden").caption(), lbl(f, "lbltienen").caption(), lbl(f, "lblenen").caption()};
}

// The buttons the child can press, in the window's order.
QStringList knoppen(const Form& f)
{
    // cmdcontrole is the finish that copies the counter into the sum and cmdcontrol the check that
    // judges it; both are listed so tests can tell which one is offered.
    QStringList r;
    for (const char* n : {"cmdplus", "cmdmin", "cmdstop", "cmdplus100", "cmdplus10", "cmdplus1", "cmdmin10", "cmdmin1",
                          "cmdcontrole", "cmdcontrol"})
        if (knop(f, n).visible())
            r << n;
    return r;
}

// The five step buttons an exercise shows.
const QStringList stappen = {"cmdplus100", "cmdplus10", "cmdplus1", "cmdmin10", "cmdmin1"};

void druk(const Form& f, const QStringList& namen)
{
    for (const QString& n : namen)
        child::click(knop(f, n));
}

// The verdict: the colour of the sum row, which marks show and whether "=" is struck through.
void vergelijkOordeel(const Form& f, std::uint32_t kleur, bool groen, bool rood)
{
    // Shape2 is the band behind the sum row and takes the same colour as its five labels.
    QCOMPARE(child::find<Shape>(f, "Shape2").backColor(), kleur);
    for (const char* n : {"lblgetal1", "lblteken", "lblgetal2", "lblgelijk", "lbluitkomst"})
        QCOMPARE(lbl(f, n).backColor(), kleur);
    // Both green marks and both red marks must share one visibility.
    for (int i : {0, 1}) {
        QCOMPARE(child::find(f, QStringLiteral("imggroen(%1)").arg(i)).visible(), groen);
        QCOMPARE(child::find(f, QStringLiteral("imgrood(%1)").arg(i)).visible(), rood);
    }
    // The stroke through "=" shows only on a wrong verdict.
    QCOMPARE(child::find(f, "linefout").visible(), rood);
}

// 234 + 123: hundreds, tens and ones of both numbers.
R optelling()
{
    // Digits are drawn place by place, first number then second: 2, 3, 4 make 234 and 1, 2, 3 make
    // 123.
    return R{R::draw(2, 5), R::draw(3, 5), R::draw(4, 9), R::draw(1, 5), R::draw(2, 3), R::draw(3, 9)};
}
// 63 - 24
R aftrekking()
{
    // A subtraction draws only tens and ones: 6, 3 make 63 and 2, 4 make 24.
    return R{R::draw(6, 9), R::draw(3, 9), R::draw(2, 4), R::draw(4, 9)};
}

} // namespace

class TestAutoteller : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        app::registerWindows();
        child::registerStandInChooser();
    }
    void cleanup() { Registry::instance().closeAll(); }

    void geopend()
    {
        Form& f = child::open("frmautoteller2");
        QCOMPARE(f.caption(), QString("autoteller"));
        // Before any exercise the +100 step is already offered next to plus, min and stop.
        QCOMPARE(knoppen(f), (QStringList{"cmdplus", "cmdmin", "cmdstop", "cmdplus100"}));
        QCOMPARE(knop(f, "cmdplus100").caption(), QString(" + 100"));
        QCOMPARE(knop(f, "cmdplus1").caption(), QString("+ 1"));
        QCOMPARE(knop(f, "cmdmin10").caption(), QString("- 10"));
        QCOMPARE(knop(f, "cmdstop").toolTipText(), QString("stop !"));
        QCOMPARE(knop(f, "cmdcontrole").toolTipText(), QString());
        QCOMPARE(knop(f, "cmdcontrol").toolTipText(), QString());
        QCOMPARE(child::find(f, "Image2").toolTipText(), QString());
        QCOMPARE(child::find<Image>(f, "imggroen(0)").pictureRole(), QString("groenteken"));
        QCOMPARE(child::find<Image>(f, "imgrood(1)").pictureRole(), QString("roodteken"));
    }

    // The stroke lies over the "=" it strikes through; the arrows lie over the bands they cross.
    void voorEnAchter()
    {
        Form& f = child::open("frmautoteller2");
        QVERIFY(voor(f, "linefout", "lblgelijk"));
        QVERIFY(voor(f, "lblgelijk", "Shape2"));
        QVERIFY(voor(f, "Line13", "Shape2"));
        QVERIFY(voor(f, "Line12", "Shape1"));
        QVERIFY(voor(f, "lblgetal1kopie", "Shape1"));
        QVERIFY(voor(f, "imggroen(1)", "Shape2"));
    }

    void optellen()
    {
        R script = optelling();
        Form& f = child::open("frmautoteller2");
        child::click(knop(f, "cmdplus"));
        QCOMPARE(script.seeds(), 1);
        QCOMPARE(somrij(f), (QStringList{"234", "+", "123", "=", ""}));
        // The counter starts at the first number, so the row ends in 234 while all totals are
        // still empty.
        QCOMPARE(rij(f), (QStringList{"234", "+", "", "+", "", "+", "", "=", "234"}));
        QCOMPARE(knoppen(f), (QStringList{"cmdplus100", "cmdplus10", "cmdplus1", "cmdmin10", "cmdmin1"}));

        druk(f, {"cmdplus100", "cmdplus10", "cmdplus10"});
        // Hundreds and tens steps alone never offer the finish.
        QVERIFY(!knop(f, "cmdcontrole").visible()); // only a ones step brings the finish
        druk(f, {"cmdplus1", "cmdplus1", "cmdplus1"});
        // 234 + 100 + 20 + 3 = 357, which is 234 + 123.
        QCOMPARE(totalen(f), (QStringList{"100", "20", "3"}));
        QCOMPARE(rij(f), (QStringList{"234", "+", "100", "+", "20", "+", "3", "=", "357"}));
        QCOMPARE(knoppen(f), stappen + QStringList{"cmdcontrole"});

        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(somrij(f), (QStringList{"234", "+", "123", "=", "357"}));
        // After the finish only +100 and the check remain; the sum row is not yet judged.
        QCOMPARE(knoppen(f), (QStringList{"cmdplus100", "cmdcontrol"}));
        vergelijkOordeel(f, som, false, false);

        // The check finds 357 right: green marks and the right colour, the start buttons return
        // and lblgt is emptied.
        child::click(knop(f, "cmdcontrol"));
        vergelijkOordeel(f, juist, true, false);
        QCOMPARE(knoppen(f), (QStringList{"cmdplus", "cmdmin", "cmdstop", "cmdplus100"}));
        QCOMPARE(lbl(f, "lblgt").caption(), QString());
    }

    void aftrekken()
    {
        R script = aftrekking();
        Form& f = child::open("frmautoteller2");
        child::click(knop(f, "cmdmin"));
        QCOMPARE(somrij(f), (QStringList{"63", "-", "24", "=", ""}));
        // A subtraction shows no sign before hundreds and the counter starts at 63.
        QCOMPARE(rij(f), (QStringList{"63", "", "", "-", "", "-", "", "=", "63"}));

        druk(f, {"cmdmin10", "cmdmin10"});
        QVERIFY(!knop(f, "cmdcontrole").visible());
        druk(f, {"cmdmin1", "cmdmin1", "cmdmin1", "cmdmin1"});
        // Minus steps carry their sign in the total: 63 - 20 - 4 = 39, with the hundreds untouched
        // and empty.
        QCOMPARE(totalen(f), (QStringList{"", "-20", "-4"}));
        QCOMPARE(rij(f), (QStringList{"63", "", "", "", "-20", "", "-4", "=", "39"}));
        druk(f, {"cmdcontrole", "cmdcontrol"});
        QCOMPARE(somrij(f), (QStringList{"63", "-", "24", "=", "39"}));
        vergelijkOordeel(f, juist, true, false);
        QCOMPARE(lbl(f, "lblgt").caption(), QString());
    }

    // The finish goes at a step of -10 and comes back with the next ones step.
    void afwerkknop()
    {
        R script = optelling();
        Form& f = child::open("frmautoteller2");
        druk(f, {"cmdplus", "cmdplus1"});
        QVERIFY(knop(f, "cmdcontrole").visible());
        druk(f, {"cmdplus100", "cmdplus10"});
        QVERIFY(knop(f, "cmdcontrole").visible());
        // A -10 step takes the finish away; the next ones step, even -1, brings it back.
        child::click(knop(f, "cmdmin10"));
        QCOMPARE(knoppen(f), stappen);
        child::click(knop(f, "cmdmin1"));
        QCOMPARE(knoppen(f), stappen + QStringList{"cmdcontrole"});
    }

    void verkeerdAfgewerkt()
    {
        R script = optelling();
        Form& f = child::open("frmautoteller2");
        // Only +100 and +1 give 234 + 101 = 335, copied as the result; 335 is not 357, so red
        // marks show and "=" is struck through.
        druk(f, {"cmdplus", "cmdplus100", "cmdplus1", "cmdcontrole", "cmdcontrol"});
        QCOMPARE(somrij(f), (QStringList{"234", "+", "123", "=", "335"}));
        vergelijkOordeel(f, fout, false, true);
        QCOMPARE(knoppen(f), (QStringList{"cmdplus", "cmdmin", "cmdstop", "cmdplus100"}));

        // The next exercise clears the totals, the row and the verdict.
        script.then({R::draw(1, 5), R::draw(1, 5), R::draw(1, 9), R::draw(1, 5), R::draw(1, 3), R::draw(1, 9)});
        child::click(knop(f, "cmdplus"));
        vergelijkOordeel(f, som, false, false);
        QCOMPARE(somrij(f), (QStringList{"111", "+", "111", "=", ""}));
        QCOMPARE(totalen(f), (QStringList{"", "", ""}));
        QCOMPARE(rij(f), (QStringList{"111", "+", "", "+", "", "+", "", "=", "111"}));
    }

    // Steps the other way bring a total back; the sign before it keeps the row true.
    void richtingGemengd_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QStringList>("stappen");
        QTest::addColumn<QStringList>("verwacht");
        // Back to zero, the tens total shows "0" with its "+" and the counter returns to 234.
        QTest::newRow("+10 after -10") << true << QStringList{"cmdmin10", "cmdplus10"}
                                       << QStringList{"234", "+", "", "+", "0", "+", "", "=", "234"};
        // A negative total blanks the sign before it and carries its own minus: 234 - 1 = 233.
        QTest::newRow("-1 in an addition")
            << true << QStringList{"cmdmin1"} << QStringList{"234", "+", "", "+", "", "", "-1", "=", "233"};
        // A positive total in a subtraction gets "+" before it: 63 + 10 = 73.
        QTest::newRow("+10 in a subtraction")
            << false << QStringList{"cmdplus10"} << QStringList{"63", "", "", "+", "10", "-", "", "=", "73"};
        QTest::newRow("+100 in a subtraction")
            << false << QStringList{"cmdplus100"} << QStringList{"63", "+", "100", "-", "", "-", "", "=", "163"};
        // -20 + 10 = -10 is still negative, so its sign stays blank and the counter reads 53.
        QTest::newRow("-20 +10 stays negative") << false << QStringList{"cmdmin10", "cmdmin10", "cmdplus10"}
                                                << QStringList{"63", "", "", "", "-10", "-", "", "=", "53"};
    }
    void richtingGemengd()
    {
        QFETCH(bool, plus);
        QFETCH(QStringList, stappen);
        QFETCH(QStringList, verwacht);
        R script = plus ? optelling() : aftrekking();
        Form& f = child::open("frmautoteller2");
        child::click(knop(f, plus ? "cmdplus" : "cmdmin"));
        druk(f, stappen);
        QCOMPARE(rij(f), verwacht);
    }

    // +100 is there before any exercise: hundreds of presses neither overflow nor fail, and a check
    // without an exercise is simply wrong.
    void vierhonderdKeerHonderdZonderOefening()
    {
        Form& f = child::open("frmautoteller2");
        // Without an exercise the counter starts from zero: 400 × 100 = 40000.
        for (int i = 0; i < 400; ++i)
            child::click(knop(f, "cmdplus100"));
        QCOMPARE(lbl(f, "lblautoteller").caption(), QString("40000"));
        QCOMPARE(lbl(f, "lblhonderden2").caption(), QString("40000"));
        druk(f, {"cmdplus1", "cmdcontrole"});
        // The finish copies 40001; the check then judges it wrong, as no sum was set.
        QCOMPARE(lbl(f, "lbluitkomst").caption(), QString("40001"));
        child::click(knop(f, "cmdcontrol"));
        vergelijkOordeel(f, fout, false, true);
        QCOMPARE(knoppen(f), (QStringList{"cmdplus", "cmdmin", "cmdstop", "cmdplus100"}));
    }

    void vierhonderdKeerHonderdInEenOefening()
    {
        R script = optelling();
        Form& f = child::open("frmautoteller2");
        child::click(knop(f, "cmdplus"));
        for (int i = 0; i < 400; ++i)
            child::click(knop(f, "cmdplus100"));
        // In an exercise the counter starts at 234, so 400 presses reach 40234.
        QCOMPARE(lbl(f, "lblautoteller").caption(), QString("40234"));
        druk(f, {"cmdplus1", "cmdcontrole", "cmdcontrol"});
        vergelijkOordeel(f, fout, false, true);
    }

    // Stop clears the rows after the hand-over; the sum row keeps its verdict until the next start.
    void stop()
    {
        R script = optelling();
        Form& f = child::open("frmautoteller2");
        druk(f, {"cmdplus", "cmdplus100", "cmdplus1", "cmdcontrole", "cmdcontrol", "cmdstop"});
        QVERIFY(!f.Visible());
        QVERIFY(Registry::instance().form("frmkiesbasis").Visible());
        // The hidden window is shown again to read what stop left behind.
        f.Show();
        QCOMPARE(knoppen(f), (QStringList{"cmdplus", "cmdmin", "cmdstop", "cmdplus100"}));
        // Stop clears the written-out row, all but its "=".
        QCOMPARE(rij(f), (QStringList{"", "", "", "", "", "", "", "=", ""}));
        QCOMPARE(totalen(f), (QStringList{"", "", ""}));
        // The sum row keeps the wrong verdict's numbers and colour, though the red marks are
        // hidden.
        QCOMPARE(somrij(f), (QStringList{"234", "+", "123", "=", "335"}));
        QCOMPARE(child::find<Shape>(f, "Shape2").backColor(), fout);
        QVERIFY(!child::find(f, "imgrood(0)").visible());
    }
};

QTEST_MAIN(TestAutoteller)
#include "tst_autoteller.moc"
