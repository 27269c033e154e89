// Reading and building a three-digit number: the blocks, the typed or built answer, the digits and the
// words of a right answer, the red band of a wrong one, and the way back to the chooser.
#include "app/windows.h"
#include "child.h"
#include "forms/registry.h"
#include "lees.h"
#include "scriptedrandom.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QTest>

using namespace forms;
using namespace lees;
using R = ScriptedRandom;

namespace {

// Colour values as the form's colour properties hold them; vergelijkVak passes them through bgr()
// before comparing with QPalette colours. band is the usual background of the verdict labels and
// Shape5, and rood replaces it after a wrong answer.
constexpr std::uint32_t groen = 65280;
constexpr std::uint32_t rood = 255;
constexpr std::uint32_t band = 0xA87200;
constexpr std::uint32_t geel = 0xFFFF;

// The one answer box in both windows: typed into when reading, filled with the asked number when
// building.
TextBox& vak(const Form& f)
{
    return child::find<TextBox>(f, "txtsom");
}

// How many pictures of an array show, and that they are the first ones.
int blokken(const Form& f, const QString& naam)
{
    // Counts the run of visible pictures from index 1 (these arrays go from 1 to 10), then returns
    // -1 if any later picture shows: 1, 2, 3 visible gives 3, but 1, 2, 4 gives -1.
    int n = 0;
    while (n < 10 && child::find(f, element(naam, n + 1)).visible())
        ++n;
    for (int k = n + 1; k <= 10; ++k)
        if (child::find(f, element(naam, k)).visible())
            return -1;
    return n;
}

// The letter labels read H, T, E until a right reading or a build check puts digits or counts
// there.
QStringList letters(const Form& f)
{
    return {lbl(f, "lblcontroH").caption(), lbl(f, "lblcontroT").caption(), lbl(f, "lblcontroE").caption()};
}

// The hundreds word and the rest: the question before the check, the number in words after a right
// reading.
QStringList woorden(const Form& f)
{
    return {lbl(f, "lblhonderd").caption(), lbl(f, "lblleesgetal").caption()};
}

// The verdict both labels show: its text, its colours, and whether it fits on one line.
void vergelijkOordeel(const Form& f, const QString& tekst, std::uint32_t tekstkleur, std::uint32_t achtergrond)
{
    for (int i : {0, 1}) {
        Label& memo = lbl(f, QStringLiteral("lblmemo(%1)").arg(i));
        QCOMPARE(memo.caption(), tekst);
        QCOMPARE(memo.foreColor(), tekstkleur);
        QCOMPARE(memo.backColor(), achtergrond);
        const QFontMetricsF maat(memo.widget()->font(), memo.widget());
        // The verdict must fit the contents width on one line and the font height the label's
        // height.
        QVERIFY2(maat.horizontalAdvance(tekst) <= memo.widget()->contentsRect().width(), qPrintable(tekst));
        QVERIFY(maat.height() <= memo.widget()->height());
    }
}

// A closed box still shows its verdict colour: its disabled colours are the ones it was given.
void vergelijkVak(const Form& f, std::uint32_t achtergrond, std::uint32_t tekstkleur)
{
    QCOMPARE(vak(f).backColor(), achtergrond);
    QCOMPARE(vak(f).foreColor(), tekstkleur);
    // The box is disabled after the check, so its disabled Base and Text colours must match too,
    // or the verdict colour would not show.
    const QPalette p = vak(f).lineEdit()->palette();
    QCOMPARE(p.color(QPalette::Disabled, QPalette::Base), bgr(achtergrond));
    QCOMPARE(p.color(QPalette::Disabled, QPalette::Text), bgr(tekstkleur));
}

void vergelijkKnoppen(const Form& f, bool start, bool stop, bool controle)
{
    QCOMPARE(knop(f, "cmdstart").visible(), start);
    QCOMPARE(knop(f, "cmdstop").visible(), stop);
    QCOMPARE(knop(f, "cmdcontrole").visible(), controle);
}

QList<double> cijfers(int h, int t, int e)
{
    // One draw per digit in H, T, E order; lezen turns each into Int(d * 9) + 1, so cijfers(3, 4,
    // 5) gives the number 345.
    return {R::draw(h, 9), R::draw(t, 9), R::draw(e, 9)};
}

void klik(const Form& f, const QString& naam, int keer)
{
    // Presses the named button keer times; zero presses nothing.
    for (int i = 0; i < keer; ++i)
        child::click(knop(f, naam));
}

} // namespace

