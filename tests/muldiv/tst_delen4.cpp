// Division facts: a table chosen, the division answered with one of ten buttons, the window green or
// red with the help table, and a series of 20 that ends with one reward picture per right answer.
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

// Joins the five question labels with single spaces, so "42", ":", "6", "=" and an empty answer
// give "42 : 6 = ", and five empty labels give " :  = ".
QString vraag(const Form& f)
{
    return opschriften(f, {"lblproduct", "lbdeel", "lbldeler", "lblgelijk", "lbluitkomst"}).join(' ');
}
// The nine table buttons for 2 to 10 plus cmdstart, the "alles" button that also draws the
// divisor; they are checked as one group to see whether a table can be chosen.
const QStringList tafelknoppen{"cmdtwee",  "cmddrie", "cmdvier",  "cmdvijf", "cmdzes",
                               "cmdzeven", "cmdacht", "cmdnegen", "cmdtien", "cmdstart"};
// Counts the visible children among the given names, so a whole group can be checked as 10 or 0 in
// one compare.
int zichtbaar(const Form& f, const QStringList& namen)
{
    int n = 0;
    for (const QString& naam : namen)
        n += child::find(f, naam).visible() ? 1 : 0;
    return n;
}
// Builds cmdlinks1 to cmdlinks10, the ten answer buttons, anew on each call.
QStringList antwoordknoppen()
{
    QStringList namen;
    for (int k = 1; k <= 10; ++k)
        namen << QStringLiteral("cmdlinks%1").arg(k);
    return namen;
}
// Returns the indices of the visible reward pictures imgspace(0) to imgspace(19) in ascending
// order, so a series with 13 right answers should give 0 to 12.
QList<int> beloningen(const Form& f)
{
    QList<int> wie;
    for (int i = 0; i <= 19; ++i)
        if (child::find(f, QStringLiteral("imgspace(%1)").arg(i)).visible())
            wie << i;
    return wie;
}

// One question of the table of 6 with the quotient 7 (42 : 6), answered with k.
void beantwoord(Form& f, R& script, int k)
{
    // The draw is queued before the click because the table button uses it to ask the question; 7
    // with the table of 6 gives 42 : 6, so k = 7 is right and any other k is wrong.
    script.then({R::draw(7, 10)});
    child::click(knop(f, "cmdzes"));
    child::click(knop(f, QStringLiteral("cmdlinks%1").arg(k)));
}

// The background colours compared against the window: the idle and question state, a right answer
// and a wrong answer.
const quint32 oranje = 0x5B91FF, groen = 35328, rood = 2042364;

} // namespace

class TestDelen4 : public QObject {
    Q_OBJECT

private slots:
    // Registers the windows and the chooser once for all test functions, and each function then
    // opens the window it needs.
    void initTestCase()
    {
        app::registerWindows();
        child::registerStandInChooser();
    }
    // Runs after each test function, so the windows one function opened are closed before the next
    // function starts.
    void cleanup() { Registry::instance().closeAll(); }

    void vraagEnJuistAntwoord()
    {
        // One draw for the single question of the table of 6; the later question queues its own
        // draw.
        R script{R::draw(7, 10)};
        Form& f = child::open("frmdelen4");
        QCOMPARE(f.caption(), QString("Deling automatiseren"));
        QCOMPARE(f.backColor(), oranje);
        QCOMPARE(lbl(f, "lblteller").caption() + "/" + lbl(f, "lbltotaal").caption(), QString("0/0"));
        QCOMPARE(zichtbaar(f, tafelknoppen), 10);
        QCOMPARE(knop(f, "cmdtwee").caption(), QString(":  2"));
        QVERIFY(knop(f, "cmdstop").visible() && !knop(f, "cmdnieuw").visible());

        // Choosing a table hides the table buttons and stop, and shows the ten answer buttons.
        child::click(knop(f, "cmdzes"));
        QCOMPARE(vraag(f), QString("42 : 6 = "));
        QCOMPARE(zichtbaar(f, antwoordknoppen()), 10);
        QCOMPARE(zichtbaar(f, tafelknoppen), 0);
        QVERIFY(!knop(f, "cmdstop").visible());

        // After a right answer the table buttons return, but stop stays hidden because in the
        // middle of a series it is not offered.
        child::click(knop(f, "cmdlinks7"));
        QCOMPARE(vraag(f), QString("42 : 6 = 7"));
        QCOMPARE(f.backColor(), quint32(groen));
        QCOMPARE(lbl(f, "lblmemo").caption(), " dat is juist" + CRLF + "42 = 6 x 7");
        QVERIFY(!lbl(f, "lblhulp").visible() && !child::find(f, "Line1").visible());
        QCOMPARE(lbl(f, "lblteller").caption() + "/" + lbl(f, "lbltotaal").caption(), QString("1/1"));
        QCOMPARE(zichtbaar(f, antwoordknoppen()), 0);
        QCOMPARE(zichtbaar(f, tafelknoppen), 10);
        QVERIFY(!knop(f, "cmdstop").visible());

        // The next question clears the verdict and makes the window orange again.
        script.then({R::draw(3, 10)});
        child::click(knop(f, "cmdtwee"));
        QCOMPARE(vraag(f), QString("6 : 2 = "));
        QCOMPARE(f.backColor(), oranje);
        QCOMPARE(lbl(f, "lblmemo").caption(), QString());
    }

