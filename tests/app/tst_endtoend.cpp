// The child's whole road through the program: the frame with the welcome window, then every button of
// the chooser in turn, one exercise worked in the window it opens (to its verdict, or to the end of the
// series where stop is hidden until then), stop and back to the chooser, and at last the end button and
// the closing window that ends the program.
#include "app/windows.h"
#include "child.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/mdiframe.h"
#include "forms/registry.h"
#include "lees.h"
#include "scriptedrandom.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace forms;
using namespace lees;
using R = ScriptedRandom;

namespace {

const QString P = CRLF;
const QString standaardtekst = P + P + "oefeneningen 3de leerjaar" + P + " eerste leerjaar " + P + P +
                               " de muis op een tekening plaatsen" + P + " lees wat er geoefend wordt" + P + P +
                               " met een klik kun je dat deeltje inoefenen ";

Registry& windows()
{
    return Registry::instance();
}
Form& window(const QString& name)
{
    return windows().form(name);
}

void klik(const Form& f, const QString& naam, int keer = 1)
{
    for (int i = 0; i < keer; ++i)
        child::click(child::find(f, naam));
}
// Clicks a box and types the answer, key by key.
void typ(const Form& f, const QString& naam, const QString& antwoord)
{
    child::clickAndType(vak(f, naam), antwoord);
}

bool centred(const Form& f)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return f.Left() == (toTwips(screen.width()) - f.Width()) / 2.0 &&
           f.Top() == (toTwips(screen.height()) - f.Height()) / 2.0;
}

// ---- one exercise in each window, as a child works it

// The hundred field: 45 is the start number; the pointer goes to 52, the child clicks it.
void tellenOpHonderdveld(Form& f, R& s)
{
    s.then({R::draw(5, 9), R::draw(4, 9)});
    klik(f, "cmdstart");
    QCOMPARE(tekst(f, "lblstart"), "45");
    child::moveOver(child::find(f, "lbl100veld(52)"));
    QCOMPARE(tekst(f, "lbljuist"), "45 + 7 = 52");
    klik(f, "lbl100veld(52)");
    QCOMPARE(tekst(f, "lbljuist"), "45 + 7 = 52" + P + P + "52 - 7 = 45");
}

// A sum on a number field: the steps in order (the step buttons, on the thousand field also the hundred
// of the result opened), then the result's cell, which draws reward picture `prent`.
void somOpVeld(Form& f, R& s, const QList<double>& trekking, const QString& vraag, const QStringList& stappen,
               int uitkomst, int prent, const QString& juist)
{
    for (double d : trekking)
        s.then({d});
    klik(f, "cmdstart");
    QCOMPARE(tekst(f, "lblstart"), vraag);
    QVERIFY(!knop(f, "cmdstop").visible());
    for (const QString& stap : stappen)
        klik(f, stap);
    s.then({R::index(prent, 9)});
    klik(f, element("lbl100veld", uitkomst));
    QCOMPARE(lbl(f, "lblstart").backColor(), 65280u);
    QCOMPARE(tekst(f, "lbljuist"), juist);
    QVERIFY(child::find(f, element("imgok", prent)).visible());
}
void plusOpHonderdveld(Form& f, R& s)
{
    somOpVeld(f, s, {R::draw(3, 5), R::draw(2, 4), R::draw(4, 5), R::draw(3, 4)}, "34 + 23 = ? ",
              {"cmdHweg", "cmdTweg"}, 57, 7, "34 + 23 = 57");
}
void minOpHonderdveld(Form& f, R& s)
{
    somOpVeld(f, s, {R::draw(5, 9), R::draw(2, 4), R::draw(2, 9), R::draw(4, 4)}, "52 - 24 = ? ",
              {"cmdHweg", "cmdTweg"}, 28, 7, "52 - 24 = 28");
}