class TestGetalvorm : public QObject {
    Q_OBJECT

private slots:
    // Only registerWindows here: the chooser tests use frmkiesbasis itself.
    void initTestCase() { app::registerWindows(); }
    void cleanup() { Registry::instance().closeAll(); }

    void deKiezerOpentBeide_data()
    {
        QTest::addColumn<QString>("kiesknop");
        QTest::addColumn<QString>("venster");
        QTest::addColumn<QString>("titel");
        QTest::newRow("reading") << "cmdgetalvorm"
                                 << "frmgetalvorm"
                                 << "HTE getal benoemen";
        QTest::newRow("building") << "cmddeler"
                                  << "frmgetalvorm2"
                                  << "HTE hoeveelheid aanklikken";
    }
    void deKiezerOpentBeide()
    {
        QFETCH(QString, kiesknop);
        QFETCH(QString, venster);
        QFETCH(QString, titel);
        Form& kiezer = child::open("frmkiesbasis");
        QVERIFY(child::find(kiezer, kiesknop).enabled());
        child::click(child::find(kiezer, kiesknop));
        // The opened window is fetched from the registry, not returned by the click.
        Form& f = Registry::instance().form(venster);
        QVERIFY(f.Visible());
        QVERIFY(!kiezer.Visible());
        QCOMPARE(f.caption(), titel);
        QCOMPARE(f.ScaleWidth(), 11880);
        vergelijkKnoppen(f, true, false, false);
        QCOMPARE(letters(f), (QStringList{"H", "T", "E"}));
        QCOMPARE(vak(f).text(), QString());
        // No blocks show before START in either window.
        QCOMPARE(blokken(f, "img100H") + blokken(f, "img10T") + blokken(f, "img1E"), 0);
        // The buttons' tooltips are the window's only texts on them; the logo has none.
        QCOMPARE(knop(f, "cmdstart").toolTipText(), QString("start"));
        QCOMPARE(knop(f, "cmdcontrole").toolTipText(), QString("controle"));
        QCOMPARE(knop(f, "cmdstop").toolTipText(), QString("stop !"));
        QCOMPARE(child::find(f, "Image1").toolTipText(), QString());
    }

    void blokkenOpHunPlaats()
    {
        Form& f = child::open("frmgetalvorm");
        QCOMPARE(child::find(f, "img100H(1)").place(), (Twips{480, 1440, 900, 900}));
        QCOMPARE(child::find(f, "img100H(10)").place(), (Twips{4320, 2640, 900, 900}));
        QCOMPARE(child::find(f, "img10T(10)").place(), (Twips{6960, 3480, 900, 90}));
        QCOMPARE(child::find(f, "img1E(10)").place(), (Twips{10320, 1560, 150, 135}));
        // The one picture role checked is that of img1E(3).
        QCOMPARE(child::find<Image>(f, "img1E(3)").pictureRole(), QString("eenheid"));
    }

    // The pictures and labels lie on their panels and bands, the letter buttons over the letters.
    void voorEnAchter()
    {
        Form& f = child::open("frmgetalvorm2");
        QVERIFY(voor(f, "img100H(1)", "Shape2"));
        QVERIFY(voor(f, "Shape2", "Shape4"));
        QVERIFY(voor(f, "img1E(1)", "Shape3"));
        QVERIFY(voor(f, "lblcontroH", "Shape8"));
        QVERIFY(voor(f, "imgpijl", "Shape8"));
        QVERIFY(voor(f, "lblmaak", "Shape5"));
        QVERIFY(voor(f, "lblmemo(0)", "Shape5"));
        QVERIFY(voor(f, "cmdH", "lblcontroH"));
        QVERIFY(voor(f, "Image1", "Shape6"));
    }

