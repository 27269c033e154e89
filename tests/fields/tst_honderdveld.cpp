// The hundred-field windows driven as a child: adding and subtracting in a tens and a units step,
// counting on and back from a start number, and clicks or pointer moves over cells without a number.
#include "common/getallenveld.h"
#include "fields/frmhonderdveldmin.h"
#include "fields/frmhonderdveldplus.h"
#include "fields/frmhonderdveldtel.h"
#include "scriptedrandom.h"
#include "veldtest.h"

#include <QTest>

using namespace veldtest;

namespace {

// Colours the checks compare cells against: merk for a marked cell, gevonden for the start or
// chosen cell when counting, and grijs for a cell still in its plain design colour.
constexpr std::uint32_t merk = common::veldkleur::merk;
constexpr std::uint32_t gevonden = common::veldkleur::gevonden;
constexpr std::uint32_t grijs = common::veldkleur::cel;

// Lists, in ascending order, every cell from 0 to 100 whose back colour is not the plain cell
// colour, so marked cells and cells in the wrong-click colour both appear; an untouched field
// gives an empty list.
QList<int> roodOfGemerkt(forms::Form& w)
{
    QList<int> cells;
    for (int n = 0; n <= 100; ++n)
        if (cel(w, n).backColor() != grijs)
            cells << n;
    return cells;
}

// Whether cell n carries its number in the design: 0 to 10 and every whole ten, so 7, 40 and 100
// do, while 37 and 99 do not.
bool ontwerpGetal(int n)
{
    return n <= 10 || n % 10 == 0;
}

} // namespace

class TestHonderdveld : public QObject {
    Q_OBJECT

private slots:
    // Registers the chooser that stop brings back, then the three hundred-field windows by name;
    // each factory builds its window when it is first opened.
    void initTestCase()
    {
        auto& windows = forms::Registry::instance();
        child::registerStandInChooser();
        windows.add("frmhonderdveldmin", [] { return std::make_unique<fields::frmhonderdveldmin>(); });
        windows.add("frmhonderdveldplus", [] { return std::make_unique<fields::frmhonderdveldplus>(); });
        windows.add("frmhonderdveldtel", [] { return std::make_unique<fields::frmhonderdveldtel>(); });
    }
    // closeAll after each test makes the next open() build a fresh window, so no sum, mark or
    // reward carries over between tests.
    void cleanup() { forms::Registry::instance().closeAll(); }

    // Where the panel's pieces overlap, the child sees (and clicks) the one in front.
    void panelStacking_data()
    {
        // Each row names a window and two controls that overlap in its design, with the one
        // expected in front given first.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("behind");
        QTest::newRow("exercise on its panel") << "frmhonderdveldmin" << "lblstart" << "Shape3(0)";
        QTest::newRow("search tag on the panel") << "frmhonderdveldmin" << "lblzoek" << "Shape3(0)";
        QTest::newRow("step label on its column") << "frmhonderdveldplus" << "lblHweg" << "Shape4";
        QTest::newRow("picture on the explanation") << "frmhonderdveldtel" << "Image1" << "lblmemo2";
    }
    // The front control is shown first, so a control hidden in the design still takes part in the
    // hit test at the centre of the overlap.
    void panelStacking()
    {
        QFETCH(QString, window);
        QFETCH(QString, front);
        QFETCH(QString, behind);
        forms::Form& w = open(window);
        forms::Control& voor = child::find(w, front);
        forms::Control& achter = child::find(w, behind);
        voor.show();
        const QRect overlap = voor.widget()->geometry().intersected(achter.widget()->geometry());
        QVERIFY(!overlap.isEmpty());
        QCOMPARE(w.controlAt(overlap.center()), &voor);
        // A lower stack key is expected to mean nearer the front, matching the hit test above.
        QVERIFY(voor.stackKey() < achter.stackKey());
    }

