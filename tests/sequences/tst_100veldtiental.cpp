// The previous and next ten of five two-digit numbers: the drawn numbers and their tens, the answer
// judged as text against the ten's own digits, the score out of 10 with its rewards, new and stop.
#include "app/windows.h"
#include "forms/registry.h"
#include "reekstest.h"
#include "scriptedrandom.h"

#include <QTest>

using namespace forms;
using namespace reekstest;
using R = ScriptedRandom;

namespace {

// The window's registry name, used by begin and by the tests that open the window themselves.
const QString naam = QStringLiteral("frm100veldtiental");
// The back colour a checked box must show when its answer is judged right; fout below is the
// colour for a wrong one, and tests compare both values exactly.
constexpr quint32 juist = 0x1FD91A;
constexpr quint32 fout = 0x5A37FF;

// The draws of one START: the five tens digits, then the five ones digits, each 1 … 9.
void trek(R& script, std::array<int, 5> getallen)
{
    // The script hands out draws in the order they were queued, so all five tens digits go first
    // and the ones digits follow in the second loop: for 47 this queues draw(4, 9) here and
    // draw(7, 9) there.
    for (int g : getallen)
        script.then({R::draw(g / 10, 9)});
    for (int g : getallen)
        script.then({R::draw(g % 10, 9)});
}

// 47, 93, 11, 55, 28: the previous tens 40, 90, 10, 50, 20 and the next tens 50, 100, 20, 60, 30.
const std::array<int, 5> getallen = {47, 93, 11, 55, 28};
// Indices 0 … 4 are the previous tens in the order of getallen and 5 … 9 the next tens; 93 gives
// 90 and 100, so box 6 holds the only three-digit answer.
const QStringList juisteAntwoorden = {"40", "90", "10", "50", "20", "50", "100", "20", "60", "30"};

// Queues the draws before START so that the click uses them, and returns the window with the
// numbers shown and only check offered; schaal calls it as its `begin`.
Form& begin(R& script)
{
    trek(script, getallen);
    Form& f = child::open(naam);
    child::click(knop(f, "cmdstart"));
    return f;
}

// Captions of lblgetal(lo) … lblgetal(hi), both ends included: 0 … 4 are the drawn numbers, 5 … 14
// the hidden answers.
QStringList getalTeksten(const Form& f, int lo, int hi)
{
    QStringList t;
    for (int k = lo; k <= hi; ++k)
        t << lbl(f, QStringLiteral("lblgetal(%1)").arg(k)).caption();
    return t;
}

} // namespace