// The thousand field: the hundred of the result is opened through the bar, then its cell clicked.
QString honderdNaam(int k)
{
    return k < 10 ? QStringLiteral("imgveld%1").arg(k) : QStringLiteral("imveld10");
}
void zoekOpDuizendveld(Form& f, R& s)
{
    s.then({R::draw(37, 100), R::draw(5, 9)});
    klik(f, "cmdstart");
    QCOMPARE(tekst(f, "lblstart"), "537");
    klik(f, honderdNaam(6));
    s.then({R::index(1, 9)});
    klik(f, "lbl100veld(537)");
    QCOMPARE(lbl(f, "lblstart").backColor(), 65280u);
    QVERIFY(child::find(f, "imgok(1)").visible());
}
void plusOpDuizendveld(Form& f, R& s)
{
    somOpVeld(f, s, {R::draw(2, 5), R::draw(1, 4), R::draw(3, 5), R::draw(2, 4), R::draw(4, 5), R::draw(3, 4)},
              "234 + 123 = ? ", {"cmdHweg", "cmdTweg", "cmdEweg", honderdNaam(4)}, 357, 4, "234 + 123 =357");
}
void minOpDuizendveld(Form& f, R& s)
{
    somOpVeld(f, s, {R::draw(7, 9), R::draw(4, 8), R::draw(3, 9), R::draw(1, 8), R::draw(5, 9), R::draw(2, 8)},
              "735 - 412 = ? ", {"cmdHweg", "cmdTweg", "cmdEweg", honderdNaam(4)}, 323, 4, "735 - 412 =323");
}

// The bead string: the bird jumps to the ten and on; stop shows once the sum is written.
void kralen(Form& f, R& s, const QString& uitkomst)
{
    for (int c : {7, 8})
        s.then({R::draw(c, 8)});
    s.then({R::draw(4, 9), R::draw(4, 9)});
    QVERIFY(!knop(f, "cmdstop2").visible());
    klik(f, "cmdstart");
    klik(f, "cmdnaar10");
    klik(f, "cmdverder");
    QCOMPARE(tekst(f, "lbluitkomst"), uitkomst);
}
void kralenPlus(Form& f, R& s)
{
    kralen(f, s, "793");
}
void kralenMin(Form& f, R& s)
{
    kralen(f, s, "789");
}

// Number sequences and rows: every box filled in, checked, and a new series asked for; stop only
// shows again then.
void vulAlleVakken(Form& f, const QStringList& antwoorden)
{
    for (int b = 0; b < antwoorden.size(); ++b)
        typ(f, element("txtinvul", b), antwoorden[b]);
    QVERIFY(!knop(f, "cmdstop").visible());
    klik(f, "cmdcontrole");
    QCOMPARE(tekst(f, "lblteller"), QString::number(antwoorden.size()));
    QCOMPARE(tekst(f, "lblbeloning"), "dat is super");
    QVERIFY(!knop(f, "cmdstop").visible());
    klik(f, "cmdnieuw");
}
void getallenreeksen(Form& f, R& s)
{
    // Centres 100, 500, 900 with steps 5, 3, 8.
    s.then({R::draw(100, 999), R::draw(500, 999), R::draw(900, 999), R::draw(5, 7), R::draw(3, 6), R::draw(8, 8)});
    klik(f, "cmdstart");
    vulAlleVakken(f, {"85", "90", "105", "497", "506", "509", "876", "892", "908"});
}
void getallenrij(Form& f, R& s)
{
    for (int start : {100, 995, 15, 500, 994})
        s.then({R::draw(start, 999)});
    klik(f, "cmdstart");
    vulAlleVakken(f, {"98", "103", "992", "999", "10", "17", "499", "504", "991", "999"});
}