    void lezen_data()
    {
        QTest::addColumn<QList<double>>("trekking");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("daarna");
        QTest::addColumn<QStringList>("cijfersTE"); // empty: wrong
        QTest::addColumn<QStringList>("woord");
        // An empty cijfersTE marks a wrong answer, whose word labels are cleared.
        const QStringList fout;
        // A right reading keeps the typed text, blanks and leading zero included.
        QTest::newRow("345 leading zero, blanks")
            << cijfers(3, 4, 5) << " 0345 "
            << " 0345 " << QStringList{"3", "4", "5"} << QStringList{"driehonderd", "vijfenveertig"};
        QTest::newRow("315 teen") << cijfers(3, 1, 5) << "315"
                                  << "315" << QStringList{"3", "1", "5"} << QStringList{"driehonderd", "vijftien"};
        QTest::newRow("111 least") << cijfers(1, 1, 1) << "111"
                                   << "111" << QStringList{"1", "1", "1"} << QStringList{"honderd", "elf"};
        QTest::newRow("999 most") << cijfers(9, 9, 9) << "999"
                                  << "999" << QStringList{"9", "9", "9"}
                                  << QStringList{"negenhonderd", "negenennegentig"};
        // Empty input and digits with spaces both become "0"; a wrong or too-large number keeps
        // its text.
        QTest::newRow("empty") << cijfers(3, 4, 5) << ""
                               << "0" << fout << QStringList{"", ""};
        QTest::newRow("digits apart") << cijfers(3, 4, 5) << "3 4 5"
                                      << "0" << fout << QStringList{"", ""};
        QTest::newRow("other number") << cijfers(3, 4, 5) << "354"
                                      << "354" << fout << QStringList{"", ""};
        QTest::newRow("too large") << cijfers(3, 4, 5) << "99999999999"
                                   << "99999999999" << fout << QStringList{"", ""};
    }
    void lezen()
    {
        QFETCH(QList<double>, trekking);
        QFETCH(QString, getypt);
        QFETCH(QString, daarna);
        QFETCH(QStringList, cijfersTE);
        QFETCH(QStringList, woord);
        R script;
        for (double d : trekking)
            script.then({d});
        Form& f = child::open("frmgetalvorm");
        child::click(knop(f, "cmdstart"));
        // START seeds the generator once per exercise.
        QCOMPARE(script.seeds(), 1);
        // Int(d * 9) + 1 gives 1 … 9, so no digit is 0; 111 and 999 are the bounds.
        const int h = common::Int(trekking[0] * 9) + 1, t = common::Int(trekking[1] * 9) + 1,
                  e = common::Int(trekking[2] * 9) + 1;
        QCOMPARE(blokken(f, "img100H"), h);
        QCOMPARE(blokken(f, "img10T"), t);
        QCOMPARE(blokken(f, "img1E"), e);
        QCOMPARE(woorden(f), (QStringList{" welk getal ", "is afgebeeld? "}));
        QVERIFY(vak(f).hasFocus());
        // Only the check is offered while an answer is pending.
        vergelijkKnoppen(f, false, false, true);

        child::type(vak(f), getypt);
        child::click(knop(f, "cmdcontrole"));

        QCOMPARE(vak(f).text(), daarna);
        QVERIFY(!vak(f).enabled());
        vergelijkKnoppen(f, true, true, false);
        QCOMPARE(woorden(f), woord);
        QCOMPARE(blokken(f, "img100H"), h); // the pictures stay
        if (!cijfersTE.isEmpty()) {
            QCOMPARE(letters(f), cijfersTE);
            vergelijkVak(f, groen, 0);
            vergelijkOordeel(f, "goed zo", geel, band);
            QCOMPARE(child::find<Shape>(f, "Shape5").backColor(), band);
        } else {
            QCOMPARE(letters(f), (QStringList{"H", "T", "E"}));
            vergelijkVak(f, rood, 0xFFFFFF);
            vergelijkOordeel(f, "FOUT", 0xFFFFFF, rood);
            QCOMPARE(child::find<Shape>(f, "Shape5").backColor(), rood);
            QCOMPARE(lbl(f, "lblhonderd").backColor(), rood);
            QCOMPARE(lbl(f, "lblleesgetal").backColor(), rood);
        }
    }