class TestTiental : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        app::registerWindows();
        child::registerStandInChooser();
    }
    // Runs after every test function and every data row, so no test sees a window left open by the
    // one before.
    void cleanup() { Registry::instance().closeAll(); }

    void eersteAanblik()
    {
        Form& f = child::open(naam);
        QCOMPARE(f.caption(), QString("Vorige en volgende tiental bepalen "));
        QCOMPARE(lbl(f, "lbltienvoor").caption(), QString("vorige tiental"));
        QCOMPARE(lbl(f, "lbltienvolg").caption(), QString("volgende tiental"));
        // Before START the five number labels are empty.
        QCOMPARE(getalTeksten(f, 0, 4), QStringList(5, QString()));
        QCOMPARE(lbl(f, "lblteller").caption(), QString());
        // Label1 shows the number of boxes out of which the score counts.
        QCOMPARE(lbl(f, "Label1").caption(), QString("10"));
        QCOMPARE(knoppen(f), QStringList({"cmdstart", "cmdstop"}));
        QVERIFY(vak(f, 0).hasFocus());
    }

    void getallenEnHunTientallen()
    {
        R script;
        Form& f = begin(script);
        QCOMPARE(getalTeksten(f, 0, 4), QStringList({"47", "93", "11", "55", "28"}));
        // After START the answers already stand as text in labels 5 … 14; only their visibility
        // keeps them from the child.
        QCOMPARE(getalTeksten(f, 5, 14), juisteAntwoorden);
        // The answers lie hidden under the boxes.
        QCOMPARE(zichtbaar(f, "lblgetal", 0, 14), eersten(5));
        for (int j = 0; j < 10; ++j) {
            Label& onder = lbl(f, QStringLiteral("lblgetal(%1)").arg(5 + j));
            // The control at the centre of answer label 5 + j is box j, so the box covers its
            // answer: box 6 lies over label 11, which holds 100.
            QCOMPARE(f.controlAt(child::centreOf(onder)), &vak(f, j));
        }
        QCOMPARE(knoppen(f), QStringList({"cmdcontrole"}));
        QCOMPARE(lbl(f, "lblteller").caption(), QString());
        QVERIFY(vak(f, 0).hasFocus());
        // An empty script proves START used exactly the ten queued draws.
        QVERIFY(script.empty());
    }

    void gelijkeGetallen()
    {
        R script;
        // Repeated numbers are kept as drawn: 64 appears three times on the board.
        trek(script, {64, 64, 19, 91, 64});
        Form& f = child::open(naam);
        child::click(knop(f, "cmdstart"));
        QCOMPARE(getalTeksten(f, 0, 4), QStringList({"64", "64", "19", "91", "64"}));
        // 91 gives next ten 100, the three-digit case from a drawn number other than 93.
        QCOMPARE(getalTeksten(f, 5, 14), QStringList({"60", "60", "10", "90", "60", "70", "70", "20", "100", "70"}));
    }

    // Only the ten's own digits are right: a leading zero, a blank or a sign makes the answer wrong.
    void tekstVergelijking_data()
    {
        QTest::addColumn<int>("j");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("daarna");
        QTest::addColumn<bool>("goed");
        // daarna is the box text after the check: empty and letter input are replaced by "0", any
        // other input stays as typed.
        QTest::newRow("40") << 0 << "40"
                            << "40" << true;
        QTest::newRow("100") << 6 << "100"
                             << "100" << true;
        QTest::newRow("leading zero") << 0 << "040"
                                      << "040" << false;
        QTest::newRow("leading blank") << 0 << " 40"
                                       << " 40" << false;
        QTest::newRow("trailing blank") << 0 << "40 "
                                        << "40 " << false;
        QTest::newRow("plus sign") << 0 << "+40"
                                   << "+40" << false;
        QTest::newRow("the number itself") << 0 << "47"
                                           << "47" << false;
        QTest::newRow("empty") << 0 << ""
                               << "0" << false;
        QTest::newRow("letters") << 0 << "veertig"
                                 << "0" << false;
        // Box 6 expects 100; a far larger number is still only wrong, not a failure.
        QTest::newRow("too large") << 6 << "1000000"
                                   << "1000000" << false;
    }
    void tekstVergelijking()
    {
        QFETCH(int, j);
        QFETCH(QString, getypt);
        QFETCH(QString, daarna);
        QFETCH(bool, goed);
        R script;
        Form& f = begin(script);
        vulIn(f, j, getypt);
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(vak(f, j).text(), daarna);
        // Right only when the text equals the hidden answer exactly; "040" and "+40" mean forty
        // and are still wrong.
        QCOMPARE(vak(f, j).backColor(), goed ? juist : fout);
        // One box filled, so the score can only be 0 or 1.
        QCOMPARE(lbl(f, "lblteller").caption(), goed ? QString("1") : QString("0"));
    }

    void gemengdeAntwoorden()
    {
        R script;
        Form& f = begin(script);
        QStringList antwoorden = juisteAntwoorden;
        // Box 3 gets 50 with a leading zero and box 9 is left empty, which the check turns into
        // "0": eight of ten right.
        antwoorden[3] = "050";
        antwoorden[9] = "";
        vulIn(f, antwoorden);
        child::click(knop(f, "cmdcontrole"));
        QList<quint32> kleuren(10, juist);
        kleuren[3] = kleuren[9] = fout;
        QCOMPARE(vakKleuren(f, 0, 9), kleuren);
        QCOMPARE(vak(f, 9).text(), QString("0"));
        uitslag(f, 10, 8, "dat is prima");
    }

    void schaalUitTien_data() { oordelen_data(10); }
    void schaalUitTien() { schaal(begin, juisteAntwoorden); }

    // The boxes pair up line by line: previous ten, next ten, then the next line.
    void tabVolgorde()
    {
        R script;
        Form& f = begin(script);
        // Focus starts in box 0 after START, so the first Tab goes to box 5, the next ten of the
        // same line; after box 9 comes the check button.
        tabDoor(f, {5, 1, 6, 2, 7, 3, 8, 4, 9}, {"cmdcontrole"});
    }

    void klikMaaktVakLeeg()
    {
        R script;
        Form& f = begin(script);
        vulIn(f, juisteAntwoorden);
        child::click(knop(f, "cmdcontrole"));
        // Clicking a checked box empties it but leaves the colour the check gave it.
        child::click(vak(f, 7));
        QCOMPARE(vak(f, 7).text(), QString());
        QCOMPARE(vak(f, 7).backColor(), juist);
    }

    // New empties the boxes and keeps the numbers until the next START; stop leaves the board as it is.
    void nieuwEnStop()
    {
        R script;
        Form& f = begin(script);
        vulIn(f, juisteAntwoorden);
        child::click(knop(f, "cmdcontrole"));
        child::click(knop(f, "cmdnieuw"));
        for (int j = 0; j < 10; ++j) {
            QCOMPARE(vak(f, j).text(), QString());
            // New resets every box to a white background, not only to empty text.
            QCOMPARE(vak(f, j).backColor(), 0xFFFFFFu);
        }
        nogEens(f, 10);
        QCOMPARE(getalTeksten(f, 0, 4), QStringList({"47", "93", "11", "55", "28"}));

        // The window is hidden, not reset: reopening shows the same five numbers with the
        // evaluation emptied.
        stoppen(f);
        child::open(naam);
        QCOMPARE(lbl(f, "lblbeloning").caption(), QString());
        QCOMPARE(getalTeksten(f, 0, 4), QStringList({"47", "93", "11", "55", "28"}));

        // The next START draws new numbers; the score label keeps its "0" until the check.
        trek(script, {12, 34, 56, 78, 99});
        // This START uses the five newly queued numbers; the earlier script is already used up.
        child::click(knop(f, "cmdstart"));
        QCOMPARE(getalTeksten(f, 0, 4), QStringList({"12", "34", "56", "78", "99"}));
        // START does not clear the "0" that new put in the score label.
        QCOMPARE(lbl(f, "lblteller").caption(), QString("0"));
    }
};

QTEST_MAIN(TestTiental)
#include "tst_100veldtiental.moc"
