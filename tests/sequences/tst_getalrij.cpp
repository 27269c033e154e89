// Completing five rows of consecutive numbers: the replaced start numbers, the ten boxes judged by
// value, the score out of 10 with flowers, butterflies and evaluation, new and stop.
#include "app/windows.h"
#include "forms/registry.h"
#include "reekstest.h"
#include "scriptedrandom.h"

#include <QTest>

using namespace forms;
using namespace reekstest;
using R = ScriptedRandom;

namespace {

const QString naam = QStringLiteral("frmgetalrij");
// Cell in the 45-cell array where each row's start number goes; START writes it and start + 1 in
// the next cell, e.g. start 500 in row 4 fills cells 30 and 31 with "500" and "501".
constexpr int startCel[5] = {3, 13, 23, 30, 39};

// One of the 45 cells, k from 0 to 44, by its control-array name.
Label& cel(const Form& f, int k)
{
    return lbl(f, QStringLiteral("lblgetalrij(%1)").arg(k));
}

// The draws of one START: the five start numbers, each 1 … 999.
void trek(R& script, std::array<int, 5> start)
{
    // One then() per row in row order, so row 1's start is drawn first.
    for (int s : start)
        script.then({R::draw(s, 999)});
}

// Start numbers 100, 995, 15, 500, 994: the boxes ask 98, 103 | 992, 999 | 10, 17 | 499, 504 | 991, 999.
const std::array<int, 5> randen = {100, 995, 15, 500, 994};
const QStringList juisteAntwoorden = {"98", "103", "992", "999", "10", "17", "499", "504", "991", "999"};

Form& begin(R& script)
{
    trek(script, randen);
    Form& f = child::open(naam);
    child::click(knop(f, "cmdstart"));
    return f;
}

// All 45 captions in index order, to compare whole-board states at once.
QStringList alleCellen(const Form& f)
{
    QStringList c;
    for (int k = 0; k < 45; ++k)
        c << cel(f, k).caption();
    return c;
}

} // namespace

