// Written column division: the board pre-fills what the child need not write, each box typed moves
// the focus on and reveals the next box, the remainder joins the quotient and CONTROLE judges it in
// a series of 10.
#include "app/windows.h"
#include "child.h"
#include "forms/registry.h"
#include "lees.h"
#include "scriptedrandom.h"

#include <QLineEdit>
#include <QTest>

using namespace forms;
using namespace lees;
using R = ScriptedRandom;

namespace {

// Reads as "right/total". It shows "0/1" right after the first start, because the total grows when
// an exercise starts, and "1/1" once that exercise is judged right.
QString tellers(const Form& f)
{
    return lbl(f, "lblteller").caption() + "/" + lbl(f, "lbltotaal").caption();
}

// Types each character where the focus is, as a child at the keyboard does.
void tik(Form& f, const QString& tekens)
{
    // The target is looked up again for every character, because the window moves the focus after
    // each box it accepts. A failing QVERIFY2 returns from tik only, so the calling test carries
    // on after it.
    for (QChar teken : tekens) {
        QWidget* doel = f.focusWidget();
        QVERIFY2(doel, "no box has the focus");
        QTest::keyClick(doel, teken.toLatin1());
    }
}
bool heeftFocus(const Form& f, const QString& naam)
{
    return child::find(f, naam).hasFocus();
}

// 432 = 54 × 8. The divisor comes first, then 5 (with bound 99) and 4, which match the digits of
// the quotient 54.
void deling432door8(R& script)
{
    script.then({R::draw(8, 9), R::draw(5, 99), R::draw(4, 9)});
}
void deling757door3(R& script)
{
    // The dividend is scripted whole. 757 : 3 = 252 rest 1, which is the answer oordeel757 and
    // reeksVan10 type.
    script.then({R::draw(3, 9), R::draw(757, 999)});
}
// Opens the window and starts its division: 432 : 8 in frmcijferdelen, 757 : 3 in frmcijferdelen2.
Form& begin(R& script, const QString& venster)
{
    // Any window name other than "frmcijferdelen" gets 757 : 3.
    if (venster == "frmcijferdelen")
        deling432door8(script);
    else
        deling757door3(script);
    Form& f = child::open(venster);
    child::click(knop(f, "cmdstart"));
    return f;
}

// These are the ten working boxes in the order the child fills them in frmcijferdelen. zichtbaar
// keeps the order of the list it is given, so every expected list must follow this order.
const QStringList werkvakken{"txtHx(0)", "txtHr",   "txtT(0)", "txtT(1)", "txtT(2)",
                             "txtTr",    "txtE(0)", "txtE(1)", "txtE(2)", "txtrest"};
// The fourteen lines of the written division, read through zichtbaar in the same way.
const QStringList lijnen{"lneHT",     "lnemin(0)", "lnemin(1)", "lnemin(2)", "lneHT1(0)", "lneHT1(1)", "lneHT1(2)",
                         "lneHT1(3)", "lneE(0)",   "lneE(1)",   "lneE(2)",   "lneE(3)",   "lneE(4)",   "lneE(5)"};
QStringList zichtbaar(const Form& f, const QStringList& namen)
{
    QStringList wie;
    for (const QString& n : namen)
        if (child::find(f, n).visible())
            wie << n;
    return wie;
}

// The cleared board: grey, the dividend and divisor boxes empty, everything of the working hidden.
void isLeeg(const Form& f)
{
    // isLeeg is used after cmdnieuw, after stop, and again after the window is shown anew.
    QCOMPARE(f.backColor(), 0xC0C0C0u);
    QCOMPARE(zichtbaar(f, werkvakken), QStringList{});
    QCOMPARE(zichtbaar(f, lijnen), QStringList{});
    // The dividend boxes and the quotient boxes share the indices 0 … 2. All six txtorde labels
    // must be hidden too.
    for (int i = 0; i <= 2; ++i) {
        QVERIFY(!child::find(f, QStringLiteral("txtquotient(%1)").arg(i)).visible());
        QCOMPARE(vak(f, QStringLiteral("txtdeeltal(%1)").arg(i)).text(), QString());
    }
    for (int i = 0; i <= 5; ++i)
        QVERIFY(!child::find(f, QStringLiteral("txtorde(%1)").arg(i)).visible());
    QVERIFY(!lbl(f, "lbluitkomst").visible());
    QCOMPARE(vak(f, "txtdeler").text(), QString());
    QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstop2").visible());
    QVERIFY(!knop(f, "Command1").visible() && !knop(f, "cmdnieuw").visible());
}

// 432 : 8 worked through with the given quotient digits, the working (tens product, difference,
// units brought down, units product) and the remainder as the child writes them.
void werk432(Form& f, QChar tiental, QChar eenheid, const QString& werk = "403232", QChar rest = '0')
{
    // The keys follow the box order of start432door8: tens digit of the quotient, tens product and
    // difference ("40", "3"), the unit brought down ("2"), units digit of the quotient, units
    // product ("32") and remainder. The default work is 43 − 40 = 3 and 32 − 32 = 0.
    tik(f, QString(tiental) + werk.left(4) + eenheid + werk.mid(4, 2) + rest);
}

} // namespace

