// Tens and ones times and divided by a digit: the whole task split into a tens task and a units task,
// each typed answer checked on its task button, "+" for the whole equation.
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

// 34 x 6, or 204 : 6 (quotient 34).
void maal34x6(R& script)
{
    // Three draws that make 34 x 6 when start is clicked.
    script.then({R::draw(3, 9), R::draw(4, 8), R::draw(6, 8)});
}
void deel204door6(R& script)
{
    // Three draws, in a different order from maal34x6, that make 204 : 6.
    script.then({R::draw(4, 9), R::draw(6, 9), R::draw(3, 9)});
}

// Clicks the box and types the text into it; used both for plain typing and before a check.
void typ(Form& f, const QString& naam, const QString& tekst)
{
    child::clickAndType(vak(f, naam), tekst);
}

// A new task, split at once: the child clicks start, then the whole task.
void splits(Form& f)
{
    // Start draws the task, and cmdTE splits it into its tens task and its units task.
    child::click(knop(f, "cmdstart"));
    child::click(knop(f, "cmdTE"));
}

// Types an answer into the tens or the units box ("T" or "E") and checks it on its task button.
void controleer(Form& f, const QString& plaats, const QString& tekst)
{
    // The text is typed first because a task button is enabled only once its box holds text.
    typ(f, "txt" + plaats, tekst);
    child::click(knop(f, "cmd" + plaats));
}

} // namespace

