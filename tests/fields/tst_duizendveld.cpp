// The thousand-field windows driven as a child: opening hundreds through the bar, stepping through a
// sum, clicking cells, finding a number, and what the windows keep between visits.
#include "common/getallenveld.h"
#include "fields/frmduizendveld.h"
#include "fields/frmduizendveldmin.h"
#include "fields/frmduizendveldplus.h"
#include "scriptedrandom.h"
#include "veldtest.h"

#include <QTest>

// Colours shared with the field windows: merk for a marked cell or dark square, gevonden for a
// found number, and oefening for lblstart after stop.
constexpr std::uint32_t merk = common::veldkleur::merk;
constexpr std::uint32_t gevonden = common::veldkleur::gevonden;
constexpr std::uint32_t oefening = common::veldkleur::oefening;

using namespace veldtest;

namespace {

// Pictures 1 to 9 are named imgveld1 to imgveld9, and the tenth is named imveld10, exactly as the
// window names it.
QString prentNaam(int k)
{
    return k < 10 ? QStringLiteral("imgveld%1").arg(k) : QStringLiteral("imveld10");
}
// The first frame is lowercase frame100, and the others run from Frame200 up to Frame1000.
QString kaderNaam(int k)
{
    return k == 1 ? QStringLiteral("frame100") : QStringLiteral("Frame%1").arg(100 * k);
}
// Clicking picture k opens hundred k, and the tests expect every other frame to be hidden then.
void openHonderd(forms::Form& w, int k)
{
    child::click(child::find(w, prentNaam(k)));
}

// Back colour of square k; a dark square has the colour merk, and any other square has 0xC28585.
std::uint32_t vakje(forms::Form& w, int k)
{
    return child::find(w, QStringLiteral("ShpHkies(%1)").arg(k)).backColor();
}

// Numbers of the hundreds whose frame is visible, in ascending order; it is empty when every frame
// is hidden.
QList<int> zichtbareKaders(forms::Form& w)
{
    QList<int> open;
    for (int k = 1; k <= 10; ++k)
        if (child::find(w, kaderNaam(k)).visible())
            open << k;
    return open;
}

} // namespace

