// The grid windows: two grids of sums and differences, each with its own start and check, every
// cell judged by its value and open to correction.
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

// Looks up cell k of the grid whose text boxes share the name rooster, through element and
// child::find; every test here uses k from 0 to 11.
TextBox& cel(const Form& f, const QString& rooster, int k)
{
    return child::find<TextBox>(f, element(rooster, k));
}

// Collects the back colours of all twelve cells of one grid in index order, so a whole grid can be
// compared with a single list.
QList<std::uint32_t> kleuren(const Form& f, const QString& rooster)
{
    QList<std::uint32_t> k;
    for (int i = 0; i <= 11; ++i)
        k << cel(f, rooster, i).backColor();
    return k;
}

// Rows 112, 253, 394, 425 of an addition grid.
void rijenPlus(R& script)
{
    // Each group of four draws is one digit place across the four rows: hundreds 1, 2, 3, 4, then
    // tens 1, 5, 9, 2, then units 2, 3, 4, 5. Row two thus reads 2, 5, 3, which gives 253.
    script.then({R::draw(1, 5), R::draw(2, 5), R::draw(3, 5), R::draw(4, 5)});
    script.then({R::draw(1, 9), R::draw(5, 9), R::draw(9, 9), R::draw(2, 9)});
    script.then({R::draw(2, 9), R::draw(3, 9), R::draw(4, 9), R::draw(5, 9)});
}

// Back colours as the cells report them: groen after a right answer, rood after a wrong one, wit
// for a cell not yet judged or cleared again.
constexpr std::uint32_t groen = 65280, rood = 255, wit = 0xFFFFFF;

} // namespace

