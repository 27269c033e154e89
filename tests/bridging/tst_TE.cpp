// The block windows that bridge a hundred and a ten with tens and ones: the child fills the hundred
// and the ten (or takes tens and ones away and exchanges), by step buttons, clicks and drags of
// blocks, and types the answer.
#include "blokhulp.h"
#include "bridging/frmTEaf.h"
#include "bridging/frmTEaf2.h"
#include "bridging/frmTEbij.h"
#include "bridging/frmTEbij2.h"
#include "common/kleuren.h"
#include "scriptedrandom.h"

#include <QTest>

using namespace blok;
using S = ScriptedRandom;

namespace {

// Free places of the areas besides the H area, where no block picture lies, the same in the four windows.
const QPoint vrijInT = pixels(6720, 2460);       // left of the tens
const QPoint vrijRechtsInT = pixels(7840, 1485); // right of the loose ten of the subtracting windows
const QPoint vrijInE = pixels(9560, 1640);

// The draws of the digits, in the order the window draws them: 1 … 9 in the newer windows, 1 … 8 in the older.
QList<double> cijfers(const QString& naam, std::initializer_list<int> getrokken)
{
    const int n = naam.endsWith('2') ? 9 : 8;
    QList<double> result;
    for (int c : getrokken)
        result << S::draw(c, n);
    return result;
}
void script(ScriptedRandom& s, const QList<double>& trekking)
{
    for (double d : trekking)
        s.then({d});
}

QStringList zijpaneel(const forms::Form& w)
{
    QStringList result;
    for (const char* naam : {"lblHbij", "lblHerbij", "lbltotaal", "lblEbij", "lblEtot", "lblsom"})
        result << lbl(w, naam).caption();
    return result;
}
QString somrij(const forms::Form& w)
{
    return opschriften(w, {"lblgetal1", "lblmin", "lblgetal2", "lblgelijk", "lblgetal2b", "lblmin2", "lblgetal2c",
                           "lblgelijk2"})
        .join(' ');
}
// The step button that lies in front at the buttons' common place, where the child clicks.
forms::Control* voorsteKnop(const forms::Form& w)
{
    return w.controlAt(child::centreOf(knop(w, "cmdbijTien")));
}
bool ingeschakeld(const forms::Form& w, const QString& naam)
{
    return child::find(w, naam).enabled();
}

// The hundred's move or exchange and the ten's, as the child makes them in each window: the older
// subtracting window takes only drags into the next area, the others also a click on the loose picture.
void verplaatsHonderd(forms::Form& w)
{
    if (w.name() == "frmTEaf")
        child::drag(w, child::centreOf(child::find(w, "img100H(0)")), vrijInT);
    else
        child::click(child::find(w, "img100H(0)"));
}
void verplaatsTien(forms::Form& w)
{
    if (w.name() == "frmTEaf")
        child::drag(w, child::centreOf(child::find(w, "img10T(0)")), vrijInE);
    else
        child::click(child::find(w, "img10T(0)"));
}
// Every step in its turn, up to the check.
void rekenAf(forms::Form& w, int uitkomst)
{
    child::click(knop(w, "cmdbijTien"));
    verplaatsHonderd(w);
    child::click(knop(w, "cmdrestT"));
    child::click(knop(w, "cmdbijEen"));
    verplaatsTien(w);
    child::click(knop(w, "cmdrestEen"));
    controleer(w, QString::number(uitkomst));
}

} // namespace