class TestDuizendveld : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Each window is made by name through these factories when a test opens it.
        auto& windows = forms::Registry::instance();
        child::registerStandInChooser();
        windows.add("frmduizendveldmin", [] { return std::make_unique<fields::frmduizendveldmin>(); });
        windows.add("frmduizendveldplus", [] { return std::make_unique<fields::frmduizendveldplus>(); });
        windows.add("frmduizendveld", [] { return std::make_unique<fields::frmduizendveld>(); });
    }
    void cleanup() { forms::Registry::instance().closeAll(); }

    // Hundred k holds 100 * (k - 1) + 1 up to 100 * k. So 735 lies in hundred 8 and 234 in hundred
    // 3, while the result 323 or 357 lies in hundred 4.
    void sumWorkedInThreeSteps_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<double>>("draws"); // H1, H2, T1, T2, E1, E2 in the window's order of draws
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QStringList>("knoppen");
        QTest::addColumn<QStringList>("stappen");
        QTest::addColumn<QList<int>>("merken"); // the number after each step
        QTest::addColumn<QList<int>>("vakjes"); // the dark square at start and after the steps
        QTest::addColumn<QString>("juist");
        QTest::addColumn<int>("zaaien"); // how often start seeds the generator
        using S = ScriptedRandom;
        // Draws 7 of 9 and 4 of 8 give the hundreds 7 and 4, then 3 and 1, then 5 and 2, which
        // makes 735 - 412.
        QTest::newRow("735 - 412") << "frmduizendveldmin" << QList<double>{S::draw(7, 9), S::draw(4, 8), S::draw(3, 9),
                                                                           S::draw(1, 8), S::draw(5, 9), S::draw(2, 8)}
                                   << "735 - 412 = ? " << QStringList{"-400", "-10", "-2"}
                                   << QStringList{"\r\n735 - 400 = 335", "\r\n335 - 10 = 325", "\r\n325 - 2 = 323"}
                                   << QList<int>{335, 325, 323} << QList<int>{8, 4} << "735 - 412 =323" << 3;
        QTest::newRow("234 + 123") << "frmduizendveldplus" << QList<double>{S::draw(2, 5), S::draw(1, 4), S::draw(3, 5),
                                                                            S::draw(2, 4), S::draw(4, 5), S::draw(3, 4)}
                                   << "234 + 123 = ? " << QStringList{"+100", "+20", "+3"}
                                   << QStringList{"\r\n234 + 100 = 334", "\r\n334 + 20 = 354", "\r\n354 + 3 = 357"}
                                   << QList<int>{334, 354, 357} << QList<int>{3, 4} << "234 + 123 =357" << 1;
    }
    void sumWorkedInThreeSteps()
    {
        QFETCH(QString, window);
        QFETCH(QList<double>, draws);
        QFETCH(QString, vraag);
        QFETCH(QStringList, knoppen);
        QFETCH(QStringList, stappen);
        QFETCH(QList<int>, merken);
        QFETCH(QList<int>, vakjes);
        QFETCH(QString, juist);
        QFETCH(int, zaaien);
        // The six draws are queued in the window's order, so start consumes them all.
        ScriptedRandom script{draws[0], draws[1], draws[2], draws[3], draws[4], draws[5]};
        forms::Form& w = open(window);
        child::click(knop(w, "cmdstart"));
        // Subtraction seeds three times per start and addition once.
        QCOMPARE(script.seeds(), zaaien);

        QCOMPARE(lbl(w, "lblstart").caption(), vraag);
        QCOMPARE(lbl(w, "lblstart").foreColor(), 0u);
        QVERIFY(lbl(w, "lblhulp").visible());
        QVERIFY(!knop(w, "cmdstart").visible());
        QVERIFY(!knop(w, "cmdstop").visible());
        QVERIFY(zichtbareKaders(w).isEmpty());
        // At start only the square of the first number's hundred is dark.
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(vakje(w, k), k == vakjes[0] ? merk : 0xC28585u);

        // The child opens the hundred of the first number: its cell is marked there.
        const int getal1 = vraag.left(3).toInt();
        openHonderd(w, vakjes[0]);
        QCOMPARE(zichtbareKaders(w), QList<int>{vakjes[0]});
        QCOMPARE(cel(w, getal1).backColor(), merk);
        QCOMPARE(cel(w, getal1).caption(), QString::number(getal1));

        for (int i = 0; i < 3; ++i) {
            // After each step the mark moves to the partial result, and the dark square is that of
            // the result's hundred, where every partial result in both rows lies.
            zetStap(w, i, knoppen[i], stappen[i]);
            QCOMPARE(cel(w, merken[i]).backColor(), merk);
            for (int k = 1; k <= 10; ++k)
                QCOMPARE(vakje(w, k), k == vakjes[1] ? merk : 0xC28585u);
        }
        QVERIFY(!knop(w, "cmdstart").visible());

        // A wrong click first, then the right one.
        const int uitkomst = merken[2];
        openHonderd(w, vakjes[1]);
        // One past the answer is wrong: lblstart turns red with white text, the cell turns red,
        // and start and stop return.
        child::click(cel(w, uitkomst + 1));
        QCOMPARE(lbl(w, "lblstart").backColor(), 255u);
        QCOMPARE(lbl(w, "lblstart").foreColor(), 0xFFFFFFu);
        QCOMPARE(cel(w, uitkomst + 1).backColor(), 255u);
        QVERIFY(!lbl(w, "lbljuist").visible());
        QVERIFY(knop(w, "cmdstart").visible());
        QVERIFY(knop(w, "cmdstop").visible());
        QVERIFY(zichtbareBeloningen(w).isEmpty());

        // The one queued index picks which reward picture the right click shows.
        script.then({ScriptedRandom::index(4, 9)});
        child::click(cel(w, uitkomst));
        QCOMPARE(lbl(w, "lblstart").backColor(), 65280u);
        QCOMPARE(lbl(w, "lblstart").foreColor(), 0u);
        QCOMPARE(cel(w, uitkomst).backColor(), merk);
        // The red of the earlier wrong click stays after the right one.
        QCOMPARE(cel(w, uitkomst + 1).backColor(), 255u);
        QVERIFY(lbl(w, "lbljuist").visible());
        // The finished sum has no blank between = and the result.
        QCOMPARE(lbl(w, "lbljuist").caption(), juist);
        QVERIFY(!lbl(w, "lblhulp").visible());
        QCOMPARE(zichtbareBeloningen(w), QList<int>{4});
        QVERIFY(script.empty());
    }

    // Only the hundreds step is made before the child clicks in hundred 4. The seventh draw is the
    // reward index.
    void clickBetweenSteps()
    {
        using S = ScriptedRandom;
        ScriptedRandom script{S::draw(7, 9), S::draw(4, 8), S::draw(3, 9), S::draw(1, 8),
                              S::draw(5, 9), S::draw(2, 8), S::index(0, 9)};
        forms::Form& w = open("frmduizendveldmin");
        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdHweg"));
        openHonderd(w, 4);

        // A wrong click brings start and stop back next to the step that is next.
        child::click(cel(w, 325));
        // A wrong click leaves the tens step available.
        QVERIFY(knop(w, "cmdTweg").visible());
        QVERIFY(knop(w, "cmdstart").visible());
        QVERIFY(knop(w, "cmdstop").visible());
        QVERIFY(lbl(w, "lblhulp").visible());

        // The right cell is accepted even though the tens and units steps were never made. It
        // hides their buttons and leaves only the hundreds line written.
        child::click(cel(w, 323));
        QVERIFY(!knop(w, "cmdTweg").visible());
        QVERIFY(!knop(w, "cmdEweg").visible());
        QCOMPARE(lbl(w, "lblHweg").caption(), "\r\n735 - 400 = 335");
        QCOMPARE(lbl(w, "lblTweg").caption(), QString());
        QCOMPARE(lbl(w, "lbljuist").caption(), "735 - 412 =323");
        QCOMPARE(zichtbareBeloningen(w), QList<int>{0});
    }

    // eerste is drawn out of 9 for the first number and tweede out of 8 for the second; cijfer is
    // the first number's digit that results.
    void subtractionDigitsNeverBorrow_data()
    {
        QTest::addColumn<int>("eerste");
        QTest::addColumn<int>("tweede");
        QTest::addColumn<int>("cijfer");
        QTest::newRow("larger stays") << 6 << 5 << 6;
        QTest::newRow("equal becomes 9") << 5 << 5 << 9;
        QTest::newRow("smaller becomes 9") << 2 << 8 << 9;
        // Even the smallest digits give 9 once the first is not larger than the second.
        QTest::newRow("1 under 1 becomes 9") << 1 << 1 << 9;
    }
    void subtractionDigitsNeverBorrow()
    {
        QFETCH(int, eerste);
        QFETCH(int, tweede);
        QFETCH(int, cijfer);
        using S = ScriptedRandom;
        // The same pair of draws for the hundreds, the tens and the units.
        ScriptedRandom script{S::draw(eerste, 9), S::draw(tweede, 8), S::draw(eerste, 9),
                              S::draw(tweede, 8), S::draw(eerste, 9), S::draw(tweede, 8)};
        forms::Form& w = open("frmduizendveldmin");
        child::click(knop(w, "cmdstart"));
        // The same pair at every place makes both numbers repeat one digit. For example, 2 and 8
        // give 999 - 888.
        const auto [getal1, getal2] = somVan(lbl(w, "lblstart").caption());
        QCOMPARE(getal1, 111 * cijfer);
        QCOMPARE(getal2, 111 * tweede);
        // One seed for each of the three places.
        QCOMPARE(script.seeds(), 3);
    }

    // Real draws, checked over 400 sums in each window.
    void realDrawsKeepEachWindowsDigitRules_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("min") << "frmduizendveldmin";
        QTest::newRow("plus") << "frmduizendveldplus";
    }
    void realDrawsKeepEachWindowsDigitRules()
    {
        QFETCH(QString, window);
        forms::Form& w = open(window);
        bool cijfersVerschillen = false;
        for (int i = 0; i < 400; ++i) {
            child::click(knop(w, "cmdstart"));
            const auto [a, b] = somVan(lbl(w, "lblstart").caption());
            const int cijfersA[] = {a / 100, a / 10 % 10, a % 10};
            const int cijfersB[] = {b / 100, b / 10 % 10, b % 10};
            for (int p = 0; p < 3; ++p) {
                // In both windows every digit of the second number is at least 1.
                QVERIFY(cijfersB[p] >= 1);
                if (window.endsWith("min")) {
                    QVERIFY2(cijfersA[p] > cijfersB[p], qPrintable(lbl(w, "lblstart").caption()));
                    QVERIFY(cijfersB[p] <= 8);
                } else {
                    // First digits 1 to 5 and second digits up to 4 keep each place of the sum at
                    // 9 or below.
                    QVERIFY2(cijfersA[p] >= 1 && cijfersA[p] <= 5 && cijfersB[p] <= 4,
                             qPrintable(lbl(w, "lblstart").caption()));
                }
            }
            // Seeding before every place must not give every place the same digits.
            if (cijfersB[0] != cijfersB[1] || cijfersB[1] != cijfersB[2])
                cijfersVerschillen = true;
            // The right click brings start back.
            const int uitkomst = window.endsWith("min") ? a - b : a + b;
            // (uitkomst - 1) / 100 + 1 finds the result's hundred: 300 gives 3 and 301 gives 4.
            openHonderd(w, (uitkomst - 1) / 100 + 1);
            child::click(cel(w, uitkomst));
        }
        // At least one of the 400 sums had a second number whose digits were not all alike.
        QVERIFY(cijfersVerschillen);
    }

    // The hundred to open, and the first cell whose caption is checked; hundred 1 starts at the
    // hidden cell 0.
    void openingAHundredWritesItsNumbers_data()
    {
        QTest::addColumn<int>("honderd");
        QTest::addColumn<int>("eerste");
        QTest::newRow("hundred 1 with cell 0") << 1 << 0;
        QTest::newRow("hundred 6") << 6 << 501;
        QTest::newRow("hundred 10") << 10 << 901;
    }
    void openingAHundredWritesItsNumbers()
    {
        QFETCH(int, honderd);
        QFETCH(int, eerste);
        forms::Form& w = open("frmduizendveld");
        // Before any hundred is opened, cell 910 still shows its design caption.
        QCOMPARE(cel(w, 910).caption(), "10");
        openHonderd(w, honderd);
        QCOMPARE(zichtbareKaders(w), QList<int>{honderd});
        for (int n = eerste; n <= 100 * honderd; ++n) {
            QCOMPARE(cel(w, n).caption(), QString::number(n));
            QVERIFY(cel(w, n).fontBold());
            QCOMPARE(cel(w, n).fontSize(), 12.0);
        }
        // Cell 0 gets a caption when hundred 1 opens, but it stays invisible.
        QVERIFY(!cel(w, 0).visible());
        QVERIFY(cel(w, 100 * honderd).showing());
        // A cell of a different hundred stays out of sight, because its frame is closed.
        QVERIFY(!cel(w, honderd == 1 ? 101 : 1).showing());
    }

    // Within a hundred, position p (1 to 100) sits at row (p - 1) / 10 and column (p - 1) % 10 of
    // a 480-twip grid from 240, 720. So 537 (p = 37) is at column 6, row 3, and 1000 (p = 100) is
    // at column 9, row 9, giving 4560, 5040.
    void cellsSitOnTheirGridInTheirHundred()
    {
        forms::Form& w = open("frmduizendveld");
        QCOMPARE(cel(w, 537).place(), (forms::Twips{240 + 480 * 6, 720 + 480 * 3, 555, 495}));
        QCOMPARE(cel(w, 1000).place(), (forms::Twips{4560, 5040, 555, 495}));
        QCOMPARE(cel(w, 901).container(), &child::find(w, "Frame1000"));
        // Cell 0 sits on the form itself, outside every frame.
        QCOMPARE(cel(w, 0).place(), (forms::Twips{6840, 6600, 555, 495}));
        QCOMPARE(cel(w, 0).container(), nullptr);
        QCOMPARE(lbl(w, "Label5").caption(), "klik op de juiste plaats");
        QCOMPARE(lbl(w, "Label5").container(), &child::find(w, "Frame600"));
        QCOMPARE(child::find(w, "Frame600").place(), (forms::Twips{4320, 1320, 5415, 5655}));
    }

    // Click 777 is wrong, since the result is 323. Opening hundred 10 then darkens square 10
    // beside square 8, and reopening hundred 8 still shows the red cell and the mark on 735.
    void marksAndRedCellsSurviveReopeningAHundredAndSquareTenTurnsDark()
    {
        using S = ScriptedRandom;
        ScriptedRandom script{S::draw(7, 9), S::draw(4, 8), S::draw(3, 9), S::draw(1, 8), S::draw(5, 9), S::draw(2, 8)};
        forms::Form& w = open("frmduizendveldmin");
        child::click(knop(w, "cmdstart"));
        openHonderd(w, 8);
        child::click(cel(w, 777));
        openHonderd(w, 10);
        QCOMPARE(zichtbareKaders(w), QList<int>{10});
        QCOMPARE(vakje(w, 10), merk);
        QCOMPARE(vakje(w, 8), merk);
        openHonderd(w, 8);
        QCOMPARE(cel(w, 777).backColor(), 255u);
        QCOMPARE(cel(w, 735).backColor(), merk);
        QCOMPARE(vakje(w, 10), merk);
    }

    // A hundred the child has not opened yet went through every clearing of the board: opened later, it shows
    // its numbers, the marks made since and nothing of what was cleared, and its clicks are judged.
    void aHundredFirstOpenedAfterTheBoardWasClearedShowsTheBoardsState()
    {
        using S = ScriptedRandom;
        // 735 - 412 again, so 736 is a wrong click in hundred 8.
        ScriptedRandom script{S::draw(7, 9), S::draw(4, 8), S::draw(3, 9), S::draw(1, 8), S::draw(5, 9), S::draw(2, 8)};
        forms::Form& w = open("frmduizendveldmin");
        child::click(knop(w, "cmdstart"));
        openHonderd(w, 8);
        child::click(cel(w, 736));
        child::click(knop(w, "cmdstop"));
        w.Show();
        // After stop and showing again, the wrong click's text and red are gone.
        QCOMPARE(cel(w, 736).caption(), QString());
        QCOMPARE(cel(w, 736).backColor(), common::veldkleur::cel);
        QCOMPARE(cel(w, 610).caption(), QString()); // shown as "10" at design, cleared by the first start

        // 535 - 212: the hundreds step marks 335 in hundred 4, which the child opens only then.
        script.then({S::draw(5, 9), S::draw(2, 8), S::draw(3, 9), S::draw(1, 8), S::draw(5, 9), S::draw(2, 8)});
        // The second sum's draws were queued above, after the first start had used its six.
        child::click(knop(w, "cmdstart"));
        QCOMPARE(lbl(w, "lblstart").caption(), "535 - 212 = ? ");
        zetStap(w, 0, "-200", "\r\n535 - 200 = 335");
        openHonderd(w, 4);
        QCOMPARE(zichtbareKaders(w), QList<int>{4});
        // Every cell of hundred 4 shows its number, bold at size 12, and only 335 carries the
        // mark.
        for (int n = 301; n <= 400; ++n) {
            QVERIFY(cel(w, n).showing());
            QCOMPARE(cel(w, n).caption(), QString::number(n));
            QCOMPARE(cel(w, n).fontSize(), 12.0);
            QVERIFY(cel(w, n).fontBold());
            QCOMPARE(cel(w, n).backColor(), n == 335 ? merk : common::veldkleur::cel);
        }
        zetStap(w, 1, "-10", "\r\n335 - 10 = 325");
        zetStap(w, 2, "-2", "\r\n325 - 2 = 323");
        QCOMPARE(cel(w, 325).backColor(), merk);
        child::click(cel(w, 324));
        QCOMPARE(cel(w, 324).backColor(), 255u);
        QCOMPARE(lbl(w, "lblstart").backColor(), 255u);
        // The reward index for the right click.
        script.then({S::index(5, 9)});
        child::click(cel(w, 323));
        QCOMPARE(cel(w, 323).backColor(), merk);
        QCOMPARE(lbl(w, "lblstart").backColor(), 65280u);
        QCOMPARE(lbl(w, "lbljuist").caption(), "535 - 212 =323");
        QCOMPARE(zichtbareBeloningen(w), QList<int>{5});
    }

    // Without a start every click is wrong, even in the first hundred.
    void everyClickIsWrongBeforeTheFirstStart()
    {
        forms::Form& w = open("frmduizendveldplus");
        openHonderd(w, 1);
        QCOMPARE(cel(w, 0).backColor(), merk); // the first number is still 0: its mark falls on the hidden cell
        child::click(cel(w, 1));
        QCOMPARE(lbl(w, "lblstart").backColor(), 255u);
        QCOMPARE(cel(w, 1).backColor(), 255u);
        QVERIFY(knop(w, "cmdstart").visible());
    }

    // Showing the window again after another window was opened closes the hundred that was open.
    void activatingHidesEveryHundred()
    {
        forms::Form& w = open("frmduizendveld");
        openHonderd(w, 4);
        open("frmkiesbasis");
        w.Show();
        QVERIFY(zichtbareKaders(w).isEmpty());
    }

    // Whether the dark square of the first number's hundred is still dark after stop.
    void stopKeepsTheLastSum_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("vakjesBlijven");
        QTest::newRow("min clears the squares") << "frmduizendveldmin" << false;
        QTest::newRow("plus keeps the squares") << "frmduizendveldplus" << true;
    }
    void stopKeepsTheLastSum()
    {
        QFETCH(QString, window);
        QFETCH(bool, vakjesBlijven);
        using S = ScriptedRandom;
        // 735 - 412 or 333 + 111: either way the first number lies in hundred 8 or 4.
        const bool min = window.endsWith("min");
        ScriptedRandom script;
        if (min)
            script.then({S::draw(7, 9), S::draw(4, 8), S::draw(3, 9), S::draw(1, 8), S::draw(5, 9), S::draw(2, 8)});
        else
            script.then({S::draw(3, 5), S::draw(1, 4), S::draw(3, 5), S::draw(1, 4), S::draw(3, 5), S::draw(1, 4)});
        const int getal1 = min ? 735 : 333;
        const int uitkomst = min ? 323 : 444;
        // 333 also lies in hundred 4: (333 - 1) / 100 + 1 = 4.
        const int honderd = min ? 8 : 4;
        forms::Form& w = open(window);
        child::click(knop(w, "cmdstart"));
        openHonderd(w, honderd);
        child::click(cel(w, getal1 + 1)); // wrong: start and stop come back
        child::click(knop(w, "cmdstop"));
        QVERIFY(!w.Visible());
        QVERIFY(forms::Registry::instance().form("frmkiesbasis").Visible());

        w.Show();
        // After stop the question is gone, lblstart has the oefening colour, and help is shown
        // again.
        QCOMPARE(lbl(w, "lblstart").caption(), QString());
        QCOMPARE(lbl(w, "lblstart").backColor(), oefening);
        QVERIFY(lbl(w, "lblhulp").visible());
        QCOMPARE(vakje(w, honderd), vakjesBlijven ? merk : 0xC28585u);
        openHonderd(w, honderd);
        // The mark of the first number remains, while the red of the wrong click is cleared to the
        // plain cell colour.
        QCOMPARE(cel(w, getal1).backColor(), merk);
        QCOMPARE(cel(w, getal1 + 1).backColor(), common::veldkleur::cel);
        // uitkomst / 100 + 1 gives hundred 4 for 323 and 5 for 444.
        openHonderd(w, uitkomst / 100 + 1);
        script.then({ScriptedRandom::index(2, 9)});
        child::click(cel(w, uitkomst));
        // The expected line is built from the same sum, so a right click after stop still finishes
        // the last sum.
        QCOMPARE(lbl(w, "lbljuist").caption(),
                 QStringLiteral("%1 %2 %3 =%4").arg(getal1).arg(min ? "-" : "+").arg(min ? 412 : 111).arg(uitkomst));
    }

    // Draws 37 of 100 and 5 of 9 make 537; later 100 of 100 and 9 of 9 make 1000.
    void findingANumber()
    {
        using S = ScriptedRandom;
        ScriptedRandom script{S::draw(37, 100), S::draw(5, 9)};
        forms::Form& w = open("frmduizendveld");
        QVERIFY(knop(w, "cmdstart").visible());
        child::click(knop(w, "cmdstart"));
        QCOMPARE(lbl(w, "lblstart").caption(), "537");
        // Unlike the sum windows, this window keeps start and stop visible while a number is
        // asked.
        QVERIFY(knop(w, "cmdstart").visible());
        QVERIFY(knop(w, "cmdstop").visible());

        openHonderd(w, 6);
        child::click(cel(w, 547));
        QCOMPARE(lbl(w, "lblstart").backColor(), 255u);
        QCOMPARE(lbl(w, "lblstart").foreColor(), 0xFFFFFFu);
        QCOMPARE(cel(w, 547).backColor(), 255u);

        script.then({S::index(1, 9)});
        child::click(cel(w, 537));
        QCOMPARE(lbl(w, "lblstart").backColor(), 65280u);
        QCOMPARE(lbl(w, "lblstart").foreColor(), 0xFFFFFFu); // the text stays white after a wrong click
        // A found number takes gevonden, not merk.
        QCOMPARE(cel(w, 537).backColor(), gevonden);
        QCOMPARE(zichtbareBeloningen(w), QList<int>{1});

        // A second right click can add a second picture.
        script.then({S::index(6, 9)});
        // Each right click draws another index, and the pictures add up.
        child::click(cel(w, 537));
        QCOMPARE(zichtbareBeloningen(w), (QList<int>{1, 6}));

        // Stop keeps the cells; the next start greys them and keeps their numbers.
        child::click(knop(w, "cmdstop"));
        w.Show();
        QCOMPARE(lbl(w, "lblstart").caption(), QString());
        // Stop and showing again remove every reward picture.
        QVERIFY(zichtbareBeloningen(w).isEmpty());
        openHonderd(w, 6);
        QCOMPARE(cel(w, 537).backColor(), gevonden);
        QCOMPARE(cel(w, 547).backColor(), 255u);
        script.then({S::draw(100, 100), S::draw(9, 9)});
        child::click(knop(w, "cmdstart"));
        QCOMPARE(lbl(w, "lblstart").caption(), "1000");
        // The new start turns the white text black again and closes any open hundred.
        QCOMPARE(lbl(w, "lblstart").foreColor(), 0u);
        QVERIFY(zichtbareKaders(w).isEmpty());
        // The found cell returns to the plain cell colour and keeps its number.
        QCOMPARE(cel(w, 537).backColor(), common::veldkleur::cel);
        QCOMPARE(cel(w, 537).caption(), "537");
        openHonderd(w, 10);
        script.then({S::index(0, 9)});
        child::click(cel(w, 1000));
        QCOMPARE(lbl(w, "lblstart").backColor(), 65280u);
        QCOMPARE(lbl(w, "lblstart").foreColor(), 0u);
    }

    // Real draws over 500 starts never ask for a number in the first hundred or above 1000.
    void numbersToFindLieBeyondTheFirstHundred()
    {
        forms::Form& w = open("frmduizendveld");
        for (int i = 0; i < 500; ++i) {
            child::click(knop(w, "cmdstart"));
            const int n = lbl(w, "lblstart").caption().toInt();
            QVERIFY2(n >= 101 && n <= 1000, qPrintable(lbl(w, "lblstart").caption()));
        }
    }
};

// QTEST_MAIN supplies main for these slots, and the moc include serves Q_OBJECT in this .cpp.
QTEST_MAIN(TestDuizendveld)
#include "tst_duizendveld.moc"
