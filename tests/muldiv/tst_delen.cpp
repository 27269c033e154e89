// Division into groups: the child clicks a product on the product field, chooses a group size, sees
// the groups and answers how many there are, twenty times a series.
#include "app/windows.h"
#include "child.h"
#include "forms/registry.h"
#include "lees.h"

#include <QTest>

using namespace forms;
using namespace lees;

namespace {

// Counter colours: groen after a right answer and between exercises, rood only after a wrong
// answer.
constexpr std::uint32_t groen = 28416, rood = 255;

// Index i holds the button for size i + 1, so pernamen[d - 1] is "per d" and aanbod reads the
// sizes back as i + 1.
const QStringList pernamen{"cmdeen", "cmdtwee",  "cmddrie", "cmdvier",  "cmdvijf",
                           "cmdzes", "cmdzeven", "cmdacht", "cmdnegen", "cmdtien"};
// Index k holds the frame of group k + 1, whose butterflies are imgbolgroen(10k) … imgbolgroen(10k
// + 9).
const QStringList kadernamen{"frameeen", "frametwee",  "framedrie", "framevier",  "framevijf",
                             "framezes", "framezeven", "frameacht", "framenegen", "frametien"};

Form& venster()
{
    // Every call shows the same form, so a test that stops the window can call venster again and
    // keep using its first reference.
    return child::open("frmdelen");
}
Label& cel(const Form& w, int n)
{
    // The product field has cells 0 … 100, so 101 labels.
    return child::find<Label>(w, QStringLiteral("lbl100veld(%1)").arg(n));
}

// The group sizes on offer, as the child reads them off the visible buttons.
QList<int> aanbod(const Form& w)
{
    QList<int> d;
    for (int i = 0; i < 10; ++i)
        if (knop(w, pernamen[i]).showing())
            d << i + 1;
    return d;
}

int zichtbareBollen(const Form& w)
{
    // Counts the loose butterflies among elements 0 … 99, which is enough for product 100.
    int n = 0;
    for (int i = 0; i < 100; ++i)
        n += child::find(w, QStringLiteral("imgbol(%1)").arg(i)).showing();
    return n;
}

// Per visible group frame (in the order een … tien), how many blue butterflies the child sees in it.
QList<int> groepjes(const Form& w)
{
    // Hidden frames are skipped, so the list has one entry per shown frame: for 12 per 4 it is {4,
    // 4, 4}.
    QList<int> g;
    for (int k = 0; k < 10; ++k) {
        if (!child::find(w, kadernamen[k]).showing())
            continue;
        int n = 0;
        for (int j = 0; j < 10; ++j)
            n += child::find(w, QStringLiteral("imgbolgroen(%1)").arg(10 * k + j)).showing();
        g << n;
    }
    return g;
}

bool antwoordknoppenZichtbaar(const Form& w)
{
    // True only if all ten answer buttons, cmdlinks1 … cmdlinks10, show.
    for (int k = 1; k <= 10; ++k)
        if (!knop(w, QStringLiteral("cmdlinks%1").arg(k)).showing())
            return false;
    return true;
}

QList<int> zichtbareDinos(const Form& w)
{
    QList<int> d;
    // One dino shows per right answer once the series ends: 17 right gives dinos 0 … 16.
    for (int i = 0; i < 20; ++i)
        if (child::find(w, QStringLiteral("imgdino(%1)").arg(i)).showing())
            d << i;
    return d;
}

void kies(Form& w, int product, int d)
{
    // Size buttons are found through pernamen, so d must be 1 … 10.
    child::click(cel(w, product));
    child::click(knop(w, pernamen[d - 1]));
}

void oefening(Form& w, int product, int d, int antwoord)
{
    kies(w, product, d);
    // The answer button is cmdlinks followed by the answer, 1 … 10.
    child::click(knop(w, QStringLiteral("cmdlinks%1").arg(antwoord)));
}

// A whole series on product 1 "per 1": `juist` right answers first, then wrong ones.
void reeks(Form& w, int juist)
{
    for (int i = 1; i <= 20; ++i) {
        // On product 1 per 1 the answer 1 is right and 2 is wrong. cmdnieuw follows every exercise
        // except the twentieth, which ends the series.
        oefening(w, 1, 1, i <= juist ? 1 : 2);
        if (i < 20)
            child::click(knop(w, "cmdnieuw"));
    }
}

void tellersZijn(const Form& w, const QString& teller, const QString& totaal, std::uint32_t kleur)
{
    QCOMPARE(lbl(w, "lblteller").caption(), teller);
    QCOMPARE(lbl(w, "lbltotaal").caption(), totaal);
    // Both counters and Shape2 take the same colour.
    QCOMPARE(lbl(w, "lblteller").backColor(), kleur);
    QCOMPARE(lbl(w, "lbltotaal").backColor(), kleur);
    QCOMPARE(child::find(w, "Shape2").backColor(), kleur);
}

bool isProduct(int n)
{
    // n counts as a product when some t from 1 to 10 divides it with a quotient of at most 10. 12
    // = 3 × 4 qualifies. 22 does not, because t = 2 leaves 11 and t = 11 is never tried, and 84
    // fails the same way (t = 7 leaves 12). 0 qualifies through t = 1.
    for (int t = 1; t <= 10; ++t)
        if (n % t == 0 && n / t <= 10)
            return true;
    return false;
}

} // namespace