// The chopper: a hundred dragged onto it, the tens taken away, the answer typed and checked.
void hakselaarH(Form& f, R& s)
{
    s.then({R::draw(5, 9), R::draw(3, 9)});
    klik(f, "cmdstart");
    child::drag(child::find(f, "cmd100(1)"), child::find(f, "imghakselaar"));
    klik(f, "cmdmin");
    s.then({R::index(2, 8)});
    child::type(vak(f, "txtuitkomst"), "470");
    klik(f, "cmdcontrole");
    QCOMPARE(tekst(f, "lblmemo"), "prima" + P + "500 - 30 = 470");
}
void hakselaarHTE(Form& f, R& s)
{
    s.then({R::draw(5, 9), R::draw(3, 9), R::draw(7, 9)});
    klik(f, "cmdstart");
    child::drag(child::find(f, "cmd100(1)"), child::find(f, "imghakselaar"));
    klik(f, "cmdmin");
    child::drag(child::find(f, "cmd10(10)"), child::find(f, "imghakselaar2"));
    klik(f, "cmdminE");
    s.then({R::index(4, 8)});
    child::type(vak(f, "txtuitkomst"), "463");
    klik(f, "cmdcontrole");
    QCOMPARE(tekst(f, "lblmemo"), "prima" + P + "500 - 37 = 463");
}
void hakselaarTE(Form& f, R& s)
{
    s.then({R::draw(6, 9), R::draw(5, 9), R::draw(4, 9), R::draw(2, 5)});
    klik(f, "Command1");
    klik(f, "cmdminT");
    child::drag(child::find(f, "cmd10(0)"), child::find(f, "imghakselaar"));
    klik(f, "cmdmin");
    s.then({R::index(7, 8)});
    child::type(vak(f, "txtuitkomst"), "445");
    klik(f, "cmdcontrole");
    QCOMPARE(tekst(f, "lblmemo"), "prima" + P + "470 - 25 = 445");
}

// Base-ten blocks over a hundred: the step buttons, a click on the new or exchanged block, the answer.
void controleer(Form& f, const QString& antwoord, const QString& som)
{
    typ(f, "txtuitkomst", antwoord);
    klik(f, "cmdcontrole");
    QCOMPARE(tekst(f, "lblmemo"), "prima" + P + P + som);
}
// The steps in order: a step button, or a click on the new or exchanged block.
void blokken(Form& f, R& s, const QList<double>& trekking, const QStringList& stappen, const QString& uitkomst,
             const QString& som)
{
    for (double d : trekking)
        s.then({d});
    klik(f, "cmdstart");
    QVERIFY(!knop(f, "cmdstop").visible());
    for (const QString& stap : stappen)
        klik(f, stap);
    controleer(f, uitkomst, som);
}
const QStringList tienstappen{"cmdbijTien", "img100H(0)", "cmdrestT"};
const QStringList eenstappen{"cmdbijEen", "img10T(0)", "cmdrestEen"};
void tientallenBij(Form& f, R& s)
{
    blokken(f, s, {R::draw(7, 9), R::draw(5, 9), R::index(3, 8)}, tienstappen, "120", "70 + 50 = 120");
}
void tientallenAf(Form& f, R& s)
{
    blokken(f, s, {R::draw(8, 9), R::draw(9, 9), R::index(0, 8)}, tienstappen, "90", "180 - 90 = 90");
}
void TEbij(Form& f, R& s)
{
    blokken(f, s, {R::draw(7, 9), R::draw(8, 9), R::draw(4, 9), R::draw(9, 9), R::index(5, 8)},
            tienstappen + eenstappen, "163", "74 + 89 = 163");
}
void TEaf(Form& f, R& s)
{
    blokken(f, s, {R::draw(3, 9), R::draw(5, 9), R::draw(4, 9), R::draw(7, 9), R::index(2, 8)},
            tienstappen + eenstappen, "77", "134 - 57 = 77");
}

// Three-digit numbers: built from blocks, or read from blocks and typed; stop shows with the verdict.
void getalBouwen(Form& f, R& s)
{
    s.then({R::draw(2, 9), R::draw(3, 9), R::draw(4, 9)});
    QVERIFY(!knop(f, "cmdstop").visible());
    klik(f, "cmdstart");
    QCOMPARE(vak(f, "txtsom").text(), "234");
    klik(f, "cmdH", 2);
    klik(f, "cmdT", 3);
    klik(f, "cmdE", 4);
    klik(f, "cmdcontrole");
    QCOMPARE(tekst(f, "lblmemo(0)"), "goed zo");
}
void getalLezen(Form& f, R& s)
{
    s.then({R::draw(3, 9), R::draw(4, 9), R::draw(5, 9)});
    QVERIFY(!knop(f, "cmdstop").visible());
    klik(f, "cmdstart");
    QCOMPARE(zichtbaar(f, "img100H", 1, 10).size(), 3);
    child::type(vak(f, "txtsom"), "345");
    klik(f, "cmdcontrole");
    QCOMPARE(tekst(f, "lblmemo(0)"), "goed zo");
    QCOMPARE(tekst(f, "lblleesgetal"), "vijfenveertig");
}