class TestTE : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        auto& windows = forms::Registry::instance();
        child::registerStandInChooser();
        windows.add("frmTEbij2", [] { return std::make_unique<bridging::frmTEbij2>(); });
        windows.add("frmTEbij", [] { return std::make_unique<bridging::frmTEbij>(); });
        windows.add("frmTEaf2", [] { return std::make_unique<bridging::frmTEaf2>(); });
        windows.add("frmTEaf", [] { return std::make_unique<bridging::frmTEaf>(); });
    }
    void cleanup() { forms::Registry::instance().closeAll(); }

    void optellenStapVoorStap_data()
    {
        QTest::addColumn<bool>("slepen");
        QTest::newRow("klikken") << false;
        QTest::newRow("slepen") << true;
    }
    void optellenStapVoorStap()
    {
        QFETCH(bool, slepen);
        ScriptedRandom script{S::draw(7, 9), S::draw(8, 9), S::draw(4, 9), S::draw(9, 9), S::index(5, 8)};
        forms::Form& w = venster("frmTEbij2");
        w.Show();
        QCOMPARE(w.caption(), QString("Brug bij tientallen en eenheden : optellen"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), CRLF + " klik op start ");

        child::click(knop(w, "cmdstart"));
        QCOMPARE(somrij(w), QString("74 + 89 =  +  ="));
        QCOMPARE(getoond(w, "img10T"), reeks(1, 7));
        QCOMPARE(getoond(w, "imgbijT"), reeks(1, 8));
        QCOMPARE(getoond(w, "img1E"), reeks(1, 4));
        QCOMPARE(getoond(w, "imgbijE"), reeks(1, 9));
        QCOMPARE(getoond(w, "img100H"), QList<int>{});
        QCOMPARE(knop(w, "cmdbijTien").caption(), QString("+ 30"));
        QVERIFY(zichtbaar(w, "lbl10tje") && !zichtbaar(w, "lbl1tje"));
        QVERIFY(!antwoordvak(w).enabled());
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("+ 30"));

        child::click(knop(w, "cmdbijTien"));
        QCOMPARE(getoond(w, "img100H"), QList<int>{0});
        QCOMPARE(getoond(w, "img10T"), QList<int>{});
        QCOMPARE(getoond(w, "imgbijT"), reeks(1, 5));
        QVERIFY(!zichtbaar(w, "lblT") && zichtbaar(w, "lijnpijl1"));
        QVERIFY(zichtbaar(w, "lbl100tje") && !zichtbaar(w, "lbl10tje"));
        QVERIFY(!zichtbaar(w, "cmdbijTien"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), "klik op dit H " + CRLF + " het is een nieuw H ");

        zetHonderdInH(w, slepen);
        QCOMPARE(getoond(w, "img100H"), QList<int>{1});
        QCOMPARE(lbl(w, "lblHerbij").caption(), QString("74 + 30 = 104"));
        QCOMPARE(lbl(w, "lblgetal2b").caption(), QString("104"));
        QVERIFY(zichtbaar(w, "lblT") && !zichtbaar(w, "lijnpijl1"));
        QVERIFY(!ingeschakeld(w, "lblH") && !ingeschakeld(w, "lblT"));
        QVERIFY(zichtbaar(w, "lbl10tje") && !zichtbaar(w, "lbl100tje"));
        QCOMPARE(knop(w, "cmdrestT").caption(), QString("+ 50"));
        QVERIFY(zichtbaar(w, "cmdrestT"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("+ 50"));

        child::click(knop(w, "cmdrestT"));
        QCOMPARE(getoond(w, "img10T"), reeks(1, 5));
        QCOMPARE(getoond(w, "imgbijT"), QList<int>{});
        QVERIFY(!zichtbaar(w, "lblbijT") && !zichtbaar(w, "cmdrestT"));
        QCOMPARE(lbl(w, "lblgetal2b").caption(), QString("154"));
        QCOMPARE(knop(w, "cmdbijEen").caption(), QString("+ 6"));
        QVERIFY(zichtbaar(w, "cmdbijEen"));
        QVERIFY(zichtbaar(w, "lbl1tje") && !zichtbaar(w, "lbl10tje"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("+ 6"));

        child::click(knop(w, "cmdbijEen"));
        QCOMPARE(getoond(w, "img10T"), reeks(0, 5));
        QCOMPARE(getoond(w, "img1E"), QList<int>{});
        QCOMPARE(getoond(w, "imgbijE"), reeks(1, 3));
        QVERIFY(zichtbaar(w, "lijnpijlE1") && zichtbaar(w, "lijnpijlE2") && zichtbaar(w, "lijnpijlE3"));
        QVERIFY(!zichtbaar(w, "cmdbijEen") && !zichtbaar(w, "cmdrestEen"));
        QVERIFY(zichtbaar(w, "lbl10tje") && !zichtbaar(w, "lbl1tje"));
        QVERIFY(ingeschakeld(w, "lblT"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), "klik op dit T " + CRLF + " het is een nieuw T ");

        if (slepen) {
            child::drag(w, child::centreOf(child::find(w, "img10T(0)")), vrijInT, false);
            QCOMPARE(getoond(w, "img10T"), reeks(1, 5) << 10);
            child::release(w, vrijInT);
        } else {
            child::click(child::find(w, "img10T(0)"));
        }
        QCOMPARE(getoond(w, "img10T"), reeks(1, 5) << 10);
        QVERIFY(!zichtbaar(w, "lijnpijlE1"));
        QCOMPARE(lbl(w, "lblgetal2b").caption(), QString("160"));
        QVERIFY(!ingeschakeld(w, "lblT"));
        QVERIFY(zichtbaar(w, "lbl1tje") && !zichtbaar(w, "lbl10tje"));
        QCOMPARE(knop(w, "cmdrestEen").caption(), QString("+ 3"));
        QVERIFY(zichtbaar(w, "cmdrestEen"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("+ 3"));

        child::click(knop(w, "cmdrestEen"));
        QCOMPARE(getoond(w, "imgbijE"), QList<int>{});
        QCOMPARE(getoond(w, "img1E"), reeks(1, 3));
        QVERIFY(!zichtbaar(w, "Shape5") && zichtbaar(w, "Shape8"));
        QCOMPARE(somrij(w), QString("74 + 89 = 160 + 3 ="));
        QVERIFY(!zichtbaar(w, "cmdrestEen") && !zichtbaar(w, "lbl1tje"));
        QVERIFY(zichtbaar(w, "cmdcontrole"));
        QVERIFY(antwoordvak(w).enabled() && antwoordvak(w).hasFocus());
        QCOMPARE(lbl(w, "lbluitleg").caption(), vulIn);

        controleer(w, "163");
        QCOMPARE(antwoordvak(w).backColor(), common::kleur::juist);
        QCOMPARE(lbl(w, "lblmemo").caption(), "prima" + CRLF + CRLF + "74 + 89 = 163");
        QCOMPARE(getoond(w, "imgpop"), QList<int>{5});
        QVERIFY(!zichtbaar(w, "Shape8"));
        QCOMPARE(zijpaneel(w), QStringList({"70 + 30 = 100", "74 + 30 = 104", "104 + 50 = 154", "4 + 6 = 10 ",
                                            "154 + 6 = 160", "160 + 3 = 163"}));
        // The result in blocks: one hundred, six tens with the new ten at the bottom, three ones.
        QCOMPARE(getoond(w, "img100H"), QList<int>{1});
        QCOMPARE(getoond(w, "img10T"), reeks(1, 5) << 10);
        QCOMPARE(getoond(w, "img1E"), reeks(1, 3));
        QVERIFY(zichtbaar(w, "cmdstart") && zichtbaar(w, "cmdstop"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), "klik op start" + CRLF + CRLF + "of stop ");
        QVERIFY(script.empty());
    }

    void aftrekkenStapVoorStap_data()
    {
        QTest::addColumn<bool>("slepen");
        QTest::newRow("klikken") << false;
        QTest::newRow("slepen") << true;
    }
    void aftrekkenStapVoorStap()
    {
        QFETCH(bool, slepen);
        ScriptedRandom script{S::draw(3, 9), S::draw(5, 9), S::draw(4, 9), S::draw(7, 9), S::index(2, 8)};
        forms::Form& w = venster("frmTEaf2");
        w.Show();
        QCOMPARE(w.caption(), QString("Brug bij tientallen en eenheden : aftrekken"));

        child::click(knop(w, "cmdstart"));
        QCOMPARE(somrij(w), QString("134 - 57 =  -  ="));
        QCOMPARE(getoond(w, "img100H"), QList<int>{1});
        QCOMPARE(getoond(w, "img10T"), reeks(1, 3));
        QCOMPARE(getoond(w, "img1E"), reeks(1, 4));
        QCOMPARE(getoond(w, "imgbijT"), QList<int>{});
        QCOMPARE(getoond(w, "imgbijE"), QList<int>{});
        QCOMPARE(knop(w, "cmdbijTien").caption(), QString("- 30"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("- 30"));

        child::click(knop(w, "cmdbijTien"));
        QCOMPARE(getoond(w, "img100H"), QList<int>{0});
        QCOMPARE(getoond(w, "img10T"), QList<int>{});
        QCOMPARE(getoond(w, "imgbijT"), reeks(1, 3));
        QVERIFY(zichtbaar(w, "lijnpijl1") && zichtbaar(w, "lbl100tje"));
        QCOMPARE(somrij(w), QString("134 - 57 = 104 - 27 ="));
        QCOMPARE(lbl(w, "lblHbij").caption(), QString("30 - 30 = 0"));
        QCOMPARE(lbl(w, "lblHerbij").caption(), QString("134 - 30 = 104"));
        QVERIFY(!zichtbaar(w, "cmdbijTien") && !zichtbaar(w, "cmdrestT"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), "klik op dit H " + CRLF + " wisselen in T ");

        if (slepen) {
            // The hundred becomes ten tens as soon as the pointer reaches the T area.
            child::drag(w, child::centreOf(child::find(w, "img100H(0)")), vrijInT, false);
            QCOMPARE(getoond(w, "img10T"), reeks(1, 10));
            child::release(w, vrijInT);
        } else {
            child::click(child::find(w, "img100H(0)"));
        }
        QCOMPARE(getoond(w, "img100H"), QList<int>{});
        QCOMPARE(getoond(w, "img10T"), reeks(1, 10));
        QVERIFY(!zichtbaar(w, "lijnpijl1"));
        QVERIFY(!ingeschakeld(w, "lblH") && ingeschakeld(w, "lblT") && ingeschakeld(w, "lblshape2"));
        QVERIFY(zichtbaar(w, "lbl10tje") && !zichtbaar(w, "lbl100tje"));
        QCOMPARE(knop(w, "cmdrestT").caption(), QString("- 20"));
        QVERIFY(zichtbaar(w, "cmdrestT"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("- 20"));

        child::click(knop(w, "cmdrestT"));
        QCOMPARE(getoond(w, "imgbijT"), reeks(1, 5));
        // Eight tens stay; the top one is the loose ten.
        QCOMPARE(getoond(w, "img10T"), reeks(0, 7));
        QCOMPARE(somrij(w), QString("134 - 57 = 84 - 7 ="));
        QCOMPARE(knop(w, "cmdbijEen").caption(), QString("- 4"));
        QVERIFY(zichtbaar(w, "cmdbijEen") && !zichtbaar(w, "cmdrestT"));
        QVERIFY(zichtbaar(w, "lbl1tje") && !zichtbaar(w, "lbl10tje"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("- 4"));

        child::click(knop(w, "cmdbijEen"));
        QCOMPARE(getoond(w, "img1E"), QList<int>{});
        QCOMPARE(getoond(w, "imgbijE"), reeks(1, 4));
        QVERIFY(zichtbaar(w, "lijnpijlE1") && zichtbaar(w, "lbl10tje"));
        QCOMPARE(somrij(w), QString("134 - 57 = 80 - 3 ="));
        QVERIFY(!zichtbaar(w, "cmdbijEen") && !zichtbaar(w, "cmdrestEen"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), "klik op dit T " + CRLF + " wisselen in E ");

        if (slepen)
            child::drag(w, child::centreOf(child::find(w, "img10T(0)")), vrijInE);
        else
            child::click(child::find(w, "img10T(0)"));
        QCOMPARE(getoond(w, "img10T"), reeks(1, 7));
        QCOMPARE(getoond(w, "img1E"), reeks(1, 10));
        QVERIFY(!zichtbaar(w, "lijnpijlE1"));
        QVERIFY(!ingeschakeld(w, "lblshape2"));
        QVERIFY(zichtbaar(w, "lbl1tje") && !zichtbaar(w, "lbl10tje"));
        QCOMPARE(knop(w, "cmdrestEen").caption(), QString("- 3"));
        QVERIFY(zichtbaar(w, "cmdrestEen") && !zichtbaar(w, "cmdrestT"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("- 3"));

        child::click(knop(w, "cmdrestEen"));
        QCOMPARE(getoond(w, "imgbijE"), reeks(1, 7));
        // The result in blocks: no hundred, seven tens, seven ones.
        QCOMPARE(getoond(w, "img100H"), QList<int>{});
        QCOMPARE(getoond(w, "img10T"), reeks(1, 7));
        QCOMPARE(getoond(w, "img1E"), reeks(1, 7));
        QCOMPARE(somrij(w), QString("134 - 57 = 80 - 3 ="));
        QVERIFY(!zichtbaar(w, "lbl1tje") && !zichtbaar(w, "lbl10tje") && !zichtbaar(w, "lbl100tje"));
        QVERIFY(antwoordvak(w).enabled() && antwoordvak(w).hasFocus());
        QCOMPARE(lbl(w, "lbluitleg").caption(), vulIn);

        controleer(w, "77");
        QCOMPARE(lbl(w, "lblmemo").caption(), "prima" + CRLF + CRLF + "134 - 57 = 77");
        QCOMPARE(getoond(w, "imgpop"), QList<int>{2});
        // The ones taken away make room for the verdict.
        QCOMPARE(getoond(w, "imgbijE"), QList<int>{});
        QCOMPARE(zijpaneel(w), QStringList({"30 - 30 = 0", "134 - 30 = 104", "104 - 20 = 84", "4 - 4 = 0 ",
                                            "84 - 4 = 80", "80 - 3 = 77"}));
        QVERIFY(zichtbaar(w, "cmdstart") && zichtbaar(w, "cmdstop"));
        QVERIFY(script.empty());
    }

    void getallenEnStappen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QList<double>>("trekking");
        QTest::addColumn<QString>("som");
        QTest::addColumn<QStringList>("knoppen");
        QTest::addColumn<int>("uitkomst");
        QTest::addColumn<int>("honderdenNaAfloop");
        auto rij = [](const char* naam, std::initializer_list<int> getrokken, const char* som,
                      const QStringList& knoppen, int uitkomst, int honderden) {
            QTest::newRow(qPrintable(QString(naam) + ", " + som))
                << QString(naam) << cijfers(naam, getrokken) << QString(som) << knoppen << uitkomst << honderden;
        };
        rij("frmTEbij2", {2, 9, 2, 9}, "22 + 99", {"+ 80", "+ 10", "+ 8", "+ 1"}, 121, 1);
        rij("frmTEbij2", {9, 9, 9, 9}, "99 + 99", {"+ 10", "+ 80", "+ 1", "+ 8"}, 198, 1);
        // Pairs that would not pass the hundred or the ten are drawn again.
        rij("frmTEbij2", {3, 4, 6, 5, 2, 3, 5, 7}, "65 + 57", {"+ 40", "+ 10", "+ 5", "+ 2"}, 122, 1);
        rij("frmTEbij", {3, 6, 7, 5, 8}, "365 + 78", {"+ 40", "+ 30", "+ 5", "+ 3"}, 443, 4);
        // Digits that would not pass are replaced: 7 and 8 tens, 8 and 6 ones.
        rij("frmTEbij", {2, 3, 4, 2, 5}, "278 + 86", {"+ 30", "+ 50", "+ 2", "+ 4"}, 364, 3);
        rij("frmTEaf2", {8, 9, 8, 9}, "188 - 99", {"- 80", "- 10", "- 8", "- 1"}, 89, 0);
        rij("frmTEaf2", {1, 9, 1, 9}, "111 - 99", {"- 10", "- 80", "- 1", "- 8"}, 12, 0);
        rij("frmTEaf2", {5, 5, 4, 2, 2, 6, 3, 3, 1, 4}, "121 - 64", {"- 20", "- 40", "- 1", "- 3"}, 57, 0);
        rij("frmTEaf", {4, 2, 6, 1, 5}, "421 - 65", {"- 20", "- 40", "- 1", "- 4"}, 356, 3);
        // Digits that would need no exchange are replaced: 5 and 8 tens, 3 and 6 ones.
        rij("frmTEaf", {6, 7, 3, 4, 4}, "653 - 86", {"- 50", "- 30", "- 3", "- 3"}, 567, 5);
    }
    void getallenEnStappen()
    {
        QFETCH(QString, naam);
        QFETCH(QList<double>, trekking);
        QFETCH(QString, som);
        QFETCH(QStringList, knoppen);
        QFETCH(int, uitkomst);
        QFETCH(int, honderdenNaAfloop);
        ScriptedRandom s;
        script(s, trekking);
        s.then({S::index(0, 8)});
        forms::Form& w = venster(naam);
        w.Show();
        child::click(knop(w, "cmdstart"));
        QCOMPARE(lbl(w, "lblgetal1").caption() + " " + lbl(w, "lblmin").caption() + " " + lbl(w, "lblgetal2").caption(),
                 som);
        const int honderden = lbl(w, "lblgetal1").caption().toInt() / 100;
        QCOMPARE(getoond(w, "img100H"), reeks(1, honderden));
        QCOMPARE(knop(w, "cmdbijTien").caption(), knoppen[0]);

        child::click(knop(w, "cmdbijTien"));
        verplaatsHonderd(w);
        QCOMPARE(knop(w, "cmdrestT").caption(), knoppen[1]);
        child::click(knop(w, "cmdrestT"));
        QCOMPARE(knop(w, "cmdbijEen").caption(), knoppen[2]);
        child::click(knop(w, "cmdbijEen"));
        verplaatsTien(w);
        QCOMPARE(knop(w, "cmdrestEen").caption(), knoppen[3]);
        child::click(knop(w, "cmdrestEen"));
        controleer(w, QString::number(uitkomst));
        QCOMPARE(lbl(w, "lblmemo").caption(), "prima" + CRLF + CRLF + som + " = " + QString::number(uitkomst));
        QCOMPARE(lbl(w, "lblsom").caption().section(" = ", 1), QString::number(uitkomst));
        QCOMPARE(getoond(w, "img100H"), reeks(1, honderdenNaAfloop));
        QVERIFY(s.empty());
    }

    // Dragging the loose hundred into the T area exchanges it at once; let go on one of the ten tens
    // that just appeared, or carried on into the E area, it exchanges a ten as well. The steps in
    // between are skipped and the rest of the ones waits with the caption it was last given.
    void beideWisselsMetEenSleep_data()
    {
        QTest::addColumn<bool>("totInE");
        QTest::newRow("losgelaten op een tien") << false;
        QTest::newRow("door tot in het E-vlak") << true;
    }
    void beideWisselsMetEenSleep()
    {
        QFETCH(bool, totInE);
        ScriptedRandom script{S::draw(3, 9), S::draw(5, 9), S::draw(4, 9), S::draw(7, 9), S::index(0, 8)};
        forms::Form& w = venster("frmTEaf2");
        w.Show();
        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdbijTien"));
        child::press(w, child::centreOf(child::find(w, "img100H(0)")));
        child::moveTo(w, vrijInT);
        QCOMPARE(getoond(w, "img10T"), reeks(1, 10));
        QVERIFY(zichtbaar(w, "cmdrestT"));
        const QPoint einde = totInE ? vrijInE : child::centreOf(child::find(w, "img10T(5)"));
        child::moveTo(w, einde);
        child::release(w, einde);

        QCOMPARE(getoond(w, "img10T"), reeks(1, 7));
        QCOMPARE(getoond(w, "img1E"), reeks(1, 10));
        QVERIFY(!zichtbaar(w, "cmdrestT") && !zichtbaar(w, "cmdbijEen"));
        QVERIFY(zichtbaar(w, "cmdrestEen"));
        QCOMPARE(knop(w, "cmdrestEen").caption(), QString());
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp(""));
        QCOMPARE(lbl(w, "lblgetal2b").caption(), QString("104"));
        QCOMPARE(lbl(w, "lbltotaal").caption(), QString());
        QCOMPARE(lbl(w, "lblEbij").caption(), QString());
        QCOMPARE(lbl(w, "lblEtot").caption(), QString());

        child::click(knop(w, "cmdrestEen"));
        QVERIFY(zichtbaar(w, "cmdcontrole"));
        controleer(w, "77");
        QCOMPARE(lbl(w, "lblmemo").caption(), "prima" + CRLF + CRLF + "134 - 57 = 77");
        QCOMPARE(lbl(w, "lblsom").caption(), QString("80 - 3 = 77"));
    }

    // The loose ten passes over the free right part of the T area on its way to the E area, where
    // the hundred is exchanged once more; the E area puts things right, letting go before it does not.
    void losseTienNaarHetEVlak_data()
    {
        QTest::addColumn<bool>("totInE");
        QTest::newRow("tot in het E-vlak") << true;
        QTest::newRow("losgelaten in het T-vlak") << false;
    }
    void losseTienNaarHetEVlak()
    {
        QFETCH(bool, totInE);
        ScriptedRandom script{S::draw(3, 9), S::draw(5, 9), S::draw(4, 9), S::draw(7, 9)};
        forms::Form& w = venster("frmTEaf2");
        w.Show();
        child::click(knop(w, "cmdstart"));
        child::click(knop(w, "cmdbijTien"));
        child::click(child::find(w, "img100H(0)"));
        child::click(knop(w, "cmdrestT"));
        child::click(knop(w, "cmdbijEen"));

        child::press(w, child::centreOf(child::find(w, "img10T(0)")));
        child::moveTo(w, vrijRechtsInT);
        QCOMPARE(getoond(w, "img10T"), reeks(0, 10));
        QVERIFY(zichtbaar(w, "cmdrestT"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("- 20"));
        if (!totInE) {
            child::release(w, vrijRechtsInT);
            // The tens steps can be taken again, with the same texts.
            child::click(knop(w, "cmdrestT"));
            QCOMPARE(lbl(w, "lbltotaal").caption(), QString("104 - 20 = 84"));
            QCOMPARE(getoond(w, "img10T"), reeks(0, 7));
            child::click(knop(w, "cmdbijEen"));
            QCOMPARE(lbl(w, "lblEtot").caption(), QString("84 - 4 = 80"));
            QCOMPARE(lbl(w, "lbluitleg").caption(), "klik op dit T " + CRLF + " wisselen in E ");
            child::press(w, child::centreOf(child::find(w, "img10T(0)")));
        }
        child::moveTo(w, vrijInE);
        child::release(w, vrijInE);
        QCOMPARE(getoond(w, "img10T"), reeks(1, 7));
        QCOMPARE(getoond(w, "img1E"), reeks(1, 10));
        QVERIFY(!zichtbaar(w, "cmdrestT") && zichtbaar(w, "cmdrestEen"));
        QCOMPARE(voorsteKnop(w), &child::find(w, "cmdrestEen"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("- 3"));
    }

    // After the check the tens taken away can still be dragged: over the T area they exchange the
    // hundred again, and the same sum can be worked from the rest of the tens on and judged again.
    void naHetOordeelOpnieuwVanafDeRestTientallen()
    {
        ScriptedRandom script{S::draw(3, 9), S::draw(5, 9),  S::draw(4, 9),
                              S::draw(7, 9), S::index(2, 8), S::index(6, 8)};
        forms::Form& w = venster("frmTEaf2");
        w.Show();
        child::click(knop(w, "cmdstart"));
        rekenAf(w, 77);
        QCOMPARE(getoond(w, "imgbijT"), reeks(1, 5));

        child::drag(w, child::centreOf(child::find(w, "imgbijT(1)")), vrijInT);
        QCOMPARE(getoond(w, "img10T"), reeks(1, 10));
        QVERIFY(zichtbaar(w, "cmdrestT"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("- 20"));
        child::click(knop(w, "cmdrestT"));
        child::click(knop(w, "cmdbijEen"));
        child::click(child::find(w, "img10T(0)"));
        child::click(knop(w, "cmdrestEen"));
        QVERIFY(antwoordvak(w).enabled());
        controleer(w, "77");
        QCOMPARE(antwoordvak(w).backColor(), common::kleur::juist);
        QCOMPARE(getoond(w, "imgpop"), QList<int>{6});
        QCOMPARE(zijpaneel(w), QStringList({"30 - 30 = 0", "134 - 30 = 104", "104 - 20 = 84", "4 - 4 = 0 ",
                                            "84 - 4 = 80", "80 - 3 = 77"}));
    }

    // A drag let go over the H area brings the loose hundred back, in the newer subtracting window
    // while the hundred has not been exchanged: here a loose ten left from the sum before, moved
    // quickly enough not to be seen over the T area.
    void losgelatenInHetHVlakKomtHetLosseHonderdTerug()
    {
        ScriptedRandom script{S::draw(3, 9), S::draw(5, 9), S::draw(4, 9), S::draw(7, 9), S::index(2, 8),
                              S::draw(2, 9), S::draw(6, 9), S::draw(1, 9), S::draw(5, 9)};
        forms::Form& w = venster("frmTEaf2");
        w.Show();
        child::click(knop(w, "cmdstart"));
        rekenAf(w, 77);
        child::drag(w, child::centreOf(child::find(w, "imgbijT(1)")), vrijInT);
        child::click(knop(w, "cmdrestT"));
        child::click(knop(w, "cmdstart"));
        QCOMPARE(getoond(w, "img100H"), QList<int>{1});
        QCOMPARE(getoond(w, "img10T"), reeks(0, 2));

        child::press(w, child::centreOf(child::find(w, "img10T(0)")));
        child::moveTo(w, vrijInH);
        child::release(w, vrijInH);
        QCOMPARE(getoond(w, "img100H"), QList<int>({0, 1}));
        QVERIFY(!zichtbaar(w, "cmdrestT"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("- 20"));
    }

    // A step taken again after the verdict can leave the loose ten on the board at stop. After
    // reopening, a click or a drag of it changes nothing: there is no sum to work on.
    void losseTienNaStopDoetNiets_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("klikken");
        QTest::newRow("optellen, klik") << "frmTEbij2" << true;
        QTest::newRow("optellen, sleep") << "frmTEbij2" << false;
        QTest::newRow("aftrekken, klik") << "frmTEaf2" << true;
        QTest::newRow("aftrekken, sleep") << "frmTEaf2" << false;
    }
    void losseTienNaStopDoetNiets()
    {
        QFETCH(QString, naam);
        QFETCH(bool, klikken);
        const bool optellen = naam == "frmTEbij2";
        ScriptedRandom script{S::draw(7, 9), S::draw(8, 9), S::draw(4, 9), S::draw(9, 9), S::index(0, 8)};
        forms::Form& w = venster(naam);
        w.Show();
        child::click(knop(w, "cmdstart"));
        rekenAf(w, optellen ? 163 : 0);
        if (optellen) {
            // The hundred placed in the H area offers the tens again, and the ones step brings the loose ten.
            child::click(child::find(w, "img100H(1)"));
            child::click(knop(w, "cmdrestT"));
            child::click(knop(w, "cmdbijEen"));
        } else {
            child::drag(w, child::centreOf(child::find(w, "imgbijT(1)")), vrijInT);
            child::click(knop(w, "cmdrestT"));
        }
        QVERIFY(getoond(w, "img10T").contains(0));
        child::click(knop(w, "cmdstop"));
        QVERIFY(!w.Visible());
        w.Show();
        QCOMPARE(getoond(w, "img10T"), QList<int>{0});

        if (klikken)
            child::click(child::find(w, "img10T(0)"));
        else
            child::drag(w, child::centreOf(child::find(w, "img10T(0)")), optellen ? vrijInT : vrijInE);
        QCOMPARE(getoond(w, "img10T"), QList<int>{0});
        QCOMPARE(getoond(w, "img1E"), QList<int>{});
        QCOMPARE(getoond(w, "imgbijE"), QList<int>{});
        for (const char* stapknop : {"cmdbijTien", "cmdrestT", "cmdbijEen", "cmdrestEen", "cmdcontrole"})
            QVERIFY2(!zichtbaar(w, stapknop), stapknop);
        QCOMPARE(somrij(w), QString(optellen ? " + " : " - ") + " = " + (optellen ? " + " : " - ") + " =");
        QCOMPARE(zijpaneel(w), QStringList({"", "", "", "", "", ""}));
        QVERIFY(zichtbaar(w, "Shape5") && zichtbaar(w, "Shape8"));
        QVERIFY(zichtbaar(w, "cmdstart") && zichtbaar(w, "cmdstop"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), CRLF + " klik op start ");
    }

    // The moves do not wait for their turn: right after start a ten of the second number dragged over
    // the H area brings the hundred, dragged into the T area it brings the new ten. The step button
    // that such a move offers lies in front of the first step's button, which waits behind it.
    void optellenBuitenDeBeurt_data()
    {
        QTest::addColumn<bool>("naarH");
        QTest::newRow("over het H-vlak") << true;
        QTest::newRow("omhoog in het T-vlak") << false;
    }
    void optellenBuitenDeBeurt()
    {
        QFETCH(bool, naarH);
        ScriptedRandom script{S::draw(7, 9), S::draw(8, 9), S::draw(4, 9), S::draw(9, 9)};
        forms::Form& w = venster("frmTEbij2");
        w.Show();
        child::click(knop(w, "cmdstart"));
        child::drag(w, child::centreOf(child::find(w, "imgbijT(1)")), naarH ? vrijInH : vrijInT);
        QVERIFY(zichtbaar(w, "cmdbijTien"));
        if (naarH) {
            QCOMPARE(getoond(w, "img10T"), QList<int>{});
            QCOMPARE(getoond(w, "img100H"), QList<int>{1});
            QCOMPARE(lbl(w, "lblgetal2b").caption(), QString("104"));
            QCOMPARE(voorsteKnop(w), &child::find(w, "cmdrestT"));
        } else {
            QCOMPARE(getoond(w, "img10T"), reeks(1, 7) << 10);
            QCOMPARE(lbl(w, "lblgetal2b").caption(), QString("160"));
            QCOMPARE(knop(w, "cmdrestEen").caption(), QString("+ 3"));
            QCOMPARE(voorsteKnop(w), &child::find(w, "cmdrestEen"));
        }
    }

    // A click on a ten of the T area changes nothing in the adding windows, not even the instruction.
    // A click on the placed hundred repeats the hundred's move: the tens go, the rest of the tens is
    // offered again, behind the ones step that waits in front.
    void optellenKlikOpTienOfHonderd()
    {
        ScriptedRandom script{S::draw(7, 9), S::draw(8, 9), S::draw(4, 9), S::draw(9, 9)};
        forms::Form& w = venster("frmTEbij2");
        w.Show();
        child::click(knop(w, "cmdstart"));
        child::click(child::find(w, "img10T(3)"));
        QCOMPARE(getoond(w, "img10T"), reeks(1, 7));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("+ 30"));
        QCOMPARE(voorsteKnop(w), &child::find(w, "cmdbijTien"));

        child::click(knop(w, "cmdbijTien"));
        child::click(child::find(w, "img100H(0)"));
        child::click(knop(w, "cmdrestT"));
        child::click(child::find(w, "img10T(2)"));
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("+ 6"));
        QVERIFY(!zichtbaar(w, "cmdrestEen") && !zichtbaar(w, "cmdrestT"));

        child::click(child::find(w, "img100H(1)"));
        QCOMPARE(getoond(w, "img10T"), QList<int>{});
        QCOMPARE(lbl(w, "lblHerbij").caption(), QString("74 + 30 = 104"));
        QCOMPARE(lbl(w, "lblgetal2b").caption(), QString("104"));
        QVERIFY(zichtbaar(w, "lbl10tje"));
        QVERIFY(zichtbaar(w, "cmdrestT") && zichtbaar(w, "cmdbijEen"));
        QCOMPARE(voorsteKnop(w), &child::find(w, "cmdbijEen"));
    }

    // Right after start a click on the hundred or on a ten of the first number makes its exchange at
    // once. A ten exchanged before the ones step offers the rest of the ones without an amount yet.
    void aftrekkenBuitenDeBeurt_data()
    {
        QTest::addColumn<QString>("plaatje");
        QTest::newRow("honderd") << "img100H(1)";
        QTest::newRow("tien") << "img10T(2)";
    }
    void aftrekkenBuitenDeBeurt()
    {
        QFETCH(QString, plaatje);
        ScriptedRandom script{S::draw(3, 9), S::draw(5, 9), S::draw(4, 9), S::draw(7, 9), S::index(0, 8)};
        forms::Form& w = venster("frmTEaf2");
        w.Show();
        child::click(knop(w, "cmdstart"));
        child::click(child::find(w, plaatje));
        QVERIFY(zichtbaar(w, "cmdbijTien"));
        if (plaatje == "img100H(1)") {
            QCOMPARE(getoond(w, "img10T"), reeks(1, 10));
            QCOMPARE(lbl(w, "lblHerbij").caption(), QString("134 - 30 = 104"));
            QCOMPARE(voorsteKnop(w), &child::find(w, "cmdrestT"));
            QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp("- 20"));
            return;
        }
        QCOMPARE(getoond(w, "img10T"), reeks(1, 7));
        QCOMPARE(getoond(w, "img1E"), reeks(1, 10));
        QCOMPARE(voorsteKnop(w), &child::find(w, "cmdrestEen"));
        QCOMPARE(knop(w, "cmdrestEen").caption(), QString());
        QCOMPARE(lbl(w, "lbluitleg").caption(), klikOp(""));
        // Its step hides it, and the first step's button comes forward again.
        child::click(knop(w, "cmdrestEen"));
        QCOMPARE(voorsteKnop(w), &child::find(w, "cmdbijTien"));
    }

    // The older adding window: the answer box stays open, a click on a hundred only brings the loose
    // hundred back, and that loose hundred moves before the first step is taken.
    void ouderOptelVenster()
    {
        ScriptedRandom script;
        ::script(script, cijfers("frmTEbij", {2, 3, 4, 2, 5}));
        script.then({S::index(4, 8)});
        forms::Form& w = venster("frmTEbij");
        w.Show();
        QVERIFY(!w.control("lbluitleg"));
        QVERIFY(child::find(w, "cmdstop").left() < child::find(w, "cmdcontrole").left());
        child::click(knop(w, "cmdstart"));
        QVERIFY(antwoordvak(w).enabled());
        QCOMPARE(getoond(w, "img100H"), reeks(1, 2));
        child::click(child::find(w, "img100H(2)"));
        QCOMPARE(getoond(w, "img100H"), reeks(0, 2));
        QVERIFY(!zichtbaar(w, "cmdrestT"));
        child::click(child::find(w, "img100H(0)"));
        QCOMPARE(getoond(w, "img100H"), reeks(1, 3));
        QCOMPARE(lbl(w, "lblHerbij").caption(), QString("278 + 30 = 308"));
        QCOMPARE(voorsteKnop(w), &child::find(w, "cmdrestT"));

        child::click(knop(w, "cmdrestT"));
        QCOMPARE(lbl(w, "lbltotaal").caption(), QString("308 + 50 = 358"));
        QCOMPARE(antwoordvak(w).text(), QString());
        QVERIFY(antwoordvak(w).hasFocus());
        QVERIFY(!zichtbaar(w, "cmdcontrole"));
    }

    // The older subtracting window: only a drag into the T area exchanges the hundred and only a drag
    // into the E area a ten; a drop on a hundred or a ten brings its loose picture back. After stop the
    // red block under the E area marks the idle board.
    void ouderAftrekVenster()
    {
        ScriptedRandom script;
        ::script(script, cijfers("frmTEaf", {6, 7, 3, 4, 4}));
        script.then({S::index(1, 8)});
        forms::Form& w = venster("frmTEaf");
        w.Show();
        QVERIFY(!w.control("lbluitleg"));
        QCOMPARE(child::find(w, "lblH").left(), 360);
        QCOMPARE(child::find(w, "lblT").left(), 6600);
        child::click(knop(w, "cmdstart"));
        QVERIFY(!zichtbaar(w, "Shape2"));
        QVERIFY(antwoordvak(w).enabled());
        QCOMPARE(getoond(w, "img100H"), reeks(1, 6));

        child::click(knop(w, "cmdbijTien"));
        QCOMPARE(getoond(w, "img100H"), reeks(0, 5));
        child::click(child::find(w, "img100H(0)"));
        child::click(child::find(w, "img100H(2)"));
        QCOMPARE(getoond(w, "img10T"), QList<int>{});
        QVERIFY(!zichtbaar(w, "cmdrestT"));

        child::drag(w, child::centreOf(child::find(w, "img100H(0)")), vrijInT);
        QCOMPARE(getoond(w, "img100H"), reeks(1, 5));
        // The top ten is the loose one.
        QCOMPARE(getoond(w, "img10T"), reeks(0, 9));
        QVERIFY(zichtbaar(w, "cmdrestT"));
        QVERIFY(!ingeschakeld(w, "lblH") && !ingeschakeld(w, "lblT") && !ingeschakeld(w, "lblshape2"));
        QCOMPARE(lbl(w, "lblHerbij").caption(), QString("653 - 50 = 603"));

        child::click(knop(w, "cmdrestT"));
        QCOMPARE(getoond(w, "img10T"), reeks(0, 6));
        QCOMPARE(antwoordvak(w).text(), QString());
        QVERIFY(antwoordvak(w).hasFocus());
        child::click(knop(w, "cmdbijEen"));
        QVERIFY(ingeschakeld(w, "lblshape2"));
        child::click(child::find(w, "img10T(0)"));
        QVERIFY(!zichtbaar(w, "cmdrestEen"));
        QCOMPARE(getoond(w, "img1E"), QList<int>{});

        child::drag(w, child::centreOf(child::find(w, "img10T(0)")), vrijInE);
        QCOMPARE(getoond(w, "img10T"), reeks(1, 6));
        QCOMPARE(getoond(w, "img1E"), reeks(1, 10));
        child::click(knop(w, "cmdrestEen"));
        controleer(w, "567");
        QCOMPARE(lbl(w, "lblmemo").caption(), "prima" + CRLF + CRLF + "653 - 86 = 567");
        QCOMPARE(lbl(w, "lblsom").caption(), QString("570 - 3 = 567"));
        QCOMPARE(getoond(w, "img100H"), reeks(1, 5));
        // A ten taken away and dropped on a hundred brings the loose hundred back; it exchanges nothing.
        child::drag(child::find(w, "imgbijT(1)"), child::find(w, "img100H(1)"));
        QCOMPARE(getoond(w, "img100H"), reeks(0, 5));
        QCOMPARE(getoond(w, "img10T"), reeks(1, 6));
        QVERIFY(!zichtbaar(w, "cmdrestT"));

        child::click(knop(w, "cmdstop"));
        w.Show();
        QVERIFY(zichtbaar(w, "Shape2"));
        // No written step of the sum before stays on the idle board.
        QCOMPARE(zijpaneel(w), QStringList({"", "", "", "", "", ""}));
    }
};

QTEST_MAIN(TestTE)
#include "tst_TE.moc"