class TestDelen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        app::registerWindows();
        child::registerStandInChooser();
    }
    void cleanup() { Registry::instance().closeAll(); }

    // Before start all 101 cells show blank; start numbers and enables only the products.
    void startNumbersOnlyTheProducts()
    {
        Form& w = venster();
        QCOMPARE(w.caption(), "Kijk en deel ");
        QCOMPARE(lbl(w, "lblklik").caption(), "klik op een getal");
        for (int n = 0; n <= 100; ++n) {
            QVERIFY(cel(w, n).showing());
            QVERIFY(cel(w, n).caption().isEmpty());
        }
        QCOMPARE(lbl(w, "lbdeel").caption(), ":");
        QCOMPARE(lbl(w, "lblgelijk").caption(), "=");
        tellersZijn(w, "0", "0", groen);
        QVERIFY(knop(w, "cmdstart").showing());
        QVERIFY(knop(w, "cmdstop").showing());
        QVERIFY(!child::find(w, "Frameverdeel").showing());

        child::click(knop(w, "cmdstart"));
        int genummerd = 0;
        for (int n = 0; n <= 100; ++n) {
            QCOMPARE(cel(w, n).caption(), isProduct(n) ? QString::number(n) : QString());
            QCOMPARE(cel(w, n).enabled(), isProduct(n));
            genummerd += isProduct(n);
        }
        // Cell 0 is one of the 43 numbered cells.
        QCOMPARE(genummerd, 43);
        QVERIFY(cel(w, 22).caption().isEmpty());
        QVERIFY(cel(w, 84).caption().isEmpty());
        // The empty frame for the loose butterflies beside the field, the series announced.
        QVERIFY(child::find(w, "Frameverdeel").showing());
        QCOMPARE(zichtbareBollen(w), 0);
        QVERIFY(child::find(w, "frameveld").showing());
        QCOMPARE(lbl(w, "lblmemo2").caption(), " maak 20 oefeningen");
        QVERIFY(lbl(w, "lblmemo2").showing());
        QVERIFY(!knop(w, "cmdstart").showing());
        QVERIFY(!knop(w, "cmdstop").showing());
    }

    void productOffersTheSizesThatMakeAtMostTenGroups_data()
    {
        // A size d is offered when it divides the product and makes at most ten groups. 12 per 1
        // would make 12 groups, and 36 per 2 or per 3 would make 18 or 12.
        QTest::addColumn<int>("product");
        QTest::addColumn<QList<int>>("maten");
        QTest::newRow("1") << 1 << QList<int>{1};
        QTest::newRow("7") << 7 << QList<int>{1, 7};
        QTest::newRow("10") << 10 << QList<int>{1, 2, 5, 10};
        QTest::newRow("12: not per 1") << 12 << QList<int>{2, 3, 4, 6};
        QTest::newRow("24") << 24 << QList<int>{3, 4, 6, 8};
        QTest::newRow("36") << 36 << QList<int>{4, 6, 9};
        QTest::newRow("49") << 49 << QList<int>{7};
        QTest::newRow("64") << 64 << QList<int>{8};
        QTest::newRow("100") << 100 << QList<int>{10};
    }
    // Clicking a product lays out that many loose butterflies, shows the product in two labels and
    // hides the field, while the series message stays.
    void productOffersTheSizesThatMakeAtMostTenGroups()
    {
        QFETCH(int, product);
        QFETCH(QList<int>, maten);
        Form& w = venster();
        child::click(knop(w, "cmdstart"));
        child::click(cel(w, product));
        QCOMPARE(aanbod(w), maten);
        QCOMPARE(zichtbareBollen(w), product);
        QCOMPARE(lbl(w, "lbluitkomst").caption(), QString::number(product));
        QVERIFY(lbl(w, "lbluitkomst").showing());
        QCOMPARE(lbl(w, "lblproduct").caption(), QString::number(product));
        QVERIFY(!child::find(w, "frameveld").showing());
        QCOMPARE(lbl(w, "lblmemo2").caption(), " maak 20 oefeningen");
    }

    void answerJudged_data()
    {
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("juist");
        QTest::newRow("12 per 4, answered 3") << 3 << true;
        QTest::newRow("12 per 4, answered 4") << 4 << false;
    }
    // Choosing 12 per 4 shows three groups of four and all ten answer buttons. lblquotient holds
    // the size 4, and lbldeler stays empty until the child answers.
    void answerJudged()
    {
        QFETCH(int, antwoord);
        QFETCH(bool, juist);
        Form& w = venster();
        child::click(knop(w, "cmdstart"));
        kies(w, 12, 4);
        QVERIFY(!child::find(w, "Frameverdeel").showing());
        QCOMPARE(aanbod(w), QList<int>{});
        QCOMPARE(groepjes(w), (QList<int>{4, 4, 4}));
        QVERIFY(antwoordknoppenZichtbaar(w));
        QCOMPARE(lbl(w, "lblquotient").caption(), "4");
        QVERIFY(lbl(w, "lbldeler").caption().isEmpty());
        QCOMPARE(lbl(w, "lblmemo2").caption(), "hoeveel keer 4 in 12 ? \r\nhoeveel maal 4 in 12 ? ");

        // The answer goes into lbldeler. lblmemo shows the true split 12 = 3 x 4 either way, and
        // the stroke Line1 and the red counters appear only after a wrong answer.
        child::click(knop(w, QStringLiteral("cmdlinks%1").arg(antwoord)));
        QCOMPARE(lbl(w, "lbldeler").caption(), QString::number(antwoord));
        QVERIFY(!knop(w, "cmdlinks3").showing());
        QVERIFY(lbl(w, "lblmemo").showing());
        QCOMPARE(lbl(w, "lblmemo").caption(), "12 = 3 x 4");
        QCOMPARE(lbl(w, "lblmemo2").caption(),
                 juist ? "JUIST \r\n je ziet 3 groepjes van 4" : "FOUT \r\n je ziet 3 groepjes van 4");
        QCOMPARE(child::find(w, "Line1").showing(), !juist);
        tellersZijn(w, juist ? "1" : "0", "1", juist ? groen : rood);
        // The border of Shape2 is 0 after a right answer and rood after a wrong one.
        QCOMPARE(child::find<Shape>(w, "Shape2").borderColor(), juist ? 0u : rood);
        QCOMPARE(groepjes(w), (QList<int>{4, 4, 4}));
        QVERIFY(knop(w, "cmdnieuw").showing());

        // The next exercise takes the stroke away and makes the counters green, keeping their numbers.
        child::click(knop(w, "cmdnieuw"));
        QVERIFY(!child::find(w, "Line1").showing());
        tellersZijn(w, juist ? "1" : "0", "1", groen);
        QCOMPARE(child::find<Shape>(w, "Shape2").borderColor(), groen);
        QVERIFY(child::find(w, "frameveld").showing());
        QCOMPARE(groepjes(w), QList<int>{});
        QVERIFY(!lbl(w, "lblmemo").showing());
        QVERIFY(!lbl(w, "lblmemo2").showing());
        for (const char* naam : {"lblproduct", "lbldeler", "lblquotient"})
            QVERIFY(lbl(w, naam).caption().isEmpty());
        QVERIFY(!knop(w, "cmdnieuw").showing());
    }

    void groupsFillTheBandColumnByColumn_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("d");
        QTest::addColumn<QList<int>>("zichtbaar");
        // QList<int>(9, 4) holds nine entries of 4: 36 per 4 fills nine frames with four
        // butterflies each.
        QTest::newRow("36 per 4") << 36 << 4 << QList<int>(9, 4);
        QTest::newRow("7 per 7") << 7 << 7 << QList<int>{7};
        QTest::newRow("10 per 1") << 10 << 1 << QList<int>(10, 1);
        QTest::newRow("100 per 10") << 100 << 10 << QList<int>(10, 10);
    }
    void groupsFillTheBandColumnByColumn()
    {
        QFETCH(int, product);
        QFETCH(int, d);
        QFETCH(QList<int>, zichtbaar);
        Form& w = venster();
        child::click(knop(w, "cmdstart"));
        kies(w, product, d);
        QCOMPARE(groepjes(w), zichtbaar);
        // Group g in column (g - 1) div 2, row (g - 1) mod 2; in it place j in column j div 2, row j mod 2.
        for (int g = 1; g <= zichtbaar.size(); ++g) {
            const Control& kader = child::find(w, kadernamen[g - 1]);
            // For example, group 3 lies in column 1, row 0, so its frame starts at 2040, 720.
            // Place j = 3 in it lies in column 1, row 1, at 480, 480.
            QCOMPARE(kader.place(), (Twips{2040 * ((g - 1) / 2), 720 + 840 * ((g - 1) % 2), 2055, 855}));
            for (int j = 0; j < d; ++j)
                QCOMPARE(child::find(w, QStringLiteral("imgbolgroen(%1)").arg(10 * (g - 1) + j)).place(),
                         (Twips{120 + 360 * (j / 2), 120 + 360 * (j % 2), 240, 240}));
        }
    }

    void nextExerciseLeavesNothingOfTheLastGroups()
    {
        Form& w = venster();
        child::click(knop(w, "cmdstart"));
        // 81 per 9 answered 9 is right and fills nine frames.
        oefening(w, 81, 9, 9);
        QCOMPARE(groepjes(w), QList<int>(9, 9));
        child::click(knop(w, "cmdnieuw"));
        child::click(cel(w, 4));
        QCOMPARE(zichtbareBollen(w), 4);
        QCOMPARE(aanbod(w), (QList<int>{1, 2, 4}));
        child::click(knop(w, "cmdtwee"));
        QCOMPARE(groepjes(w), (QList<int>{2, 2}));
        // Only elements 0 and 1 of each block of ten stay visible (0, 1, 10, 11 … 90, 91), so
        // nothing is left of the nine per group from 81 : 9.
        for (int i = 0; i < 100; ++i)
            QCOMPARE(child::find(w, QStringLiteral("imgbolgroen(%1)").arg(i)).visible(), i % 10 < 2);
    }

    void wrongTwentiethAnswerEndsTheSeriesInRed()
    {
        Form& w = venster();
        child::click(knop(w, "cmdstart"));
        for (int i = 1; i <= 19; ++i) {
            // Exercises 1–17 are right and 18 and 19 wrong; the dinos wait until the series is
            // over.
            oefening(w, 1, 1, i <= 17 ? 1 : 2);
            child::click(knop(w, "cmdnieuw"));
        }
        tellersZijn(w, "17", "19", groen);
        QCOMPARE(zichtbareDinos(w), QList<int>{});

        // A wrong twentieth ends the series: 17 dinos, red counters at 17/20, an emptied board,
        // and only cmdnieuw2 and stop offered.
        oefening(w, 1, 1, 2);
        QList<int> zeventien;
        for (int i = 0; i < 17; ++i)
            zeventien << i;
        QCOMPARE(zichtbareDinos(w), zeventien);
        tellersZijn(w, "17", "20", rood);
        QVERIFY(child::find(w, "Line1").showing());
        QVERIFY(!child::find(w, "frameveld").showing());
        QVERIFY(!child::find(w, "Frameverdeel").showing());
        QCOMPARE(groepjes(w), QList<int>{});
        for (const char* naam : {"lblmemo", "lblmemo2"}) {
            QVERIFY(!lbl(w, naam).showing());
            QVERIFY(lbl(w, naam).caption().isEmpty());
        }
        for (const char* naam : {"lblproduct", "lbldeler", "lblquotient"})
            QVERIFY(lbl(w, naam).caption().isEmpty());
        QCOMPARE(lbl(w, "lbdeel").caption(), ":");
        QVERIFY(knop(w, "cmdnieuw2").showing());
        QVERIFY(knop(w, "cmdstop").showing());
        QVERIFY(!knop(w, "cmdnieuw").showing());
        QVERIFY(!knop(w, "cmdstart").showing());
        QVERIFY(!antwoordknoppenZichtbaar(w));
    }

    void newSeriesStartsAtZeroWithStopAtHand()
    {
        Form& w = venster();
        child::click(knop(w, "cmdstart"));
        reeks(w, 20);
        QCOMPARE(zichtbareDinos(w).size(), 20);

        // cmdnieuw2 starts a new series at 0/0 with the products still numbered: 12 has its
        // number, 11 stays disabled, and no start is needed.
        child::click(knop(w, "cmdnieuw2"));
        QCOMPARE(zichtbareDinos(w), QList<int>{});
        tellersZijn(w, "0", "0", groen);
        QVERIFY(child::find(w, "frameveld").showing());
        QVERIFY(!child::find(w, "Frameverdeel").showing());
        QVERIFY(!lbl(w, "lblmemo2").showing());
        QCOMPARE(cel(w, 12).caption(), "12");
        QVERIFY(!cel(w, 11).enabled());
        QVERIFY(knop(w, "cmdstop").showing());
        QVERIFY(!knop(w, "cmdnieuw2").showing());
        QVERIFY(!knop(w, "cmdstart").showing());

        // 10 per 5 makes 2 groups, so the answer 2 is right.
        oefening(w, 10, 5, 2);
        tellersZijn(w, "1", "1", groen);
        QVERIFY(knop(w, "cmdstop").showing());
    }

    void stopLiesOverPerThree()
    {
        Form& w = venster();
        child::click(knop(w, "cmdstart"));
        // Twenty wrong answers leave no dinos.
        reeks(w, 0);
        QCOMPARE(zichtbareDinos(w), QList<int>{});
        child::click(knop(w, "cmdnieuw2"));
        child::click(cel(w, 6));
        QCOMPARE(aanbod(w), (QList<int>{1, 2, 3, 6}));
        // The child aims at "per 3", lying wholly inside the stop button: the stop button takes the click.
        QCOMPARE(w.controlAt(child::centreOf(knop(w, "cmddrie"))), &child::find(w, "cmdstop"));
        // Per 6 can still be clicked and gives one group of six.
        child::click(knop(w, "cmdzes"));
        QCOMPARE(groepjes(w), QList<int>{6});
        // A click at the centre of stop hands over to the chooser.
        child::click(w, child::centreOf(knop(w, "cmdstop")));
        QVERIFY(!w.Visible());
        QVERIFY(Registry::instance().form("frmkiesbasis").Visible());
    }

    void clicksThatLeadNowhereDoNothing()
    {
        Form& w = venster();
        // Before start, clicks on cells 12 and 0 change nothing.
        child::click(cel(w, 12));
        child::click(cel(w, 0));
        QVERIFY(child::find(w, "frameveld").showing());
        QVERIFY(!child::find(w, "Frameverdeel").showing());
        QVERIFY(lbl(w, "lblproduct").caption().isEmpty());
        QCOMPARE(aanbod(w), QList<int>{});

        child::click(knop(w, "cmdstart"));
        // After start, cell 11 is not a product, so the click still changes nothing.
        child::click(cel(w, 11));
        QVERIFY(child::find(w, "frameveld").showing());
        QVERIFY(lbl(w, "lblproduct").caption().isEmpty());
    }

    void zeroCannotBeDividedButLeadsOn()
    {
        Form& w = venster();
        child::click(knop(w, "cmdstart"));
        // Cell 0 lies above cell 10, and in front of it where they overlap.
        const QPoint overlap = pixels(6240 + 4800 + 270, 600);
        // controlAt at this point returns cell 0, so the click goes to 0 and not to 10.
        QCOMPARE(w.controlAt(overlap), &cel(w, 0));
        child::click(w, overlap);
        // 0 is numbered but cannot be split: no butterflies, no sizes, a message and cmdnieuw, and
        // the counters stay at 0/0.
        QVERIFY(child::find(w, "Frameverdeel").showing());
        QCOMPARE(zichtbareBollen(w), 0);
        QCOMPARE(lbl(w, "lbluitkomst").caption(), "0");
        QCOMPARE(lbl(w, "lblproduct").caption(), "0");
        QCOMPARE(lbl(w, "lblmemo").caption(), " 0 is niet deelbaar");
        QVERIFY(lbl(w, "lblmemo").showing());
        QCOMPARE(aanbod(w), QList<int>{});
        QVERIFY(knop(w, "cmdnieuw").showing());

        child::click(knop(w, "cmdnieuw"));
        QVERIFY(child::find(w, "frameveld").showing());
        QVERIFY(!lbl(w, "lblmemo").showing());
        tellersZijn(w, "0", "0", groen);
        // 12 per 6 answered 2 is right and is the first exercise counted.
        oefening(w, 12, 6, 2);
        QCOMPARE(lbl(w, "lblmemo").caption(), "12 = 2 x 6");
        tellersZijn(w, "1", "1", groen);
    }

    void shownAgainAfterStopItStartsAfresh()
    {
        Form& w = venster();
        child::click(knop(w, "cmdstart"));
        reeks(w, 19);
        // Stop comes during a series with 19 exercises done.
        child::click(knop(w, "cmdstop"));
        QVERIFY(!w.Visible());

        // Shown again, the window is as it was at its first opening.
        venster();
        tellersZijn(w, "0", "0", groen);
        QVERIFY(!child::find(w, "Line1").showing());
        QCOMPARE(zichtbareDinos(w), QList<int>{});
        QVERIFY(child::find(w, "frameveld").showing());
        for (int n = 0; n <= 100; ++n) {
            QVERIFY(cel(w, n).showing());
            QVERIFY(cel(w, n).caption().isEmpty());
        }
        QVERIFY(knop(w, "cmdstart").showing());
        QVERIFY(knop(w, "cmdstop").showing());
        QVERIFY(!knop(w, "cmdnieuw2").showing());

        child::click(knop(w, "cmdstart"));
        QCOMPARE(lbl(w, "lblmemo2").caption(), " maak 20 oefeningen");
        // 100 per 10 answered 10 is right and counts as 1/1.
        oefening(w, 100, 10, 10);
        QCOMPARE(lbl(w, "lblmemo").caption(), "100 = 10 x 10");
        tellersZijn(w, "1", "1", groen);
    }

    void stopBeforeStartHandsOverToTheChooser()
    {
        Form& w = venster();
        child::click(knop(w, "cmdstop"));
        QVERIFY(!w.Visible());
        QVERIFY(Registry::instance().form("frmkiesbasis").Visible());
    }

    // Activating the window counts the series afresh; the exercise on the board stays as it was.
    void activateCountsAfresh()
    {
        Form& w = venster();
        child::click(knop(w, "cmdstart"));
        oefening(w, 12, 4, 3);
        tellersZijn(w, "1", "1", groen);
        // Showing the chooser and then this window again resets the counters to 0/0. The judged
        // exercise stays on the board with cmdnieuw offered.
        Registry::instance().form("frmkiesbasis").Show();
        w.Show();
        tellersZijn(w, "0", "0", groen);
        QCOMPARE(lbl(w, "lblmemo").caption(), "12 = 3 x 4");
        QVERIFY(knop(w, "cmdnieuw").showing());
    }

    void strokeLiesOverTheEqualsSign()
    {
        Form& w = venster();
        // The point lies where Line1 crosses the equals sign.
        const QPoint opDeStreep = pixels(3705, 4485);
        // Sampled from the grabbed window before start, while the stroke is hidden.
        const QRgb zonder = w.grab().toImage().pixel(opDeStreep);
        child::click(knop(w, "cmdstart"));
        // 12 per 4 answered 4 is wrong, so Line1 shows.
        oefening(w, 12, 4, 4);
        const QRgb met = w.grab().toImage().pixel(opDeStreep);
        QCOMPARE(qRed(zonder), 0xC4);
        // After the wrong answer the pixel is white rather than its earlier colour, so the stroke
        // is drawn in front of the equals sign.
        QCOMPARE(met, qRgb(0xFF, 0xFF, 0xFF));
    }
};

// QTEST_MAIN builds this test class into its own executable with main().
QTEST_MAIN(TestDelen)
#include "tst_delen.moc"