    // Checks the untouched min window against its design: frame and corner cells in twips, cell 0
    // placed apart, and only the design numbers written.
    void fieldAsDesigned()
    {
        forms::Form& w = open("frmhonderdveldmin");
        QCOMPARE(w.caption(), "Aftrekken op het honderdveld");
        QCOMPARE(child::find(w, "frame100").place(), (forms::Twips{4440, 1320, 5415, 5655}));
        // Cells step 480 twips apart: cell 1 at left 240, so cell 10 at 240 + 9 × 480 = 4560; row
        // one at top 720, so the row of 91 to 100 at 720 + 9 × 480 = 5040.
        QCOMPARE(cel(w, 1).place(), (forms::Twips{240, 720, 555, 495}));
        QCOMPARE(cel(w, 10).place(), (forms::Twips{4560, 720, 555, 495}));
        QCOMPARE(cel(w, 91).place(), (forms::Twips{240, 5040, 555, 495}));
        QCOMPARE(cel(w, 100).place(), (forms::Twips{4560, 5040, 555, 495}));
        // Cell 0 sits in the column of 10, one step above the first row: 720 - 480 = 240.
        QCOMPARE(cel(w, 0).place(), (forms::Twips{4560, 240, 555, 495}));
        QVERIFY(cel(w, 0).showing());
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(cel(w, n).caption(), ontwerpGetal(n) ? QString::number(n) : QString());
        // Before any start the cells keep the design font, 14.25 and not bold; a start switches
        // every cell to 13 bold.
        QCOMPARE(cel(w, 37).fontSize(), 14.25);
        QVERIFY(!cel(w, 37).fontBold());
        QCOMPARE(lbl(w, "lblmemo2").caption(), "klik op de juiste plaats");
        // The plus window's caption is compared letter for letter with its design.
        QCOMPARE(open("frmhonderdveldplus").caption(), "Optellen op het honderdvald");
    }