// The grids: rows 112, 253, 394, 425 and the window's columns; every cell filled in and checked.
void rooster(Form& f, R& s, const QList<double>& kolomtrekking, const std::array<int, 3>& kolom)
{
    s.then({R::draw(1, 5), R::draw(2, 5), R::draw(3, 5), R::draw(4, 5)});
    s.then({R::draw(1, 9), R::draw(5, 9), R::draw(9, 9), R::draw(2, 9)});
    s.then({R::draw(2, 9), R::draw(3, 9), R::draw(4, 9), R::draw(5, 9)});
    for (double d : kolomtrekking)
        s.then({d});
    klik(f, "cmdstart");
    const std::array<int, 4> rij{112, 253, 394, 425};
    for (int k = 0; k <= 11; ++k)
        typ(f, element("txtroost", k), QString::number(rij[std::size_t(k / 3)] + kolom[std::size_t(k % 3)]));
    klik(f, "cmdcontrole");
    for (int k = 0; k <= 11; ++k)
        QCOMPARE(vak(f, element("txtroost", k)).backColor(), 65280u);
}
const QList<double> roosterkolommen{R::draw(1, 9), R::draw(5, 9), R::draw(9, 9)};
void roosterH(Form& f, R& s)
{
    rooster(f, s, {}, {400, 200, 300});
}
void roosterHT(Form& f, R& s)
{
    rooster(f, s, roosterkolommen, {410, 250, 390});
}
void roosterHE(Form& f, R& s)
{
    rooster(f, s, roosterkolommen, {301, 105, 409});
}

// Tens and ones times or divided by a digit: the task split, both parts checked, "+" for the whole.
void splitsen(Form& f, R& s, const QList<double>& trekking, const QString& tiental, const QString& eenheid,
              const QString& uitkomst)
{
    for (double d : trekking)
        s.then({d});
    klik(f, "cmdstart");
    klik(f, "cmdTE");
    typ(f, "txtT", tiental);
    klik(f, "cmdT");
    typ(f, "txtE", eenheid);
    klik(f, "cmdE");
    QVERIFY(!knop(f, "cmdstop").visible());
    klik(f, "cmdplus");
    QCOMPARE(tekst(f, "lbluitkomst"), uitkomst);
}
void maalTE(Form& f, R& s)
{
    splitsen(f, s, {R::draw(3, 9), R::draw(4, 8), R::draw(6, 8)}, "180", "24", "34   x 6  = 204");
}
void deelTE(Form& f, R& s)
{
    splitsen(f, s, {R::draw(4, 9), R::draw(6, 9), R::draw(3, 9)}, "30", "4", "204  :  6  = 34");
}

// Dealing 157 blocks into 3 groups: a click on the divisor deals them out.
void cijferdeel(Form& f, R& s)
{
    s.then({R::draw(3, 9), R::draw(1, 9), R::draw(5, 9), R::draw(7, 9)});
    QVERIFY(!knop(f, "cmdstop2").visible());
    klik(f, "cmdstart");
    klik(f, "cmddeler(3)");
    QCOMPARE(tekst(f, "lblQ"), "52");
    QCOMPARE(tekst(f, "lblrest"), "1");
}