class TestMaalDeel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        app::registerWindows();
        child::registerStandInChooser();
    }
    void cleanup() { Registry::instance().closeAll(); }

    void geheleOefening_data()
    {
        // venster picks the window and its draws, taakT and taakE are the captions of the split
        // tasks, antwoordT and antwoordE the right answers, and eenhedenEerst the order in which
        // the boxes are checked.
        QTest::addColumn<QString>("venster");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("taak");
        QTest::addColumn<QString>("taakT");
        QTest::addColumn<QString>("taakE");
        QTest::addColumn<QString>("antwoordT");
        QTest::addColumn<QString>("antwoordE");
        QTest::addColumn<QString>("uitkomst");
        QTest::addColumn<bool>("eenhedenEerst");
        // 34 x 6 splits into 30 x 6 = 180 and 4 x 6 = 24, which "+" adds up to 204; every caption
        // is compared with its exact spacing.
        QTest::newRow("34 x 6") << "frmmaalTE"
                                << "Vermenigvuldig TE met E"
                                << "34  x 6  =  ? "
                                << "30  x 6  =  ? "
                                << "4  x 6  =  ? "
                                << "180"
                                << "24"
                                << "34   x 6  = 204" << false;
        // 204 : 6 splits into 180 : 6 = 30 and 24 : 6 = 4, which add up to 34.
        QTest::newRow("204 : 6") << "frmdeelTE"
                                 << "Deel TE door E"
                                 << "204  :  6 = ? "
                                 << "180 : 6 = "
                                 << "24 : 6 = "
                                 << "30"
                                 << "4"
                                 << "204  :  6  = 34" << false;
        QTest::newRow("34 x 6, units first") << "frmmaalTE"
                                             << "Vermenigvuldig TE met E"
                                             << "34  x 6  =  ? "
                                             << "30  x 6  =  ? "
                                             << "4  x 6  =  ? "
                                             << "180"
                                             << "24"
                                             << "34   x 6  = 204" << true;
    }
    void geheleOefening()
    {
        QFETCH(QString, venster);
        QFETCH(QString, titel);
        QFETCH(QString, taak);
        QFETCH(QString, taakT);
        QFETCH(QString, taakE);
        QFETCH(QString, antwoordT);
        QFETCH(QString, antwoordE);
        QFETCH(QString, uitkomst);
        QFETCH(bool, eenhedenEerst);
        R script;
        // Queues the three draws that belong to the chosen window.
        venster == "frmmaalTE" ? maal34x6(script) : deel204door6(script);
        Form& f = child::open(venster);
        QCOMPARE(f.caption(), titel);
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstop").visible() && zichtbaar(f, "imgpijlstart"));
        // Before start, only start, stop and the start arrow are shown.
        QVERIFY(!knop(f, "cmdTE").visible() && !zichtbaar(f, "imgpijl1"));

        child::click(knop(f, "cmdstart"));
        QCOMPARE(knop(f, "cmdTE").caption(), taak);
        QVERIFY(knop(f, "cmdTE").visible() && zichtbaar(f, "imgpijl1"));
        QVERIFY(!knop(f, "cmdstart").visible() && !knop(f, "cmdstop").visible() && !zichtbaar(f, "imgpijlstart"));

        // Splitting moves the arrow to imgpijl3 and puts the focus on the tens box, while both
        // task buttons stay disabled until their box holds text.
        child::click(knop(f, "cmdTE"));
        QVERIFY(!knop(f, "cmdTE").visible() && !zichtbaar(f, "imgpijl1") && zichtbaar(f, "imgpijl3"));
        QCOMPARE(knop(f, "cmdT").caption(), taakT);
        QCOMPARE(knop(f, "cmdE").caption(), taakE);
        QVERIFY(!knop(f, "cmdT").enabled() && !knop(f, "cmdE").enabled());
        QVERIFY(vak(f, "txtT").hasFocus());

        // Checks the tens box: a right answer gives the box the right colour and hides its task
        // button.
        auto tiental = [&] {
            typ(f, "txtT", antwoordT);
            QVERIFY(knop(f, "cmdT").enabled());
            child::click(knop(f, "cmdT"));
            QCOMPARE(vak(f, "txtT").backColor(), 65280u);
            QVERIFY(!knop(f, "cmdT").visible());
        };
        // Typing in the units box moves the arrow to imgpijl2, and a right check moves it back to
        // imgpijl3.
        auto eenheid = [&] {
            typ(f, "txtE", antwoordE);
            QVERIFY(zichtbaar(f, "imgpijl2") && !zichtbaar(f, "imgpijl3"));
            QCOMPARE(knop(f, "cmdE").backColor(), 0x55FFFFu);
            child::click(knop(f, "cmdE"));
            QCOMPARE(vak(f, "txtE").backColor(), 65280u);
            QVERIFY(!knop(f, "cmdE").visible() && !zichtbaar(f, "imgpijl2") && zichtbaar(f, "imgpijl3"));
        };
        // "+" stays hidden after either check on its own, so both orders are tried.
        if (eenhedenEerst) {
            eenheid();
            QVERIFY(!knop(f, "cmdplus").visible());
            tiental();
        } else {
            tiental();
            QVERIFY(!knop(f, "cmdplus").visible());
            eenheid();
        }
        // "+" appears and takes the focus only once both boxes are checked right.
        QVERIFY(knop(f, "cmdplus").visible() && knop(f, "cmdplus").hasFocus());
        QCOMPARE(knop(f, "cmdplus").caption(), QString("+"));
        QCOMPARE(knop(f, "cmdplus").backColor(), 0x00D200u);

        // Adding closes the task: the boxes are disabled, start gets the focus, and no draws may
        // be left.
        child::click(knop(f, "cmdplus"));
        QCOMPARE(child::find<Label>(f, "lbluitkomst").caption(), uitkomst);
        QVERIFY(!knop(f, "cmdplus").visible() && !zichtbaar(f, "imgpijl3") && zichtbaar(f, "imgpijlstart"));
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstart").hasFocus() && knop(f, "cmdstop").visible());
        QVERIFY(!vak(f, "txtT").enabled() && !vak(f, "txtE").enabled());
        QVERIFY(script.empty());
    }

    // Only the result's own digits are right: the text is compared as it stands.
    void tekstAlsHijStaat_data()
    {
        // getypt goes into the tens box of 34 x 6, whose right answer is 180.
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("juist");
        QTest::newRow("right") << "180" << true;
        QTest::newRow("leading zero") << "0180" << false;
        QTest::newRow("trailing blank") << "180 " << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters") << "abc" << false;
        // Far larger than a 64-bit integer can hold, and expected to be judged wrong like any
        // other text.
        QTest::newRow("too long") << "1800000000000000000000" << false;
    }
    void tekstAlsHijStaat()
    {
        QFETCH(QString, getypt);
        QFETCH(bool, juist);
        R script;
        maal34x6(script);
        Form& f = child::open("frmmaalTE");
        splits(f);
        // The box holds 9 first, so the later compare shows that typing getypt replaced it,
        // including in the empty row.
        typ(f, "txtT", "9");
        controleer(f, "T", getypt);
        QCOMPARE(vak(f, "txtT").text(), getypt);
        // A right answer gives the box one colour, disables the box and hides its button; a wrong
        // answer gives the other colour and leaves both usable for a correction.
        QCOMPARE(vak(f, "txtT").backColor(), juist ? 65280u : 255u);
        QCOMPARE(knop(f, "cmdT").visible(), !juist);
        QCOMPARE(vak(f, "txtT").enabled(), !juist);
    }

    // A wrong check leaves the task button: the child corrects the box and checks again.
    void fout_dan_verbeterd()
    {
        R script;
        deel204door6(script);
        Form& f = child::open("frmdeelTE");
        splits(f);
        // 5 is wrong for 24 : 6 and 4 is right, so the second check on the same button succeeds.
        controleer(f, "E", "5");
        QCOMPARE(vak(f, "txtE").backColor(), 255u);
        QVERIFY(knop(f, "cmdE").visible());
        controleer(f, "E", "4");
        QCOMPARE(vak(f, "txtE").backColor(), 65280u);
        QVERIFY(!knop(f, "cmdE").visible());
    }

    // "+" needs a right check of both boxes in this exercise: a box corrected but not checked again,
    // or a result left from the exercise before, does not count.
    void plusNaTweeJuisteControles()
    {
        R script;
        // Two tasks are queued because this test starts twice.
        maal34x6(script);
        maal34x6(script);
        Form& f = child::open("frmmaalTE");
        splits(f);
        controleer(f, "T", "180");
        controleer(f, "E", "24");
        // The first task ends right, so any result it leaves behind must not count in the second
        // task.
        child::click(knop(f, "cmdplus"));

        splits(f);
        controleer(f, "T", "170");
        // Changing the text after a wrong check leaves the box judged wrong.
        typ(f, "txtT", "180"); // corrected, not checked
        controleer(f, "E", "24");
        QVERIFY(!knop(f, "cmdplus").visible());
        // cmdT is still visible after the wrong check, so clicking it checks 180 again.
        child::click(knop(f, "cmdT"));
        QVERIFY(knop(f, "cmdplus").visible());
    }

    // A box judged right stays as it is: a click does not empty it, typing does not reach it.
    void juistVakBlijftJuist()
    {
        R script;
        maal34x6(script);
        Form& f = child::open("frmmaalTE");
        splits(f);
        controleer(f, "T", "180");
        // Clicking a box judged right does not empty it, and its text stays 180.
        child::click(vak(f, "txtT"));
        QCOMPARE(vak(f, "txtT").text(), QString("180"));
        controleer(f, "E", "24");
        QVERIFY(knop(f, "cmdplus").visible());
    }

    void stopEnTerug()
    {
        R script;
        maal34x6(script);
        maal34x6(script);
        Form& f = child::open("frmmaalTE");
        splits(f);
        controleer(f, "T", "180");
        controleer(f, "E", "24");
        child::click(knop(f, "cmdplus"));
        // Stop, offered again after "+", hides the window and shows the chooser.
        child::click(knop(f, "cmdstop"));
        QVERIFY(!f.Visible());
        QVERIFY(Registry::instance().form("frmkiesbasis").Visible());

        // After reopening, the window shows imgpijl1 instead of the start arrow it had when first
        // opened, the tens box is emptied and its colour reset, and both boxes stay disabled until
        // start.
        child::open("frmmaalTE");
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstop").visible());
        QVERIFY(zichtbaar(f, "imgpijl1") && !zichtbaar(f, "imgpijlstart"));
        QVERIFY(!zichtbaar(f, "imgpijl2") && !zichtbaar(f, "imgpijl3") && !knop(f, "cmdTE").visible());
        QCOMPARE(vak(f, "txtT").text(), QString());
        QCOMPARE(vak(f, "txtT").backColor(), 0xFFFFFFu);
        QCOMPARE(child::find<Label>(f, "lbluitkomst").caption(), QString());
        QVERIFY(!vak(f, "txtT").enabled() && !vak(f, "txtE").enabled());
        child::click(knop(f, "cmdstart"));
        QVERIFY(vak(f, "txtT").enabled() && vak(f, "txtE").enabled());
    }

    // Before the first start the boxes are open: typing in the units box only moves the arrow.
    void typenVoorDeStart()
    {
        // No script is needed, because start is never clicked and so nothing is drawn.
        Form& f = child::open("frmdeelTE");
        typ(f, "txtE", "7");
        QVERIFY(zichtbaar(f, "imgpijl2"));
        // With no task drawn, the task buttons and "+" stay hidden after typing.
        QVERIFY(!knop(f, "cmdE").visible() && !knop(f, "cmdT").visible() && !knop(f, "cmdplus").visible());
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstop").visible());
    }
};

QTEST_MAIN(TestMaalDeel)
#include "tst_maaldeel.moc"