    void foutAntwoordToontDeTafel_data()
    {
        // tafelknop is the button to click and tafel is the exact help text with all its padding,
        // because the caption is compared character by character.
        QTest::addColumn<QString>("tafelknop");
        QTest::addColumn<QString>("tafel");
        const QString s = " ________________________";
        // Taken together, the rows cover dividends of one, two and three digits, so the column
        // padding differs from row to row.
        QTest::newRow(": 2") << "cmdtwee"
                             << " even herhalen " + s + CRLF + "  2 : 2 =   1 " + CRLF + "  4 : 2 =   2 " + CRLF +
                                    "  6 : 2 =   3 " + CRLF + "  8 : 2 =   4 " + CRLF + " 10 : 2 =   5 " + CRLF +
                                    " 12 : 2 =   6 " + CRLF + " 14 : 2 =   7 " + CRLF + " 16 : 2 =   8 " + CRLF +
                                    " 18 : 2 =   9 " + CRLF + " 20 : 2 = 10 " + s;
        QTest::newRow(": 3") << "cmddrie"
                             << " even herhalen " + s + CRLF + "   3 : 3 =   1 " + CRLF + "   6 : 3 =   2 " + CRLF +
                                    "   9 : 3 =   3 " + CRLF + " 12 : 3 =   4 " + CRLF + " 15 : 3 =   5 " + CRLF +
                                    " 18 : 3 =   6 " + CRLF + " 21 : 3 =   7 " + CRLF + " 24 : 3 =   8 " + CRLF +
                                    " 27 : 3 =   9 " + CRLF + " 30 : 3 = 10 " + s;
        QTest::newRow(": 10") << "cmdtien"
                              << " even herhalen " + s + CRLF + "  10 : 10 =   1 " + CRLF + "  20 : 10 =   2 " + CRLF +
                                     "  30 : 10 =   3 " + CRLF + "  40 : 10 =   4 " + CRLF + "  50 : 10 =   5 " + CRLF +
                                     "  60 : 10 =   6 " + CRLF + "  70 : 10 =   7 " + CRLF + "  80 : 10 =   8 " + CRLF +
                                     "  90 : 10 =   9 " + CRLF + "100 : 10 = 10 " + s;
    }
    void foutAntwoordToontDeTafel()
    {
        QFETCH(QString, tafelknop);
        QFETCH(QString, tafel);
        // Quotient 4 answered with 5, which is wrong in every row of the table.
        R script{R::draw(4, 10)};
        Form& f = child::open("frmdelen4");
        child::click(knop(f, tafelknop));
        child::click(knop(f, "cmdlinks5"));
        QCOMPARE(f.backColor(), quint32(rood));
        QVERIFY(child::find(f, "Line1").visible());
        QCOMPARE(lbl(f, "lblmemo").caption(), QString(" dat is fout"));
        QVERIFY(lbl(f, "lblhulp").visible());
        QCOMPARE(lbl(f, "lblhulp").caption(), tafel);
        // A wrong answer raises only the total, which gives 0 of 1.
        QCOMPARE(lbl(f, "lblteller").caption() + "/" + lbl(f, "lbltotaal").caption(), QString("0/1"));
    }

    // "alles" can draw the divisor 1: a wrong answer there has no table to show.
    void allesMetDeler1()
    {
        // Start draws the divisor first and the quotient second, so 1 and 3 give 3 : 1, and the
        // answer 2 is wrong.
        R script{R::draw(1, 10), R::draw(3, 10)};
        Form& f = child::open("frmdelen4");
        child::click(knop(f, "cmdstart"));
        QCOMPARE(vraag(f), QString("3 : 1 = "));
        child::click(knop(f, "cmdlinks2"));
        QCOMPARE(lbl(f, "lblmemo").caption(), QString(" dat is fout"));
        QVERIFY(child::find(f, "Line1").visible());
        QVERIFY(!lbl(f, "lblhulp").visible());
    }