class TestCijferdelen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        app::registerWindows();
        child::registerStandInChooser();
    }
    void cleanup() { Registry::instance().closeAll(); }

    void start432door8()
    {
        R script;
        deling432door8(script);
        Form& f = child::open("frmcijferdelen");
        QCOMPARE(f.caption(), QString("cijferen : delen"));
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstop2").visible());
        child::click(knop(f, "cmdstart"));

        // The hundreds digit 4 is below 8, so the window writes the hundreds step itself. It puts
        // 0 in txtHx(0), leaves 4 in txtHr and brings the tens digit 3 down into txtT(0), making
        // 43.
        QCOMPARE(vak(f, "txtdeeltal(0)").text() + vak(f, "txtdeeltal(1)").text() + vak(f, "txtdeeltal(2)").text(),
                 QString("432"));
        QCOMPARE(vak(f, "txtdeler").text(), QString("8"));
        QCOMPARE(vak(f, "txtHx(0)").text(), QString("0"));
        QCOMPARE(vak(f, "txtHr").text(), QString("4"));
        QCOMPARE(vak(f, "txtT(0)").text(), QString("3"));
        QCOMPARE(zichtbaar(f, werkvakken), (QStringList{"txtHx(0)", "txtHr", "txtT(0)"}));
        QCOMPARE(zichtbaar(f, lijnen), (QStringList{"lneHT", "lnemin(0)", "lneHT1(1)", "lneE(0)", "lneE(1)"}));
        // With the hundreds step done, the hundreds quotient box stays hidden and the child starts
        // in the tens box.
        QVERIFY(!child::find(f, "txtquotient(0)").visible() && !child::find(f, "txtorde(3)").visible());
        QVERIFY(child::find(f, "txtquotient(1)").visible() && child::find(f, "txtorde(4)").visible());
        QVERIFY(heeftFocus(f, "txtquotient(1)"));
        QVERIFY(!knop(f, "cmdstart").visible() && knop(f, "cmdstop2").visible());
        // The total already counts the exercise just started.
        QCOMPARE(tellers(f), QString("0/1"));

        // Each box moves the focus on and reveals the next part of the record.
        tik(f, "5");
        QVERIFY(heeftFocus(f, "txtT(1)"));
        tik(f, "4");
        QVERIFY(heeftFocus(f, "txtT(2)") && child::find(f, "txtTr").visible() && child::find(f, "lnemin(1)").visible());
        tik(f, "0");
        QVERIFY(heeftFocus(f, "txtTr"));
        tik(f, "3");
        QVERIFY(heeftFocus(f, "txtE(0)") && child::find(f, "lneE(5)").visible());
        tik(f, "2");
        // Once the unit is brought down, the focus goes back to the quotient for the units digit.
        QVERIFY(heeftFocus(f, "txtquotient(2)"));
        tik(f, "4");
        QVERIFY(heeftFocus(f, "txtE(1)") && child::find(f, "txtE(2)").visible() &&
                child::find(f, "lneHT1(3)").visible());
        // Two keys: "3" fills txtE(1), "2" fills txtE(2), and the focus moves to the remainder.
        tik(f, "32");
        QVERIFY(heeftFocus(f, "txtrest"));
        // CONTROLE appears only once the remainder is typed.
        QVERIFY(!knop(f, "Command1").visible());
        tik(f, "0");
        // The quotient boxes 5 and 4 are joined into "54" and then hidden, and CONTROLE takes the
        // focus.
        QCOMPARE(lbl(f, "lbluitkomst").caption(), QString("54"));
        QVERIFY(lbl(f, "lbluitkomst").visible());
        QVERIFY(!child::find(f, "txtquotient(1)").visible() && !child::find(f, "txtquotient(2)").visible());
        QVERIFY(knop(f, "Command1").visible() && heeftFocus(f, "Command1"));
        // Only the three scripted values were drawn.
        QVERIFY(script.empty());
    }

    // Only the joined quotient counts: the working is never read, and in this window neither is the
    // remainder.
    void oordeel432_data()
    {
        QTest::addColumn<QChar>("tiental");
        QTest::addColumn<QChar>("eenheid");
        QTest::addColumn<QString>("werk");
        QTest::addColumn<QChar>("rest");
        QTest::addColumn<QString>("quotient");
        QTest::addColumn<bool>("juist");
        // Rows 2 and 3 pass because only the joined quotient is read. The last row shows that a
        // letter in a quotient box makes the joined quotient "?", which is judged wrong.
        QTest::newRow("right") << QChar('5') << QChar('4') << "403232" << QChar('0') << "54" << true;
        QTest::newRow("wrong working, right quotient")
            << QChar('5') << QChar('4') << "999999" << QChar('0') << "54" << true;
        QTest::newRow("any remainder") << QChar('5') << QChar('4') << "403232" << QChar('x') << "54" << true;
        QTest::newRow("wrong tens digit") << QChar('6') << QChar('4') << "403232" << QChar('0') << "64" << false;
        QTest::newRow("wrong units digit") << QChar('5') << QChar('3') << "403232" << QChar('0') << "53" << false;
        QTest::newRow("letter as a digit") << QChar('5') << QChar('x') << "403232" << QChar('0') << "?" << false;
    }
    // One exercise is judged and then cleared with cmdnieuw. The count keeps its value through
    // cmdnieuw, because the total grows only at the next start.
    void oordeel432()
    {
        QFETCH(QChar, tiental);
        QFETCH(QChar, eenheid);
        QFETCH(QString, werk);
        QFETCH(QChar, rest);
        QFETCH(QString, quotient);
        QFETCH(bool, juist);
        R script;
        Form& f = begin(script, "frmcijferdelen");
        werk432(f, tiental, eenheid, werk, rest);
        QCOMPARE(lbl(f, "lbluitkomst").caption(), quotient);
        child::click(knop(f, "Command1"));
        // The background takes one of two colours according to the judgement, and the right count
        // goes up only when the answer is right.
        QCOMPARE(f.backColor(), juist ? 65280u : 255u);
        QCOMPARE(tellers(f), juist ? QString("1/1") : QString("0/1"));
        QVERIFY(knop(f, "cmdnieuw").visible() && heeftFocus(f, "cmdnieuw"));
        QVERIFY(!knop(f, "Command1").visible() && !knop(f, "cmdstart").visible());
        QCOMPARE(lbl(f, "lbluitkomst").caption(), quotient);

        // cmdnieuw clears the board and gives the focus to start.
        child::click(knop(f, "cmdnieuw"));
        isLeeg(f);
        QVERIFY(heeftFocus(f, "cmdstart"));
        QCOMPARE(tellers(f), juist ? QString("1/1") : QString("0/1"));
    }

    // The hundreds digit is written by the child when it is not below the divisor.
    void oordeel757_data()
    {
        // Here the remainder is judged. 757 − 3 × 252 = 1, so "1" and "01" are right, and "2" or a
        // letter is wrong.
        QTest::addColumn<QString>("rest");
        QTest::addColumn<bool>("juist");
        QTest::newRow("remainder 1") << "1" << true;
        QTest::newRow("remainder 2") << "2" << false;
        QTest::newRow("leading zero") << "01" << true;
        QTest::newRow("letter") << "a" << false;
    }
    // 7 is not below 3, so the focus starts in the hundreds quotient box and none of the working
    // boxes is in view.
    void oordeel757()
    {
        QFETCH(QString, rest);
        QFETCH(bool, juist);
        R script;
        Form& f = begin(script, "frmcijferdelen2");
        QCOMPARE(vak(f, "txtdeeltal(0)").text() + vak(f, "txtdeeltal(1)").text() + vak(f, "txtdeeltal(2)").text(),
                 QString("757"));
        QVERIFY(heeftFocus(f, "txtquotient(0)"));
        QVERIFY(child::find(f, "txtorde(3)").visible());
        QCOMPARE(zichtbaar(f, werkvakken), QStringList{});

        // Quotient digit 2, product 6, difference 1. The window then brings the tens digit 5 down
        // into txtT(0), making 15.
        tik(f, "261");
        QCOMPARE(vak(f, "txtT(0)").text(), QString("5"));
        QVERIFY(heeftFocus(f, "txtquotient(1)"));
        QCOMPARE(zichtbaar(f, lijnen), (QStringList{"lnemin(0)", "lneHT1(0)", "lneE(0)", "lneE(1)"}));
        // Tens quotient digit 5, product 15, difference 0, units digit 7 brought down, units
        // quotient digit 2 and product 06. Only the remainder is left to fill.
        tik(f, "51507206");
        QVERIFY(heeftFocus(f, "txtrest"));
        // The remainder box is typed into as a whole: the first character already joins the quotient.
        child::type(vak(f, "txtrest"), rest);
        // The quotient is joined as "252" whatever is typed as the remainder.
        QCOMPARE(lbl(f, "lbluitkomst").caption(), QString("252"));
        child::click(knop(f, "Command1"));
        QCOMPARE(f.backColor(), juist ? 65280u : 255u);
        QCOMPARE(tellers(f), juist ? QString("1/1") : QString("0/1"));
    }

    // The remainder deleted once CONTROLE is offered is a wrong remainder, not the end of the program.
    void legeRest()
    {
        R script;
        Form& f = begin(script, "frmcijferdelen2");
        // The whole of 757 : 3 with remainder 1 is typed, so CONTROLE is offered before the
        // remainder is deleted.
        tik(f, "261515072061");
        // Backspace is sent to the line edit inside the box, where a key from the child would go.
        QTest::keyClick(vak(f, "txtrest").lineEdit(), Qt::Key_Backspace);
        QCOMPARE(vak(f, "txtrest").text(), QString());
        // The empty remainder is judged like any wrong one: the wrong colour and the count 0/1.
        child::click(knop(f, "Command1"));
        QCOMPARE(f.backColor(), 255u);
        QCOMPARE(tellers(f), QString("0/1"));
    }

    // A quotient box emptied or spoiled after the child moved on leaves no quotient to join.
    void kapotQuotient_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::newRow("emptied") << "";
        QTest::newRow("letter") << "x";
        // Twenty nines: an entry too long for a quotient digit.
        QTest::newRow("too long") << "99999999999999999999";
    }
    void kapotQuotient()
    {
        QFETCH(QString, getypt);
        R script;
        Form& f = begin(script, "frmcijferdelen");
        // Every box up to the remainder is filled, with the focus on txtrest, before the child
        // goes back.
        tik(f, "54032432");
        // Clicking a filled quotient box empties it and keeps the focus there, as klikInQuotient
        // also checks.
        child::click(vak(f, "txtquotient(1)"));
        QCOMPARE(vak(f, "txtquotient(1)").text(), QString());
        QVERIFY(heeftFocus(f, "txtquotient(1)"));
        child::type(vak(f, "txtquotient(1)"), getypt);
        // The child then goes to the last product box. One key there moves the focus to the
        // remainder as before.
        child::click(vak(f, "txtE(2)"));
        QVERIFY(heeftFocus(f, "txtE(2)"));
        tik(f, "2");
        QVERIFY(heeftFocus(f, "txtrest"));
        tik(f, "0");
        // An empty box, a letter and a too-long entry all give the joined quotient "?", which is
        // judged wrong.
        QCOMPARE(lbl(f, "lbluitkomst").caption(), QString("?"));
        child::click(knop(f, "Command1"));
        QCOMPARE(f.backColor(), 255u);
        QCOMPARE(tellers(f), QString("0/1"));
    }

    // Once judged, a change of the remainder does not offer CONTROLE again.
    void eenKeerBeoordeeld()
    {
        R script;
        Form& f = begin(script, "frmcijferdelen");
        werk432(f, '5', '4');
        child::click(knop(f, "Command1"));
        // The remainder box still takes typing after the judgement.
        child::click(vak(f, "txtrest"));
        child::type(vak(f, "txtrest"), "7");
        // CONTROLE stays hidden and the count stays at 1/1, so an exercise is judged only once.
        QVERIFY(!knop(f, "Command1").visible());
        QVERIFY(knop(f, "cmdnieuw").visible());
        QCOMPARE(tellers(f), QString("1/1"));
    }

    // The divisors 2 and 3 give no exercise in this window: they are drawn again, as are tens digits
    // that do not fit.
    void deler2en3()
    {
        // All eight values are used. The divisor ends as 4, and the last two values, 8 and 1,
        // match the quotient 81 of 324 : 4. The values 2, 3, 1, 20 and 3 before them are drawn and
        // passed over.
        R script{R::draw(2, 9),   R::draw(3, 9),  R::draw(1, 9),  R::draw(4, 9),
                 R::draw(20, 99), R::draw(3, 99), R::draw(8, 99), R::draw(1, 9)};
        Form& f = child::open("frmcijferdelen");
        child::click(knop(f, "cmdstart"));
        QCOMPARE(vak(f, "txtdeler").text(), QString("4"));
        QCOMPARE(vak(f, "txtdeeltal(0)").text() + vak(f, "txtdeeltal(1)").text() + vak(f, "txtdeeltal(2)").text(),
                 QString("324"));
        QVERIFY(script.empty());
    }

    // Stop in the middle of an exercise clears the board, whatever has been typed.
    void stopMiddenInOefening_data()
    {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<QString>("getypt");
        QTest::newRow("right after start") << "frmcijferdelen"
                                           << "";
        // Quotient digit 5, product 40, difference 3, unit 2 brought down, and then the units
        // digit 2 typed.
        QTest::newRow("units brought down") << "frmcijferdelen"
                                            << "540322";
        // The whole exercise, up to the point where CONTROLE waits.
        QTest::newRow("CONTROLE waiting") << "frmcijferdelen"
                                          << "540324320";
        QTest::newRow("second window, right after start") << "frmcijferdelen2"
                                                          << "";
        // In the second window: the hundreds step and the tens quotient digit 5.
        QTest::newRow("second window, tens brought down") << "frmcijferdelen2"
                                                          << "2615";
    }
    // Stop hides the window and shows the chooser, and the board is already cleared while the
    // window is hidden.
    void stopMiddenInOefening()
    {
        QFETCH(QString, venster);
        QFETCH(QString, getypt);
        R script;
        Form& f = begin(script, venster);
        tik(f, getypt);
        child::click(knop(f, "cmdstop2"));
        QVERIFY(!f.Visible());
        QVERIFY(Registry::instance().form("frmkiesbasis").Visible());
        isLeeg(f);
        QVERIFY(heeftFocus(f, "cmdstart"));

        // The next visit starts the count again.
        child::open(venster);
        isLeeg(f);
        // The count restarts at 0/0 on the next visit.
        QCOMPARE(tellers(f), QString("0/0"));
    }

    void reeksVan10_data()
    {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<int>("juist");
        QTest::addColumn<bool>("tiendeJuist");
        QTest::addColumn<QString>("oordeel");
        QTest::addColumn<QString>("tellersNaOordeel");
        // In the first window "prima" and "kan beter" reset the count, while 6 right or a wrong
        // tenth leave "6/10" or "9/10". In the second window the verdict is shown and the count
        // stays.
        QTest::newRow("7 right") << "frmcijferdelen" << 7 << true << "prima"
                                 << "0/0";
        QTest::newRow("6 right") << "frmcijferdelen" << 6 << true << ""
                                 << "6/10";
        QTest::newRow("5 right") << "frmcijferdelen" << 5 << true << "kan beter"
                                 << "0/0";
        QTest::newRow("9 right, 10th wrong") << "frmcijferdelen" << 9 << false << ""
                                             << "9/10";
        QTest::newRow("second window, 8 right") << "frmcijferdelen2" << 8 << true << "prima"
                                                << "8/10";
        QTest::newRow("second window, 3 right") << "frmcijferdelen2" << 3 << true << "kan beter"
                                                << "3/10";
    }
    void reeksVan10()
    {
        QFETCH(QString, venster);
        QFETCH(int, juist);
        QFETCH(bool, tiendeJuist);
        QFETCH(QString, oordeel);
        QFETCH(QString, tellersNaOordeel);
        R script;
        Form& f = child::open(venster);
        // A right tenth uses up one of the right answers. For 7 with a right tenth, exercises 1–6
        // are right, 7–9 wrong and 10 right. For 9 with a wrong tenth, exercises 1–9 are right.
        const int juistVoorDeTiende = tiendeJuist ? juist - 1 : juist;
        for (int i = 1; i <= 10; ++i) {
            const bool goed = i == 10 ? tiendeJuist : i <= juistVoorDeTiende;
            if (venster == "frmcijferdelen") {
                deling432door8(script);
                child::click(knop(f, "cmdstart"));
                // A units digit of 3 makes the quotient 53, which is wrong.
                werk432(f, '5', goed ? '4' : '3');
            } else {
                deling757door3(script);
                child::click(knop(f, "cmdstart"));
                // Only the remainder differs: 1 is right and 2 is wrong.
                tik(f, goed ? "261515072061" : "261515072062");
            }
            child::click(knop(f, "Command1"));
            // No verdict shows before the tenth judgement.
            if (i < 10) {
                QVERIFY(!lbl(f, "lblprima").visible());
                child::click(knop(f, "cmdnieuw"));
            }
        }
        QCOMPARE(lbl(f, "lblprima").visible(), !oordeel.isEmpty());
        QCOMPARE(lbl(f, "lblprima").caption(), oordeel);
        QCOMPARE(tellers(f), tellersNaOordeel);

        // In every row, cmdnieuw after the tenth starts a new series at 0/0 and hides the verdict.
        child::click(knop(f, "cmdnieuw"));
        QCOMPARE(tellers(f), QString("0/0"));
        QVERIFY(!lbl(f, "lblprima").visible());
    }

    // A click in a filled quotient box empties it, shows the same boxes again and keeps the focus there.
    void klikInQuotient()
    {
        // The quotient box is emptied, the boxes shown after it stay in view, and typing 5 moves
        // on as it did at start.
        R script;
        Form& f = begin(script, "frmcijferdelen");
        tik(f, "540");
        child::click(vak(f, "txtquotient(1)"));
        QCOMPARE(vak(f, "txtquotient(1)").text(), QString());
        QVERIFY(heeftFocus(f, "txtquotient(1)"));
        QVERIFY(child::find(f, "txtT(2)").visible() && child::find(f, "txtTr").visible());
        tik(f, "5");
        QVERIFY(heeftFocus(f, "txtT(1)"));
    }
};

// QTEST_MAIN builds this test class into its own executable with main().
QTEST_MAIN(TestCijferdelen)
#include "tst_cijferdelen.moc"
