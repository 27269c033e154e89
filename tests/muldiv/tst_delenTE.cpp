// The worked division example: start shows a division split into ten times the divisor and the rest.
#include "app/windows.h"
#include "child.h"
#include "forms/registry.h"
#include "lees.h"
#include "scriptedrandom.h"

#include <QTest>

using namespace forms;
using namespace lees;
using R = ScriptedRandom;

class TestDelenTE : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        app::registerWindows();
        child::registerStandInChooser();
    }
    void cleanup() { Registry::instance().closeAll(); }

    void voorbeeld_data()
    {
        // eenheden and deler are the two scripted draws, and the dividend is deler x 10 + eenheden
        // x deler: 6 x 10 + 4 x 6 = 84, split into 60 : 6 = 10 and 24 : 6 = 4.
        QTest::addColumn<int>("eenheden");
        QTest::addColumn<int>("deler");
        QTest::addColumn<QString>("getal");
        QTest::addColumn<QString>("tiental");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("uitkomst");
        QTest::newRow("84 : 6") << 4 << 6 << "84 : 6 = "
                                << "60 : 6 = 10"
                                << "24 : 6 = 4"
                                << "84 : 6 = 10 + 4 = 14";
        // Draws of 1 and 1 give 11 = 10 + 1, so both partial quotients are divisions by 1.
        QTest::newRow("11 : 1") << 1 << 1 << "11 : 1 = "
                                << "10 : 1 = 10"
                                << "1 : 1 = 1"
                                << "11 : 1 = 10 + 1 = 11";
        // Draws of 9 and 9 give 90 + 81 = 171, whose quotient 10 + 9 = 19.
        QTest::newRow("171 : 9") << 9 << 9 << "171 : 9 = "
                                 << "90 : 9 = 10"
                                 << "81 : 9 = 9"
                                 << "171 : 9 = 10 + 9 = 19";
    }
    void voorbeeld()
    {
        QFETCH(int, eenheden);
        QFETCH(int, deler);
        QFETCH(QString, getal);
        QFETCH(QString, tiental);
        QFETCH(QString, rest);
        QFETCH(QString, uitkomst);
        // One start uses two draws, units first and divisor second.
        R script{R::draw(eenheden, 9), R::draw(deler, 9)};
        Form& f = child::open("frmdelenTE");
        QCOMPARE(f.caption(), QString("Form1"));
        QCOMPARE(lbl(f, "lblgetal1").caption(), QString());
        // Each result caption begins with CRLF, so its text sits on the label's second line.
        QVERIFY(knop(f, "cmdstart").hasFocus());
        child::click(knop(f, "cmdstart"));
        QCOMPARE(lbl(f, "lblgetal1").caption(), CRLF + getal);
        QCOMPARE(lbl(f, "lblgetalT").caption(), CRLF + tiental);
        QCOMPARE(lbl(f, "lbldeelrest").caption(), CRLF + rest);
        QCOMPARE(lbl(f, "lbluitkomst").caption(), CRLF + uitkomst);
        // Checks that the one start used exactly the two queued draws.
        QVERIFY(script.empty());
    }

    // Start replaces the example; stop and the hidden check button do nothing.
    void alleenStartWerkt()
    {
        // Four draws for two starts: 4 and 6 give 84 : 6, then 9 and 9 give 171 : 9.
        R script{R::draw(4, 9), R::draw(6, 9), R::draw(9, 9), R::draw(9, 9)};
        Form& f = child::open("frmdelenTE");
        const double left = f.Left(), top = f.Top();
        child::click(knop(f, "cmdstart"));
        // Stop leaves this window shown and the chooser hidden.
        child::click(knop(f, "cmdstop"));
        QVERIFY(f.Visible());
        QVERIFY(!Registry::instance().form("frmkiesbasis").Visible());
        QCOMPARE(lbl(f, "lbluitkomst").caption(), CRLF + "84 : 6 = 10 + 4 = 14");
        QVERIFY(!knop(f, "cmdcontrole").visible());
        child::click(knop(f, "cmdstart"));
        QCOMPARE(lbl(f, "lbluitkomst").caption(), CRLF + "171 : 9 = 10 + 9 = 19");
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstop").visible());
        // The window does not place itself.
        QCOMPARE(f.Left(), left);
        QCOMPARE(f.Top(), top);
    }

    // The close box hides the window; it keeps its example for the next time it is shown.
    void sluitenVerbergt()
    {
        R script{R::draw(4, 9), R::draw(6, 9)};
        Form& f = child::open("frmdelenTE");
        child::click(knop(f, "cmdstart"));
        // close() returns false, yet the window is hidden and the registry still holds the same
        // object.
        QVERIFY(f.close() == false);
        QVERIFY(!f.Visible());
        QCOMPARE(Registry::instance().existing("frmdelenTE"), &f);
        // The script has no draws left and the caption still shows 84 : 6, so showing the window
        // again keeps the example it had.
        child::open("frmdelenTE");
        QCOMPARE(lbl(f, "lblgetal1").caption(), CRLF + "84 : 6 = ");
    }
};

QTEST_MAIN(TestDelenTE)
#include "tst_delenTE.moc"