// Days and months: start scatters the names apart over the lower part, each is dragged onto its slot.
void ordenen(Form& f, R& s, int aantal, int topBereik, int topBoven, int leftBereik, int leftBoven)
{
    for (int i = 0; i < aantal; ++i)
        s.then({R::draw(topBoven + 1 + 800 * (i / 6) + 5 * (i % 6), topBereik),
                R::draw(leftBoven + 10 + 1600 * (i % 6) + 10 * (i / 6), leftBereik)});
    klik(f, "cmdstart");
    for (int i = 0; i < aantal; ++i) {
        // The second row of months is numbered from right to left.
        const int sleuf = aantal == 12 && i >= 6 ? 17 - i : i;
        child::dragSlowly(f, child::find(f, element("cmdcijfer", i)),
                          child::centreOf(child::find(f, element("lbllegneer", sleuf))));
    }
    QVERIFY(!knop(f, "cmdstop").visible());
    klik(f, "cmdverbeter");
    QCOMPARE(f.backColor(), 65280u);
}
void dagenOrdenen(Form& f, R& s)
{
    ordenen(f, s, 7, 5700, 2400, 10080, 240);
}
void maandenOrdenen(Form& f, R& s)
{
    ordenen(f, s, 12, 4920, 3480, 9720, 240);
}

// Day arithmetic: a series of seven questions ("Monday, tomorrow"), then a new series; stop is hidden
// until then.
void dagrekenen(Form& f, R& s)
{
    for (int vraag = 0; vraag < 7; ++vraag) {
        s.then({R::draw(2, 7), R::draw(1, 4)});
        klik(f, "cmdstart");
        QCOMPARE(tekst(f, "lblmult1"), "maandag");
        klik(f, "lbldag(2)");
        QCOMPARE(tekst(f, "lbluitkomst"), "dinsdag");
        klik(f, "cmdcontrole");
        QCOMPARE(tekst(f, "lblteller"), QString::number(vraag + 1));
        QVERIFY(!knop(f, "cmdstop").visible());
    }
    // The seventh check ends the series: the animals, one for the first right answer and two for each further.
    QCOMPARE(tekst(f, "lblmorgen"), " nog eens? ");
    QCOMPARE(tekst(f, "lbltotaal"), "7");
    QCOMPARE(zichtbaar(f, "imgbeest", 0, 19).size(), 13);
    klik(f, "cmdnieuw");
}

using Werk = void (*)(Form&, R&);

// The chooser's buttons in their order on the board, the window each opens, its way back, and the work.
struct Keuze {
    const char* knop;
    const char* venster;
    const char* stop;
    Werk werk;
};

const Keuze keuzes[] = {
    {"cmd100veld", "frmhonderdveldtel", "cmdstop", tellenOpHonderdveld},
    {"cmd100veldplus", "frmhonderdveldplus", "cmdstop", plusOpHonderdveld},
    {"cmdveldmin", "frmhonderdveldmin", "cmdstop", minOpHonderdveld},
    {"cmdduizendveld", "frmduizendveld", "cmdstop", zoekOpDuizendveld},
    {"cmdduizendplus", "frmduizendveldplus", "cmdstop", plusOpDuizendveld},
    {"cmdduizendveldmin", "frmduizendveldmin", "cmdstop", minOpDuizendveld},
    {"cmdbrugplus", "frmbrugdraad2", "cmdstop2", kralenPlus},
    {"cmdbrugmin", "frmbrugdraad2min", "cmdstop2", kralenMin},
    {"cmdgetalreeks", "frmgetalreeks", "cmdstop", getallenreeksen},
    {"cmdgetalrij", "frmgetalrij", "cmdstop", getallenrij},
    {"cmdhakselaarH", "frmhakselaarH", "cmdstop", hakselaarH},
    {"cmdhakselaarHTE", "frmhakselaarHTE", "cmdstop", hakselaarHTE},
    {"cmdhakselaarTE", "frmhakselaarTE", "cmdstop", hakselaarTE},
    {"cmdTbij", "frmTbij2", "cmdstop", tientallenBij},
    {"cmdTEbij", "frmTEbij2", "cmdstop", TEbij},
    {"cmdTaf", "frmTaf2", "cmdstop", tientallenAf},
    {"cmdTEaf", "frmTEaf2", "cmdstop", TEaf},
    {"cmddeler", "frmgetalvorm2", "cmdstop", getalBouwen},
    {"cmdgetalvorm", "frmgetalvorm", "cmdstop", getalLezen},
    {"cmdroostH", "frmroosterH", "cmdstop", roosterH},
    {"cmdroostHT", "frmroosterHT", "cmdstop", roosterHT},
    {"cmdroostHE", "frmroosterHE", "cmdstop", roosterHE},
    {"cmdmaalTE", "frmmaalTE", "cmdstop", maalTE},
    {"cmddeelTE", "frmdeelTE", "cmdstop", deelTE},
    {"cmdautoteller", "frmcijferdeel", "cmdstop2", cijferdeel},
    {"cmd100veldtel", "frmsleepdag", "cmdstop", dagenOrdenen},
    {"cmd100veldrijen", "frmsleepmaand", "cmdstop", maandenOrdenen},
    {"cmd100veldtellen", "frmtijdsdag", "cmdstop", dagrekenen},
};

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private:
    int ended = 0;