// Each slot opens its window afresh by name and scripts every random draw that start will use.
class TestRooster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registration has to come before any child::open by name, and is done once for all tests.
        app::registerWindows();
        child::registerStandInChooser();
    }
    // Closing every form after each test keeps one test's grids and buttons from being seen by the
    // next.
    void cleanup() { Registry::instance().closeAll(); }

    // For each window: its caption, the column draws and expected column labels of the addition
    // grid, the same pair for the subtraction grid, and how often the second start seeds.
    void getallenVanDeRoosters_data()
    {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QList<double>>("kolomtrekkingPlus");
        QTest::addColumn<QStringList>("kolommenPlus");
        QTest::addColumn<QList<double>>("kolomtrekkingMin");
        QTest::addColumn<QStringList>("kolommenMin");
        QTest::addColumn<int>("zaaiingenMin");
        // The H window draws nothing for its columns, so geen leaves the script holding only the
        // row draws.
        const QList<double> geen;
        const QList<double> drie{R::draw(1, 9), R::draw(5, 9), R::draw(9, 9)};
        QTest::newRow("H") << "frmroosterH"
                           << "HTE + H   of   HTE - H" << geen << QStringList{"400", "200", "300"} << geen
                           << QStringList{"200", "100", "400"} << 2;
        QTest::newRow("HE") << "frmroosterHE"
                            << "HTE + HE   of   HTE - HE" << drie << QStringList{"301", "105", "409"} << drie
                            << QStringList{"201", "105", "409"} << 3;
        QTest::newRow("HT") << "frmroosterHT"
                            << "HTE + HT   of   HTE - HT" << drie << QStringList{"410", "250", "390"} << drie
                            << QStringList{"210", "150", "490"} << 2;
    }
    void getallenVanDeRoosters()
    {
        QFETCH(QString, venster);
        QFETCH(QString, titel);
        QFETCH(QList<double>, kolomtrekkingPlus);
        QFETCH(QStringList, kolommenPlus);
        QFETCH(QList<double>, kolomtrekkingMin);
        QFETCH(QStringList, kolommenMin);
        QFETCH(int, zaaiingenMin);
        R script;
        rijenPlus(script);
        // Each column draw is queued as a group of its own, after the three row groups.
        for (double d : kolomtrekkingPlus)
            script.then({d});
        Form& f = child::open(venster);
        QCOMPARE(f.caption(), titel);
        child::click(knop(f, "cmdstart"));
        // opschriften reads captions up to the given last index, so 3 yields the four row labels
        // and 2 the three column labels.
        QCOMPARE(opschriften(f, "lblrij", 3), (QStringList{"112", "253", "394", "425"}));
        QCOMPARE(opschriften(f, "lblkolom", 2), kolommenPlus);
        QVERIFY(cel(f, "txtroost", 0).hasFocus());
        // An empty script shows that start used exactly the queued draws, no more and no fewer.
        QVERIFY(script.empty());

        // Hundreds below 5 are replaced per row by 7, 9, 8, 6, so no difference drops below zero.
        const int zaaiingen = script.seeds();
        script.then({R::draw(1, 9), R::draw(4, 9), R::draw(5, 9), R::draw(9, 9)});
        script.then({R::draw(1, 9), R::draw(1, 9), R::draw(1, 9), R::draw(1, 9)});
        script.then({R::draw(2, 9), R::draw(2, 9), R::draw(2, 9), R::draw(2, 9)});
        for (double d : kolomtrekkingMin)
            script.then({d});
        child::click(knop(f, "cmdstart2"));
        // Trace of the rule above: hundreds 1, 4, 5, 9 become 7, 9, 5, 9, because only 1 and 4 are
        // below 5. With tens 1 and units 2 on every row, that gives 712, 912, 512, 912.
        QCOMPARE(opschriften(f, "lblrijb", 3), (QStringList{"712", "912", "512", "912"}));
        QCOMPARE(opschriften(f, "lblkolomb", 2), kolommenMin);
        // Only the seeds made by the second start are counted: two for H and HT, three for HE.
        QCOMPARE(script.seeds() - zaaiingen, zaaiingenMin);
        QVERIFY(cel(f, "txtroostmin", 0).hasFocus());
        QVERIFY(script.empty());
        // The addition grid is left as it was.
        QCOMPARE(opschriften(f, "lblrij", 3), (QStringList{"112", "253", "394", "425"}));
    }

    // What is typed into cell 0, the text it shows after the check, and whether it is judged
    // right. The right answer is 112 + 400 = 512.
    void celWordtGelezen_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("daarna");
        QTest::addColumn<bool>("juist");
        QTest::newRow("right") << "512"
                               << "512" << true;
        QTest::newRow("leading zeros") << "00512"
                                       << "00512" << true;
        QTest::newRow("blanks") << " 512 "
                                << " 512 " << true;
        // A comma fraction of zero is still accepted as 512.
        QTest::newRow("zero fraction") << "512,0"
                                       << "512,0" << true;
        QTest::newRow("wrong") << "502"
                               << "502" << false;
        // Text that is not a number is replaced by 0 and then judged against 512.
        QTest::newRow("letters") << "5a2"
                                 << "0" << false;
        QTest::newRow("too large") << "99999"
                                   << "99999" << false;
    }
    void celWordtGelezen()
    {
        QFETCH(QString, getypt);
        QFETCH(QString, daarna);
        QFETCH(bool, juist);
        R script;
        rijenPlus(script); // cell 0: 112 + 400
        Form& f = child::open("frmroosterH");
        child::click(knop(f, "cmdstart"));
        child::type(cel(f, "txtroost", 0), getypt);
        child::type(cel(f, "txtroost", 11), "725"); // 425 + 300, and the check button appears
        child::click(knop(f, "cmdcontrole"));
        // Apart from the letters case, the typed text stays exactly as entered, blanks and zeros
        // included.
        QCOMPARE(cel(f, "txtroost", 0).text(), daarna);
        QCOMPARE(cel(f, "txtroost", 0).backColor(), juist ? groen : rood);
        QCOMPARE(cel(f, "txtroost", 11).backColor(), groen);
        QCOMPARE(cel(f, "txtroost", 5).text(), QString("0")); // an empty cell is judged as 0
        QCOMPARE(cel(f, "txtroost", 5).backColor(), rood);
    }

    // All twelve cells are filled, with cell 7 off by ten. Clicking the red cell clears it, and
    // after retyping it a second check turns every cell green.
    void eenVerbeterdeCelOpnieuwBeoordeeld()
    {
        R script;
        rijenPlus(script);
        Form& f = child::open("frmroosterH");
        child::click(knop(f, "cmdstart"));
        const std::array<int, 4> rij{112, 253, 394, 425};
        const std::array<int, 3> kolom{400, 200, 300};
        QVERIFY(!knop(f, "cmdcontrole").visible());
        for (int k = 0; k <= 11; ++k) {
            // k / 3 picks the row and k % 3 the column. For k = 7 that is row 2 (394) plus column
            // 1 (200), plus 10, so 604 is typed instead of 594.
            child::type(cel(f, "txtroost", k), QString::number(rij[k / 3] + kolom[k % 3] + (k == 7 ? 10 : 0)));
            QCOMPARE(knop(f, "cmdcontrole").visible(), k == 11); // only the last cell brings the check
        }
        child::click(knop(f, "cmdcontrole"));
        QList<std::uint32_t> verwacht(12, groen);
        verwacht[7] = rood;
        QCOMPARE(kleuren(f, "txtroost"), verwacht);

        // Clicking a judged cell empties it and makes it white again, while the other cells keep
        // their colours.
        child::click(cel(f, "txtroost", 7));
        verwacht[7] = wit;
        QCOMPARE(kleuren(f, "txtroost"), verwacht);
        QCOMPARE(cel(f, "txtroost", 7).text(), QString());
        child::type(cel(f, "txtroost", 7), "594");
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(kleuren(f, "txtroost"), QList<std::uint32_t>(12, groen));
        // The subtraction grid has not been touched.
        QCOMPARE(kleuren(f, "txtroostmin"), QList<std::uint32_t>(12, wit));
        // Work in the addition grid never brings the subtraction grid's check button.
        QVERIFY(!knop(f, "cmdcontrole2").visible());
    }

    // Without a start every grid number is 0, so empty or non-numeric cells are right and the 7 in
    // cell 3 is wrong.
    void voorDeEersteStartIsAllesNul()
    {
        Form& f = child::open("frmroosterHE");
        // Typing into the last cell of the subtraction grid shows its own check button only.
        child::type(cel(f, "txtroostmin", 11), "x");
        QVERIFY(knop(f, "cmdcontrole2").visible());
        QVERIFY(!knop(f, "cmdcontrole").visible());
        child::type(cel(f, "txtroostmin", 3), "7");
        child::click(knop(f, "cmdcontrole2"));
        QList<std::uint32_t> verwacht(12, groen);
        verwacht[3] = rood;
        QCOMPARE(kleuren(f, "txtroostmin"), verwacht);
        QCOMPARE(cel(f, "txtroostmin", 11).text(), QString("0"));
    }

    void stopWistBeideRoosters()
    {
        R script;
        rijenPlus(script);
        Form& f = child::open("frmroosterH");
        child::click(knop(f, "cmdstart"));
        child::type(cel(f, "txtroost", 11), "725");
        child::click(knop(f, "cmdcontrole"));
        child::click(knop(f, "cmdstop"));
        // Stop hides the grid window and shows frmkiesbasis.
        QVERIFY(!f.Visible());
        QVERIFY(Registry::instance().form("frmkiesbasis").Visible());
        QCOMPARE(kleuren(f, "txtroost"), QList<std::uint32_t>(12, wit));
        QCOMPARE(cel(f, "txtroost", 11).text(), QString());
        QCOMPARE(opschriften(f, "lblrij", 3), QStringList(4, QString()));
        QCOMPARE(opschriften(f, "lblkolom", 2), QStringList(3, QString()));

        // Back again: the check button stays, and judges the empty cells against the last numbers.
        f.Show();
        // The numbers behind the cleared labels remain, so every empty cell, judged as 0, is wrong
        // against them.
        QVERIFY(knop(f, "cmdcontrole").visible());
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(kleuren(f, "txtroost"), QList<std::uint32_t>(12, rood));
    }
};

// QTEST_MAIN supplies main and runs every private slot, and the moc include is needed because
// Q_OBJECT sits in this .cpp.
QTEST_MAIN(TestRooster)
#include "tst_rooster.moc"