    // Stop clears the board before the hand-over; the window comes back empty with start and stop.
    void stopEnTerug()
    {
        // The check is pressed with the box empty, so the exercise ends as FOUT before stop.
        R script{R::draw(3, 9), R::draw(4, 9), R::draw(5, 9)};
        Form& f = child::open("frmgetalvorm");
        child::click(knop(f, "cmdstart"));
        child::click(knop(f, "cmdcontrole"));
        child::click(knop(f, "cmdstop"));
        QVERIFY(!f.Visible());
        QVERIFY(Registry::instance().form("frmkiesbasis").Visible());
        // Shown again directly, the window offers start and stop, unlike a first opening with
        // start only.
        f.Show();
        vergelijkKnoppen(f, true, true, false);
        QCOMPARE(blokken(f, "img100H") + blokken(f, "img10T") + blokken(f, "img1E"), 0);
        QCOMPARE(vak(f).text(), QString());
        QVERIFY(vak(f).enabled());
        vergelijkVak(f, 0xFFFFFF, 0);
        vergelijkOordeel(f, "", 0xFFFFFF, band);
        QCOMPARE(child::find<Shape>(f, "Shape5").backColor(), band);
    }

    void bouwenGestart()
    {
        // Draws 2, 3, 4: the building window writes 234 into the box and gives it in words.
        R script{R::draw(2, 9), R::draw(3, 9), R::draw(4, 9)};
        Form& f = child::open("frmgetalvorm2");
        child::click(knop(f, "cmdstart"));
        QCOMPARE(vak(f).text(), QString("234"));
        QCOMPARE(woorden(f), (QStringList{"tweehonderd", "vierendertig"}));
        QCOMPARE(lbl(f, "lblmaak").caption(), QString("maak :"));
        QVERIFY(lbl(f, "lblmaak").showing() && child::find(f, "imgpijl").showing());
        for (const char* k : {"cmdH", "cmdT", "cmdE"})
            QVERIFY(knop(f, k).visible());
        QCOMPARE(blokken(f, "img100H") + blokken(f, "img10T") + blokken(f, "img1E"), 0);
        vergelijkKnoppen(f, false, false, true);
    }