private slots:
    // As the program starts: every window registered, the frame shown with the welcome window in it.
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        setUpFonts();
        app::registerWindows();
        windows().setEndHandler([this] { ++ended; });
        windows().frame().Show();
        QVERIFY(frameVisible());
        Form& welcome = window("frmmecenaat1");
        QVERIFY(welcome.Visible());

        child::click(child::find(welcome, "cmdkombinnen"));
        Form& chooser = window("frmkiesbasis");
        QVERIFY(!welcome.Visible());
        QVERIFY(chooser.Visible() && chooser.isVisible());
        QVERIFY(centred(chooser));
        QCOMPARE(tekst(chooser, "lblbord"), standaardtekst);
        QVERIFY(!frameVisible());
    }

    void cleanupTestCase() { windows().closeAll(); }

    // One row for each chooser button, in the order of the board; the program runs on from row to row.
    void eachExerciseAndBack_data()
    {
        QTest::addColumn<int>("rij");
        for (int rij = 0; rij < int(std::size(keuzes)); ++rij)
            QTest::newRow(keuzes[rij].venster) << rij;
    }
    void eachExerciseAndBack()
    {
        QFETCH(int, rij);
        const Keuze& keuze = keuzes[rij];
        Form& chooser = window("frmkiesbasis");
        QVERIFY(chooser.Visible());

        // The child has dragged the chooser aside, reads what the button practises and clicks it.
        chooser.Move(0, 0);
        CommandButton& button = knop(chooser, keuze.knop);
        QVERIFY(button.enabled());
        child::moveOver(button);
        QVERIFY(tekst(chooser, "lblbord") != standaardtekst);
        child::click(button);

        Form& exercise = window(keuze.venster);
        QVERIFY(exercise.Visible() && exercise.isVisible());
        QVERIFY(!chooser.Visible());
        QVERIFY(!frameVisible());

        {
            R script;
            keuze.werk(exercise, script);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(script.empty(), "the exercise drew less than the test expected");
        }

        CommandButton& stop = knop(exercise, keuze.stop);
        QVERIFY(stop.visible() && stop.enabled());
        child::click(stop);
        QVERIFY(!exercise.Visible() && !exercise.isVisible());
        QVERIFY(chooser.Visible() && chooser.isVisible());
        QVERIFY(centred(chooser));
        QCOMPARE(tekst(chooser, "lblbord"), standaardtekst);
        QVERIFY(!frameVisible());
    }

    // The end button shows the closing window in the frame; after its last tick the program ends.
    void endButtonAndClosingWindow()
    {
        Form& chooser = window("frmkiesbasis");
        QVERIFY(chooser.Visible());
        QCOMPARE(ended, 0);
        klik(chooser, "cmdeinde");

        Form& info = window("frminfo");
        QVERIFY(info.Visible() && info.isVisible());
        QVERIFY(!chooser.Visible());
        QVERIFY(frameVisible());
        QVERIFY(windows().frame().isVisible());
        QVERIFY(centred(info));

        auto& bar = child::find<ProgressBar>(info, "ProgressBar1");
        QTRY_COMPARE_WITH_TIMEOUT(bar.value(), 150, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 5000);
        QVERIFY(!info.Visible());
        QVERIFY(!info.findChild<Timer*>("Timer1")->enabled());
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