    void sumWorkedInTwoSteps_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<double>>("draws"); // T1, T2, E1, E2
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QStringList>("knoppen");
        QTest::addColumn<QStringList>("stappen");
        QTest::addColumn<QList<int>>("merken"); // the first number, then the number after each step
        QTest::addColumn<QString>("juist");
        using S = ScriptedRandom;
        // Tens 5 and 2 with units 2 and 4 give 52 - 24; since 2 is below 4, the units step goes
        // back past a ten, 32 - 4 = 28.
        QTest::newRow("52 - 24 crosses a ten back")
            << "frmhonderdveldmin" << QList<double>{S::draw(5, 9), S::draw(2, 4), S::draw(2, 9), S::draw(4, 4)}
            << "52 - 24 = ? " << QStringList{"- 20", "- 4"} << QStringList{"\r\n52 - 20 = 32", "\r\n32 - 4 = 28"}
            << QList<int>{52, 32, 28} << "52 - 24 = 28";
        // 34 + 23 is worked as 34 + 20 = 54, then 54 + 3 = 57, with no ten crossed.
        QTest::newRow("34 + 23") << "frmhonderdveldplus"
                                 << QList<double>{S::draw(3, 5), S::draw(2, 4), S::draw(4, 5), S::draw(3, 4)}
                                 << "34 + 23 = ? " << QStringList{"+ 20", "+ 3"}
                                 << QStringList{"\r\n34 + 20 = 54", "\r\n54 + 3 = 57"} << QList<int>{34, 54, 57}
                                 << "34 + 23 = 57";
    }
    void sumWorkedInTwoSteps()
    {
        QFETCH(QString, window);
        QFETCH(QList<double>, draws);
        QFETCH(QString, vraag);
        QFETCH(QStringList, knoppen);
        QFETCH(QStringList, stappen);
        QFETCH(QList<int>, merken);
        QFETCH(QString, juist);
        // The start click consumes all four draws; the script must then report exactly one
        // seeding.
        ScriptedRandom script{draws[0], draws[1], draws[2], draws[3]};
        forms::Form& w = open(window);
        child::click(knop(w, "cmdstart"));
        QCOMPARE(script.seeds(), 1);

        // The question keeps a trailing space after the question mark, the form somVan also
        // expects.
        QCOMPARE(lbl(w, "lblstart").caption(), vraag);
        QVERIFY(lbl(w, "lblhulp").visible());
        QVERIFY(!knop(w, "cmdstart").visible());
        QVERIFY(!knop(w, "cmdstop").visible());
        QCOMPARE(child::find(w, "ShpHkies(1)").backColor(), merk);
        // A start writes all 101 numbers in 13-point bold, not only the design numbers.
        for (int n = 0; n <= 100; ++n) {
            QCOMPARE(cel(w, n).caption(), QString::number(n));
            QCOMPARE(cel(w, n).fontSize(), 13.0);
            QVERIFY(cel(w, n).fontBold());
        }
        // At the start only the first number is marked.
        QCOMPARE(roodOfGemerkt(w), QList<int>{merken[0]});

        // Step 0 is the tens button and label (Hweg), step 1 the units pair (Tweg); after each
        // step, the cell of the number reached must be marked.
        for (int i = 0; i < 2; ++i) {
            zetStap(w, i, knoppen[i], stappen[i]);
            QCOMPARE(cel(w, merken[i + 1]).backColor(), merk);
        }

        // The last entry of merken is the answer, 28 or 57.
        const int uitkomst = merken[2];
        // One below the answer is wrong: the question turns 255u with white text, that cell turns
        // 255u, start returns and no answer line shows.
        child::click(cel(w, uitkomst - 1));
        QCOMPARE(lbl(w, "lblstart").backColor(), 255u);
        QCOMPARE(lbl(w, "lblstart").foreColor(), 0xFFFFFFu);
        QCOMPARE(cel(w, uitkomst - 1).backColor(), 255u);
        QVERIFY(knop(w, "cmdstart").visible());
        QVERIFY(!lbl(w, "lbljuist").visible());

        // The reward index is queued only now, so the right click must draw exactly this entry and
        // leave the script empty.
        script.then({ScriptedRandom::index(7, 9)});
        // The right click turns the question 65280u with black text, writes the whole sum, hides
        // the hint and marks the answer, while the earlier wrong cell keeps 255u.
        child::click(cel(w, uitkomst));
        QCOMPARE(lbl(w, "lblstart").backColor(), 65280u);
        QCOMPARE(lbl(w, "lblstart").foreColor(), 0u);
        QCOMPARE(lbl(w, "lbljuist").caption(), juist);
        QVERIFY(lbl(w, "lbljuist").visible());
        QVERIFY(!lbl(w, "lblhulp").visible());
        QCOMPARE(cel(w, uitkomst).backColor(), merk);
        QCOMPARE(cel(w, uitkomst - 1).backColor(), 255u);
        // One right click, one reward drawn once.
        QCOMPARE(zichtbareBeloningen(w), QList<int>{7});
        QVERIFY(script.empty());
    }

    // A right click before the last step ends the sum: the step button left vanishes, the steps taken stay
    // written and marked, and start and stop come back.
    void rightClickBeforeTheLastStep_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<double>>("draws"); // T1, T2, E1, E2
        QTest::addColumn<bool>("tientallen");     // whether the child took the tens step first
        QTest::addColumn<QString>("stap");        // what the tens step wrote
        QTest::addColumn<int>("uitkomst");
        QTest::addColumn<QList<int>>("merken"); // the marked cells after the click
        QTest::addColumn<QString>("juist");
        using S = ScriptedRandom;
        const QList<double> min{S::draw(5, 9), S::draw(2, 4), S::draw(2, 9), S::draw(4, 4)};
        // With no step taken, clicking 28 leaves the answer and the first number marked, listed in
        // ascending order as roodOfGemerkt returns them.
        QTest::newRow("min, no step") << "frmhonderdveldmin" << min << false << QString() << 28 << QList<int>{28, 52}
                                      << "52 - 24 = 28";
        // After the tens step, 32 is marked as well, and lblHweg keeps the written step.
        QTest::newRow("min, after the tens") << "frmhonderdveldmin" << min << true << "\r\n52 - 20 = 32" << 28
                                             << QList<int>{28, 32, 52} << "52 - 24 = 28";
        // In the plus row 54 is the number after the tens step and 57 the answer.
        QTest::newRow("plus, after the tens")
            << "frmhonderdveldplus" << QList<double>{S::draw(3, 5), S::draw(2, 4), S::draw(4, 5), S::draw(3, 4)} << true
            << "\r\n34 + 20 = 54" << 57 << QList<int>{34, 54, 57} << "34 + 23 = 57";
    }
    void rightClickBeforeTheLastStep()
    {
        QFETCH(QString, window);
        QFETCH(QList<double>, draws);
        QFETCH(bool, tientallen);
        QFETCH(QString, stap);
        QFETCH(int, uitkomst);
        QFETCH(QList<int>, merken);
        QFETCH(QString, juist);
        // The fifth entry is the reward index drawn by the right click; script.empty() at the end
        // shows nothing more was drawn.
        ScriptedRandom script{draws[0], draws[1], draws[2], draws[3], ScriptedRandom::index(3, 9)};
        forms::Form& w = open(window);
        child::click(knop(w, "cmdstart"));
        // At most the tens step is taken, so every row expects lblTweg empty.
        if (tientallen)
            child::click(knop(w, "cmdHweg"));
        child::click(cel(w, uitkomst));

        // Both step buttons vanish whether or not the tens step was taken.
        QVERIFY(!knop(w, "cmdHweg").visible());
        QVERIFY(!knop(w, "cmdTweg").visible());
        QCOMPARE(lbl(w, "lblHweg").caption(), stap);
        QCOMPARE(lbl(w, "lblTweg").caption(), QString());
        QCOMPARE(roodOfGemerkt(w), merken);
        QCOMPARE(lbl(w, "lblstart").backColor(), 65280u);
        QVERIFY(lbl(w, "lbljuist").visible());
        QCOMPARE(lbl(w, "lbljuist").caption(), juist);
        QVERIFY(!lbl(w, "lblhulp").visible());
        QVERIFY(knop(w, "cmdstart").visible());
        QVERIFY(knop(w, "cmdstop").visible());
        QCOMPARE(zichtbareBeloningen(w), QList<int>{3});
        QVERIFY(script.empty());
    }

    void tensOfTheFirstNumberAlwaysLarger_data()
    {
        QTest::addColumn<int>("T1");
        QTest::addColumn<int>("T2");
        QTest::addColumn<QString>("vraag");
        // Tens 5 over 4 stays as drawn; as the row names say, an equal first tens or a first tens
        // of 1 becomes 9, so the rows read 53 - 42, 93 - 32 and 93 - 42.
        QTest::newRow("larger stays") << 5 << 4 << "53 - 42 = ? ";
        QTest::newRow("equal becomes 9") << 3 << 3 << "93 - 32 = ? ";
        QTest::newRow("1 becomes 9") << 1 << 4 << "93 - 42 = ? ";
    }
    void tensOfTheFirstNumberAlwaysLarger()
    {
        QFETCH(int, T1);
        QFETCH(int, T2);
        QFETCH(QString, vraag);
        using S = ScriptedRandom;
        // Units 3 and 2 are the same in every row, so only the tens decide the question.
        ScriptedRandom script{S::draw(T1, 9), S::draw(T2, 4), S::draw(3, 9), S::draw(2, 4)};
        forms::Form& w = open("frmhonderdveldmin");
        child::click(knop(w, "cmdstart"));
        QCOMPARE(lbl(w, "lblstart").caption(), vraag);
    }

    void realDrawsKeepEachWindowsDigitRules_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("min") << "frmhonderdveldmin";
        QTest::newRow("plus") << "frmhonderdveldplus";
    }
    // Runs 400 unscripted sums and checks the digit ranges each window keeps, answering each at
    // its answer cell before the next start.
    void realDrawsKeepEachWindowsDigitRules()
    {
        QFETCH(QString, window);
        const bool min = window.endsWith("min");
        forms::Form& w = open(window);
        bool kruistTien = false;
        for (int i = 0; i < 400; ++i) {
            child::click(knop(w, "cmdstart"));
            const auto [a, b] = somVan(lbl(w, "lblstart").caption());
            const QString som = lbl(w, "lblstart").caption();
            // In both windows the second number's tens and units each lie from 1 to 4: 24 passes,
            // 15 and 40 fail.
            QVERIFY2(b / 10 >= 1 && b / 10 <= 4 && b % 10 >= 1 && b % 10 <= 4, qPrintable(som));
            if (min) {
                // Min: a larger first tens digit keeps a - b positive, and a first units digit of
                // at least 1 rules out whole tens such as 50.
                QVERIFY2(a / 10 > b / 10 && a % 10 >= 1, qPrintable(som));
                // Records whether any draw needs a ten crossed, that is, the units of a below
                // those of b, as in 52 - 24.
                kruistTien = kruistTien || a % 10 < b % 10;
            } else {
                // Plus: a is at most 55 and b at most 44, so a + b stays at or below 99.
                QVERIFY2(a / 10 <= 5 && a % 10 >= 1 && a % 10 <= 5, qPrintable(som));
            }
            child::click(cel(w, min ? a - b : a + b));
        }
        // The flag is set only for min, so plus must leave it false, while at least one of the 400
        // min draws must cross a ten.
        QCOMPARE(kruistTien, min);
    }

    void cellsWithoutANumberAreIgnored_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("min") << "frmhonderdveldmin";
        QTest::newRow("plus") << "frmhonderdveldplus";
    }
    // Before any start, clicks on 37 and 99, which show no number, must leave the question colour,
    // marks and rewards untouched.
    void cellsWithoutANumberAreIgnored()
    {
        QFETCH(QString, window);
        forms::Form& w = open(window);
        child::click(cel(w, 37));
        child::click(cel(w, 99));
        QCOMPARE(lbl(w, "lblstart").backColor(), common::veldkleur::oefening);
        QVERIFY(roodOfGemerkt(w).isEmpty());
        QVERIFY(zichtbareBeloningen(w).isEmpty());

        // Before the first start the target is 0: cell 0 is right, any other numbered cell wrong.
        ScriptedRandom script{ScriptedRandom::index(2, 9)};
        child::click(cel(w, 0));
        QCOMPARE(lbl(w, "lblstart").backColor(), 65280u);
        QCOMPARE(lbl(w, "lbljuist").caption(), window.endsWith("min") ? "0 - 0 = 0" : "0 + 0 = 0");
        QCOMPARE(cel(w, 0).backColor(), merk);
        QCOMPARE(zichtbareBeloningen(w), QList<int>{2});
        // Numbered cell 20 is judged against the same target 0 and is wrong, even after the right
        // answer was given.
        child::click(cel(w, 20));
        QCOMPARE(lbl(w, "lblstart").backColor(), 255u);
        QCOMPARE(cel(w, 20).backColor(), 255u);
    }

    void stopClearsTheFieldButKeepsTheSum()
    {
        using S = ScriptedRandom;
        // The same draws as in sumWorkedInTwoSteps, giving 52 - 24.
        ScriptedRandom script{S::draw(5, 9), S::draw(2, 4), S::draw(2, 9), S::draw(4, 4)};
        forms::Form& w = open("frmhonderdveldmin");
        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdHweg"));
        child::click(cel(w, 29)); // wrong: start and stop come back next to the units step
        QVERIFY(knop(w, "cmdTweg").visible());
        QVERIFY(knop(w, "cmdstop").visible());
        // Stop hides the exercise window and shows the chooser frmkiesbasis.
        child::click(knop(w, "cmdstop"));
        QVERIFY(!w.Visible());
        QVERIFY(forms::Registry::instance().form("frmkiesbasis").Visible());

        // Shown again, the field is reset: question and step text empty, hint and units button
        // hidden, no marks, only design numbers, fonts still 13 and ShpHkies(1) still marked.
        w.Show();
        QCOMPARE(lbl(w, "lblstart").caption(), QString());
        QCOMPARE(lbl(w, "lblHweg").caption(), QString());
        QVERIFY(!lbl(w, "lblhulp").visible());
        QVERIFY(!knop(w, "cmdTweg").visible());
        QVERIFY(roodOfGemerkt(w).isEmpty());
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(cel(w, n).caption(), ontwerpGetal(n) ? QString::number(n) : QString());
        QCOMPARE(cel(w, 28).fontSize(), 13.0);
        QCOMPARE(child::find(w, "ShpHkies(1)").backColor(), merk);

        // 28 shows no number now: ignored. The old sum is still the one judged.
        child::click(cel(w, 28));
        QVERIFY(roodOfGemerkt(w).isEmpty());
        // 30 is a whole ten and keeps its number, so it is still judged, and wrong against the
        // kept answer 28.
        child::click(cel(w, 30));
        QCOMPARE(lbl(w, "lblstart").backColor(), 255u);
        QCOMPARE(cel(w, 30).backColor(), 255u);
    }

    // Each right click draws its own reward, so two clicks on 57 show rewards 0 and 8 together.
    void twoRightClicksCanShowTwoRewards()
    {
        using S = ScriptedRandom;
        ScriptedRandom script{S::draw(3, 5), S::draw(2, 4),  S::draw(4, 5),
                              S::draw(3, 4), S::index(0, 9), S::index(8, 9)};
        forms::Form& w = open("frmhonderdveldplus");
        child::click(knop(w, "cmdstart"));
        child::click(cel(w, 57));
        child::click(cel(w, 57));
        QCOMPARE(zichtbareBeloningen(w), (QList<int>{0, 8}));
        // Four more draws feed the next start, which must hide every reward shown.
        script.then({S::draw(1, 5), S::draw(1, 4), S::draw(1, 5), S::draw(1, 4)});
        child::click(knop(w, "cmdstart"));
        QVERIFY(zichtbareBeloningen(w).isEmpty());
    }

    // ---- counting on the hundred field

    void countingShowsTheWayToTheCellUnderThePointer_data()
    {
        QTest::addColumn<int>("cel");
        QTest::addColumn<QString>("som");
        QTest::addColumn<QString>("geklikt");
        // Moving over a cell writes the way from start 45 to it; the click adds, after an empty
        // line, the sum back to 45.
        QTest::newRow("back to 38") << 38 << "45 -7 = 38"
                                    << "45 -7 = 38\r\n\r\n38 + 7 = 45";
        QTest::newRow("on to 52") << 52 << "45 + 7 = 52"
                                  << "45 + 7 = 52\r\n\r\n52 - 7 = 45";
        // Even the start cell gives a sum, with a step of 0.
        QTest::newRow("the start cell") << 45 << "45 + 0 = 45"
                                        << "45 + 0 = 45\r\n\r\n45 - 0 = 45";
        // The two ends of the field: 100 is 55 on from 45, and 0 is 45 back.
        QTest::newRow("on to 100") << 100 << "45 + 55 = 100"
                                   << "45 + 55 = 100\r\n\r\n100 - 55 = 45";
        QTest::newRow("back to 0") << 0 << "45 -45 = 0"
                                   << "45 -45 = 0\r\n\r\n0 + 45 = 45";
    }
    void countingShowsTheWayToTheCellUnderThePointer()
    {
        QFETCH(int, cel);
        QFETCH(QString, som);
        QFETCH(QString, geklikt);
        using S = ScriptedRandom;
        ScriptedRandom script{S::draw(5, 9), S::draw(4, 9)}; // units, then tens
        forms::Form& w = open("frmhonderdveldtel");
        // Units 5 drawn before tens 4 give start number 45, coloured gevonden.
        child::click(knop(w, "cmdstart"));
        QCOMPARE(lbl(w, "lblstart").caption(), "45");
        QCOMPARE(::cel(w, 45).backColor(), gevonden);
        QCOMPARE(child::find(w, "ShpHkies(1)").backColor(), merk);

        // ::cel is the shared helper; the bare name cel here is the fetched cell number.
        child::moveOver(::cel(w, cel));
        QCOMPARE(lbl(w, "lbljuist").caption(), som);
        child::click(::cel(w, cel));
        QCOMPARE(lbl(w, "lbljuist").caption(), geklikt);
        // The clicked cell turns gevonden like the start cell.
        QCOMPARE(::cel(w, cel).backColor(), gevonden);

        // The field is closed now: the pointer and clicks do nothing until the next start.
        const int ander = cel == 60 ? 61 : 60;
        child::moveOver(::cel(w, ander));
        child::click(::cel(w, ander));
        QCOMPARE(lbl(w, "lbljuist").caption(), geklikt);
        QCOMPARE(::cel(w, ander).backColor(), grijs);
        QVERIFY(knop(w, "cmdstart").visible());
        QVERIFY(knop(w, "cmdstop").visible());
    }

    // Before the first start the counting field answers neither pointer nor click: lbljuist stays
    // empty and cell 5 keeps its plain colour.
    void countingFieldIsClosedUntilTheFirstStart()
    {
        forms::Form& w = open("frmhonderdveldtel");
        QCOMPARE(w.caption(), "Tellen op een honderdveld");
        QCOMPARE(lbl(w, "lblmemo2").caption(),
                 "\r\n\r\nklik op start \r\n\r\n glijd met de cursor over het honderdveld\r\n\r\n klik en lees de "
                 "oefening\r\n\r\n klik op start\r\n voor telkens een nieuwe oefening\r\n\r\n\r\n\r\nstart");
        child::moveOver(cel(w, 5));
        child::click(cel(w, 5));
        QCOMPARE(lbl(w, "lbljuist").caption(), QString());
        QCOMPARE(cel(w, 5).backColor(), grijs);
    }

    // Stop while the field is open leaves every cell without a number, and the field stays closed
    // when shown again until start.
    void stopWithTheFieldOpenLeavesCellsWithoutNumbers()
    {
        using S = ScriptedRandom;
        ScriptedRandom script{S::draw(5, 9), S::draw(4, 9)};
        forms::Form& w = open("frmhonderdveldtel");
        child::click(knop(w, "cmdstart"));
        child::moveOver(cel(w, 50));
        child::click(knop(w, "cmdstop"));
        QVERIFY(!w.Visible());
        QVERIFY(forms::Registry::instance().form("frmkiesbasis").Visible());

        w.Show();
        QCOMPARE(lbl(w, "lblstart").caption(), QString());
        QCOMPARE(lbl(w, "lbljuist").caption(), QString());
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(cel(w, n).caption(), QString());
        child::moveOver(cel(w, 38));
        child::click(cel(w, 38));
        child::click(cel(w, 0));
        QCOMPARE(lbl(w, "lbljuist").caption(), QString());
        QVERIFY(roodOfGemerkt(w).isEmpty());

        // Start opens the field again with a new start number.
        script.then({S::draw(1, 9), S::draw(9, 9)});
        // Draws 1 then 9 give 91, so moving over 38 reads 53 back.
        child::click(knop(w, "cmdstart"));
        QCOMPARE(lbl(w, "lblstart").caption(), "91");
        child::moveOver(cel(w, 38));
        QCOMPARE(lbl(w, "lbljuist").caption(), "91 -53 = 38");
    }

    // 300 unscripted starts: each start number lies from 11 to 99 and is no whole ten, so 45 or 91
    // may occur but 50 may not.
    void startNumbersAreNeverWholeTens()
    {
        forms::Form& w = open("frmhonderdveldtel");
        for (int i = 0; i < 300; ++i) {
            child::click(knop(w, "cmdstart"));
            const int s = lbl(w, "lblstart").caption().toInt();
            QVERIFY2(s >= 11 && s <= 99 && s % 10 != 0, qPrintable(lbl(w, "lblstart").caption()));
            // The start number is the only cell out of its plain colour.
            QCOMPARE(roodOfGemerkt(w), QList<int>{s});
        }
    }
};

// QTEST_MAIN supplies main, creating the application object the windows need before running each
// slot.
QTEST_MAIN(TestHonderdveld)
#include "tst_honderdveld.moc"