    void bouwen_data()
    {
        QTest::addColumn<int>("H");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("E");
        QTest::addColumn<bool>("juist");
        // Only the exact counts 2, 3, 4 are right; ten single cubes do not pass as a ten.
        QTest::newRow("exact") << 2 << 3 << 4 << true;
        QTest::newRow("nothing built") << 0 << 0 << 0 << false;
        QTest::newRow("one cube short") << 2 << 3 << 3 << false;
        QTest::newRow("ten cubes for a ten") << 2 << 2 << 10 << false;
    }
    void bouwen()
    {
        QFETCH(int, H);
        QFETCH(int, T);
        QFETCH(int, E);
        QFETCH(bool, juist);
        R script{R::draw(2, 9), R::draw(3, 9), R::draw(4, 9)};
        Form& f = child::open("frmgetalvorm2");
        child::click(knop(f, "cmdstart"));
        klik(f, "cmdH", H);
        klik(f, "cmdT", T);
        klik(f, "cmdE", E);
        QCOMPARE(blokken(f, "img100H"), H);
        QCOMPARE(blokken(f, "img10T"), T);
        QCOMPARE(blokken(f, "img1E"), E);
        // cmdE hides once ten cubes are placed, so E stays at most 10.
        QCOMPARE(knop(f, "cmdE").visible(), E < 10);

        child::click(knop(f, "cmdcontrole"));
        for (const char* k : {"cmdH", "cmdT", "cmdE"})
            QVERIFY(!knop(f, k).visible());
        QVERIFY(!lbl(f, "lblmaak").visible() && !child::find(f, "imgpijl").visible());
        // After a build check the letter labels show the counts built, 0 included, and the word
        // labels are cleared.
        QCOMPARE(letters(f), (QStringList{QString::number(H), QString::number(T), QString::number(E)}));
        QVERIFY(lbl(f, "lblcontroE").showing());
        QCOMPARE(woorden(f), (QStringList{"", ""}));
        // The box keeps the asked number and is disabled.
        QCOMPARE(vak(f).text(), QString("234"));
        QVERIFY(!vak(f).enabled());
        vergelijkKnoppen(f, true, true, false);
        if (juist) {
            vergelijkVak(f, groen, 0);
            vergelijkOordeel(f, "goed zo", geel, band);
        } else {
            vergelijkVak(f, rood, 0xFFFFFF);
            vergelijkOordeel(f, "FOUT", 0xFFFFFF, rood);
            QCOMPARE(child::find<Shape>(f, "Shape5").backColor(), rood);
        }
    }

    // The given number cannot be changed, so the check always reaches a verdict and the child is never
    // left without a way back.
    void gegevenGetalBlijftStaan()
    {
        R script{R::draw(2, 9), R::draw(3, 9), R::draw(4, 9)};
        Form& f = child::open("frmgetalvorm2");
        child::click(knop(f, "cmdstart"));
        child::click(vak(f));
        child::type(vak(f), "9");
        // Typing "9" and two Backspace presses leave "234"; the right build still gets "goed zo".
        child::pressKey(f, Qt::Key_Backspace);
        child::pressKey(f, Qt::Key_Backspace);
        QCOMPARE(vak(f).text(), QString("234"));
        klik(f, "cmdH", 2);
        klik(f, "cmdT", 3);
        klik(f, "cmdE", 4);
        child::click(knop(f, "cmdcontrole"));
        vergelijkOordeel(f, "goed zo", geel, band);
        vergelijkKnoppen(f, true, true, false);
    }

    // A new exercise starts from nothing: the counts, the pictures and the colours of the last one go.
    void nieuweOpgaveNaStop()
    {
        // Six draws for two STARTs: 234 first, then 112.
        R script{R::draw(2, 9), R::draw(3, 9), R::draw(4, 9), R::draw(1, 9), R::draw(1, 9), R::draw(2, 9)};
        Form& f = child::open("frmgetalvorm2");
        child::click(knop(f, "cmdstart"));
        klik(f, "cmdE", 10);
        child::click(knop(f, "cmdcontrole"));
        child::click(knop(f, "cmdstop"));
        QVERIFY(!f.Visible());
        f.Show();
        child::click(knop(f, "cmdstart"));
        // The second START removes the ten cubes and shows cmdE again, which was hidden at ten.
        QCOMPARE(blokken(f, "img1E"), 0);
        QVERIFY(knop(f, "cmdE").visible());
        QCOMPARE(vak(f).text(), QString("112"));
        QCOMPARE(woorden(f), (QStringList{"honderd", "twaalf"}));
        // The box is back to 0xFFFFFF with text colour 0, not the colours of the last verdict.
        vergelijkVak(f, 0xFFFFFF, 0);
        klik(f, "cmdH", 1);
        klik(f, "cmdT", 1);
        klik(f, "cmdE", 2);
        child::click(knop(f, "cmdcontrole"));
        vergelijkOordeel(f, "goed zo", geel, band);
    }
};

QTEST_MAIN(TestGetalvorm)
#include "tst_getalvorm.moc"