class TestGetalrij : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        app::registerWindows();
        child::registerStandInChooser();
    }
    // Runs after each test function, closing every registered form.
    void cleanup() { Registry::instance().closeAll(); }

    void eersteAanblik()
    {
        Form& f = child::open(naam);
        QCOMPARE(f.caption(), QString("Een getallenrij aanvullen"));
        QCOMPARE(knoppen(f), QStringList({"cmdstart", "cmdstop"}));
        QVERIFY(knop(f, "cmdstart").hasFocus());
        QCOMPARE(lbl(f, "Label1").caption(), QString("10"));
        QCOMPARE(lbl(f, "lblteller").caption(), QString());
        // The board starts blank; only START writes into cells.
        QCOMPARE(alleCellen(f), QStringList(45, QString()));
        for (int b = 0; b < 10; ++b) {
            QCOMPARE(vak(f, b).text(), QString());
            QCOMPARE(vak(f, b).backColor(), 0x70E8EBu);
        }
    }

    void begrensstart_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("getrokken");
        QTest::addColumn<int>("start");
        // Each row has its own range and replacements: row 1 keeps 15 and replaces 14 and 996, row
        // 2 keeps 995, rows 4 and 5 replace 995 and row 4 keeps 994. Replacements are fixed per
        // row and edge, e.g. row 4 turns 14 into 449 and 995 into 629.
        QTest::newRow("row 1: 14 becomes 777") << 0 << 14 << 777;
        QTest::newRow("row 1: 15 stays") << 0 << 15 << 15;
        QTest::newRow("row 1: 996 becomes 932") << 0 << 996 << 932;
        QTest::newRow("row 2: 1 becomes 677") << 1 << 1 << 677;
        QTest::newRow("row 2: 995 stays") << 1 << 995 << 995;
        QTest::newRow("row 3: 14 becomes 683") << 2 << 14 << 683;
        QTest::newRow("row 3: 999 becomes 955") << 2 << 999 << 955;
        QTest::newRow("row 4: 14 becomes 449") << 3 << 14 << 449;
        QTest::newRow("row 4: 995 becomes 629") << 3 << 995 << 629;
        QTest::newRow("row 4: 994 stays") << 3 << 994 << 994;
        QTest::newRow("row 5: 14 becomes 764") << 4 << 14 << 764;
        QTest::newRow("row 5: 995 becomes 241") << 4 << 995 << 241;
    }
    void begrensstart()
    {
        QFETCH(int, r);
        QFETCH(int, getrokken);
        QFETCH(int, start);
        // The other rows get 500, kept in every row, so only row r differs.
        std::array<int, 5> getallen{500, 500, 500, 500, 500};
        getallen[std::size_t(r)] = getrokken;
        R script;
        trek(script, getallen);
        Form& f = child::open(naam);
        child::click(knop(f, "cmdstart"));
        // Only each row's start and start + 1 are shown; every other cell stays empty.
        QStringList verwacht(45, QString());
        for (int i = 0; i < 5; ++i) {
            const int s = i == r ? start : 500;
            verwacht[startCel[i]] = QString::number(s);
            verwacht[startCel[i] + 1] = QString::number(s + 1);
        }
        QCOMPARE(alleCellen(f), verwacht);
        // Five draws used up means the replaced start was not redrawn.
        QVERIFY(script.empty());
    }

    // Every box asks its own column of the row's run, also at the edges 10 and 999.
    void alleAntwoordenJuist()
    {
        R script;
        Form& f = begin(script);
        vulIn(f, juisteAntwoorden);
        child::click(knop(f, "cmdcontrole"));
        // Right boxes share 0x8D9922 in all rows.
        QCOMPARE(vakKleuren(f, 0, 9), QList<quint32>(10, 0x8D9922));
        QCOMPARE(lbl(f, "lblteller").caption(), QString("10"));
        QCOMPARE(lbl(f, "lblbeloning").caption(), QString("dat is super"));
        QCOMPARE(zichtbaar(f, "imgbloem", 0, 9), eersten(10));
        QCOMPARE(zichtbaar(f, "imgvlinder", 0, 9), eersten(10));
        // Each reward lies in a cell that stays empty, in front of it.
        for (const char* set : {"imgbloem", "imgvlinder"})
            for (int i = 0; i < 10; ++i) {
                Control& prent = child::find(f, element(set, i));
                Control* daar = f.controlAt(child::centreOf(prent));
                QCOMPARE(daar, &prent);
            }
    }

    void gemengdeAntwoorden()
    {
        R script;
        Form& f = begin(script);
        QVERIFY(vak(f, 0).hasFocus());
        QCOMPARE(knoppen(f), QStringList({"cmdcontrole"}));
        // Against 98, 103 | 992, 999 | 10, 17 | 499, 504 | 991, 999: "0103" is right by value;
        // "16", "99999", the empty and the "abc" box are wrong.
        vulIn(f, {"98", "0103", "992", "999", "10", "16", "", "abc", "991", "99999"});
        child::click(knop(f, "cmdcontrole"));

        QStringList teksten;
        for (int b = 0; b < 10; ++b)
            teksten << vak(f, b).text();
        QCOMPARE(teksten, QStringList({"98", "0103", "992", "999", "10", "16", "0", "0", "991", "99999"}));
        const quint32 j = 0x8D9922, x = 0x6F36D6;
        QCOMPARE(vakKleuren(f, 0, 9), QList<quint32>({j, j, j, j, j, x, x, x, j, x}));
        // After the check every box's text colour is 0x70E8EB, the same value all boxes have as
        // background before START.
        for (int b = 0; b < 10; ++b)
            QCOMPARE(vak(f, b).foreColor(), 0x70E8EBu);
        // Six right: 98, 0103, 992, 999, 10 and 991.
        uitslag(f, 10, 6, "dat gaat al aardig");
    }

    void schaalUitTien_data() { oordelen_data(10); }
    void schaalUitTien() { schaal(begin, juisteAntwoorden); }

    // The boxes' text colour: the platform's until the first START, then the window's own.
    void tekstkleurVanDeVakken()
    {
        Form& f = child::open(naam);
        const quint32 standaard = vak(f, 0).foreColor();
        // The starting value only has to differ from 0xBC362C so the change at START shows.
        QVERIFY(standaard != 0xBC362Cu);
        R script;
        trek(script, randen);
        child::click(knop(f, "cmdstart"));
        // START, the check and NIEUW each set the text colour: 0xBC362C, then 0x70E8EB, then
        // 0xBC362C again.
        QCOMPARE(vak(f, 9).foreColor(), 0xBC362Cu);
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(vak(f, 9).foreColor(), 0x70E8EBu);
        child::click(knop(f, "cmdnieuw"));
        QCOMPARE(vak(f, 9).foreColor(), 0xBC362Cu);
    }

    // A click empties a box, also after the check; the verdict colour stays.
    void klikMaaktVakLeeg()
    {
        R script;
        Form& f = begin(script);
        // Box 3 asks 999, so "1" is wrong and the box gets 0x6F36D6.
        vulIn(f, 3, "1");
        child::click(knop(f, "cmdcontrole"));
        child::click(vak(f, 3));
        QCOMPARE(vak(f, 3).text(), QString());
        QCOMPARE(vak(f, 3).backColor(), 0x6F36D6u);
    }

    void tabVolgorde()
    {
        R script;
        Form& f = begin(script);
        tabDoor(f, reeks(1, 9), {"cmdcontrole"});
    }

    void nieuwEnStop()
    {
        R script;
        Form& f = begin(script);
        vulIn(f, juisteAntwoorden);
        child::click(knop(f, "cmdcontrole"));
        child::click(knop(f, "cmdnieuw"));
        for (int b = 0; b < 10; ++b) {
            QCOMPARE(vak(f, b).text(), QString());
            QCOMPARE(vak(f, b).backColor(), 0x70E8EBu);
        }
        // NIEUW empties the cells too, not only the boxes.
        QCOMPARE(alleCellen(f), QStringList(45, QString()));
        nogEens(f, 10);

        stoppen(f);
        child::open(naam);
        // After reopening the counter reads "0" where the first opening showed a blank.
        QCOMPARE(lbl(f, "lblteller").caption(), QString("0"));
        QCOMPARE(knoppen(f), QStringList({"cmdstart", "cmdstop"}));
    }
};

QTEST_MAIN(TestGetalrij)
#include "tst_getalrij.moc"