    void eindeVanDeReeks_data()
    {
        QTest::addColumn<int>("juist");
        QTest::newRow("none right") << 0;
        QTest::newRow("13 right") << 13;
        QTest::newRow("all right") << 20;
    }
    void eindeVanDeReeks()
    {
        QFETCH(int, juist);
        // The script starts empty, and beantwoord queues one draw for each question.
        R script;
        Form& f = child::open("frmdelen4");
        // Nineteen questions, of which the first juist are answered right; in the all-right row
        // all nineteen are right.
        for (int i = 1; i < 20; ++i)
            beantwoord(f, script, i <= juist ? 7 : 3);
        // No reward picture appears before the series is complete, and neither nieuw nor stop is
        // offered yet.
        QVERIFY(beloningen(f).isEmpty());
        QVERIFY(!knop(f, "cmdnieuw").visible() && !knop(f, "cmdstop").visible());

        // The twentieth answer is right only in the all-right row, so with 13 right the series
        // ends on a wrong answer.
        beantwoord(f, script, juist == 20 ? 7 : 3);
        QCOMPARE(f.backColor(), quint32(juist == 20 ? groen : rood));
        QCOMPARE(child::find(f, "Line1").visible(), juist != 20);
        // At the end of a series the verdict text and the help table are emptied, while the colour
        // and Line1 still show the last verdict.
        QCOMPARE(lbl(f, "lblmemo").caption(), QString());
        QCOMPARE(lbl(f, "lblhulp").caption(), QString());
        QCOMPARE(lbl(f, "lblteller").caption() + "/" + lbl(f, "lbltotaal").caption(),
                 QStringLiteral("%1/20").arg(juist));
        // The expected rewards are one picture per right answer, counted from index 0 up to juist
        // - 1.
        QList<int> verwacht;
        for (int i = 0; i < juist; ++i)
            verwacht << i;
        QCOMPARE(beloningen(f), verwacht);
        QCOMPARE(zichtbaar(f, tafelknoppen), 0);
        QCOMPARE(zichtbaar(f, antwoordknoppen()), 0);
        QVERIFY(knop(f, "cmdnieuw").visible() && knop(f, "cmdstop").visible());

        // New series: counters 0, no rewards, the table buttons back, stop stays until a table is chosen.
        child::click(knop(f, "cmdnieuw"));
        QCOMPARE(lbl(f, "lblteller").caption() + "/" + lbl(f, "lbltotaal").caption(), QString("0/0"));
        QVERIFY(beloningen(f).isEmpty());
        QCOMPARE(f.backColor(), oranje);
        QCOMPARE(vraag(f), QString(" :  = "));
        QCOMPARE(zichtbaar(f, tafelknoppen), 10);
        QVERIFY(!knop(f, "cmdnieuw").visible() && knop(f, "cmdstop").visible());
        // A draw is queued because choosing a table asks a question at once.
        script.then({R::draw(2, 10)});
        child::click(knop(f, "cmdvijf"));
        QVERIFY(!knop(f, "cmdstop").visible());
    }

    // Stop after a series: the idle window on the next visit, where the window was left.
    void stopEnTerug()
    {
        R script;
        Form& f = child::open("frmdelen4");
        // Twenty right answers end the series, and ending it is what offers stop again.
        for (int i = 0; i < 20; ++i)
            beantwoord(f, script, 7);
        // Moves the window so that the reopen can show that its position survives hiding.
        f.Move(300, 450);
        child::click(knop(f, "cmdstop"));
        QVERIFY(!f.Visible());
        QVERIFY(Registry::instance().form("frmkiesbasis").Visible());

        // Reopening gives back the same object f, reset to the idle state but still at its moved
        // position.
        child::open("frmdelen4");
        QCOMPARE(f.Left(), 300.0);
        QCOMPARE(f.Top(), 450.0);
        QCOMPARE(f.backColor(), oranje);
        QCOMPARE(lbl(f, "lblteller").caption() + "/" + lbl(f, "lbltotaal").caption(), QString("0/0"));
        QVERIFY(beloningen(f).isEmpty());
        QCOMPARE(zichtbaar(f, tafelknoppen), 10);
        QCOMPARE(zichtbaar(f, antwoordknoppen()), 0);
        QVERIFY(knop(f, "cmdstop").visible() && !knop(f, "cmdnieuw").visible());
    }
};

QTEST_MAIN(TestDelen4)
#include "tst_delen4.moc"
