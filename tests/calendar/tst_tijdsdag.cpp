// The day-arithmetic window driven as a child: a question of today and tomorrow or yesterday, a day
// clicked and checked, counters as a fraction, and a series of seven that ends with animal pictures.
#include "app/windows.h"
#include "child.h"
#include "forms/registry.h"
#include "lees.h"
#include "scriptedrandom.h"

#include <QApplication>
#include <QTest>

using namespace forms;
using namespace lees;
using R = ScriptedRandom;

namespace {

const QStringList dagen{"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"};

// The day name the child clicks, "zondag" … "zaterdag".
void kies(Form& f, const QString& dag)
{
    child::click(lbl(f, QStringLiteral("lbldag(%1)").arg(dagen.indexOf(dag))));
}
// A question: today is day 1 (Sunday) … 7, and moment 1 tomorrow, 2 yesterday, 3 the day after tomorrow,
// 4 the day before yesterday.
void vraag(Form& f, ScriptedRandom& script, int dag, int moment)
{
    script.then({R::draw(dag, 7), R::draw(moment, 4)});
    child::click(knop(f, "cmdstart"));
}
// The button the child sees and clicks where start, check and new share one place.
QString bovenste(const Form& f)
{
    Control* c = f.controlAt(child::centreOf(knop(f, "cmdstart")));
    return c ? c->widget()->objectName() : QString();
}
QList<int> beesten(const Form& f)
{
    return zichtbaar(f, "imgbeest", 0, 19);
}
// Seven questions, each "Monday, tomorrow", answered right for the first `juist` of them.
void reeks(Form& f, ScriptedRandom& script, int juist)
{
    for (int k = 0; k < 7; ++k) {
        vraag(f, script, 2, 1);
        kies(f, k < juist ? "dinsdag" : "woensdag");
        child::click(knop(f, "cmdcontrole"));
    }
}

} // namespace

class TestTijdsdag : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        app::registerWindows();
        child::registerStandInChooser();
    }
    void cleanup() { Registry::instance().closeAll(); }

    void opensReadyForAQuestion()
    {
        Form& f = child::open("frmtijdsdag");
        QCOMPARE(f.caption(), QString("Dagen van de week, maak 7 oefeningen dan kan je pas stoppen ."));
        QCOMPARE(tekst(f, "lblmoment"), QString("vandaag "));
        QCOMPARE(tekst(f, "lblishet"), QString("is het "));
        QCOMPARE(tekst(f, "Label1"), QString("kies en klik je antwoord"));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(tekst(f, QStringLiteral("lbldag(%1)").arg(i)), dagen[i]);
        QCOMPARE(tekst(f, "lblteller"), QString("0"));
        QCOMPARE(tekst(f, "lbltotaal"), QString("0"));
        QCOMPARE(beesten(f), QList<int>());
        QVERIFY(knop(f, "cmdstart").hasFocus());
        QVERIFY(knop(f, "cmdstop").visible());
        QVERIFY(!knop(f, "cmdcontrole").visible() && !knop(f, "cmdnieuw").visible());
        QCOMPARE(bovenste(f), QString("cmdstart"));
    }

    void theWeekWrapsAround_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("moment");
        QTest::addColumn<QString>("vandaag");
        QTest::addColumn<QString>("zin");
        QTest::addColumn<QString>("antwoord");
        QTest::newRow("Sunday, yesterday") << 1 << 2 << "zondag"
                                           << "gisteren was het"
                                           << "zaterdag";
        QTest::newRow("Friday, the day after tomorrow") << 6 << 3 << "vrijdag"
                                                        << "overmorgen is het"
                                                        << "zondag";
        QTest::newRow("Monday, the day before yesterday") << 2 << 4 << "maandag"
                                                          << "eergisteren was het"
                                                          << "zaterdag";
        QTest::newRow("Saturday, tomorrow") << 7 << 1 << "zaterdag"
                                            << "morgen is het "
                                            << "zondag";
        QTest::newRow("Wednesday, the day before yesterday") << 4 << 4 << "woensdag"
                                                             << "eergisteren was het"
                                                             << "maandag";
    }
    void theWeekWrapsAround()
    {
        QFETCH(int, dag);
        QFETCH(int, moment);
        QFETCH(QString, vandaag);
        QFETCH(QString, zin);
        QFETCH(QString, antwoord);
        R script;
        Form& f = child::open("frmtijdsdag");
        vraag(f, script, dag, moment);
        QCOMPARE(script.seeds(), 1);
        QCOMPARE(tekst(f, "lblmult1"), vandaag);
        QCOMPARE(tekst(f, "lblmorgen"), zin);
        QCOMPARE(tekst(f, "lbluitkomst"), QString());
        QVERIFY(!knop(f, "cmdstart").visible() && !knop(f, "cmdstop").visible());

        kies(f, antwoord);
        QCOMPARE(tekst(f, "lbluitkomst"), antwoord);
        QVERIFY(knop(f, "cmdcontrole").hasFocus());
        QCOMPARE(bovenste(f), QString("cmdcontrole"));
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(lbl(f, "lbluitkomst").backColor(), 65280u);
        QCOMPARE(tekst(f, "lblteller"), QString("1"));
        QCOMPARE(tekst(f, "lbltotaal"), QString("1"));
        QVERIFY(!knop(f, "cmdcontrole").visible());
        QVERIFY(knop(f, "cmdstart").hasFocus());
        QVERIFY(!knop(f, "cmdstop").visible());

        // Another day for the same question is judged again and counted as a further check.
        kies(f, dagen[(dagen.indexOf(antwoord) + 1) % 7]);
        QCOMPARE(lbl(f, "lbluitkomst").backColor(), 65280u); // the old verdict stays until the check
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(lbl(f, "lbluitkomst").backColor(), 255u);
        QCOMPARE(tekst(f, "lblteller"), QString("1"));
        QCOMPARE(tekst(f, "lbltotaal"), QString("2"));

        // The next start clears the board and the colour.
        vraag(f, script, 3, 1);
        QCOMPARE(tekst(f, "lbluitkomst"), QString());
        QCOMPARE(lbl(f, "lbluitkomst").backColor(), 0xFFFFFFu);
        QCOMPARE(tekst(f, "lblmult1"), QString("dinsdag"));
    }

    void aCheckBeforeAnyQuestionJudgesNothing()
    {
        Form& f = child::open("frmtijdsdag");
        kies(f, "maandag");
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(lbl(f, "lbluitkomst").backColor(), 0xFFFFFFu);
        QCOMPARE(tekst(f, "lbltotaal"), QString("0"));
        QCOMPARE(tekst(f, "lblteller"), QString("0"));
        QVERIFY(!knop(f, "cmdcontrole").visible());
        QVERIFY(knop(f, "cmdstart").hasFocus());
    }

    // One animal for the first right answer and two for every further one.
    void aSeriesEndsWithAnimals_data()
    {
        QTest::addColumn<int>("juist");
        for (int n : {0, 1, 4, 7})
            QTest::addRow("%d right", n) << n;
    }
    void aSeriesEndsWithAnimals()
    {
        QFETCH(int, juist);
        R script;
        Form& f = child::open("frmtijdsdag");
        reeks(f, script, juist);
        QCOMPARE(beesten(f), eersten(std::max(0, 2 * juist - 1)));
        QCOMPARE(tekst(f, "lblteller"), QString::number(juist));
        QCOMPARE(tekst(f, "lbltotaal"), QString("7"));
        QCOMPARE(tekst(f, "lblmorgen"), QString(" nog eens? "));
        QCOMPARE(tekst(f, "lblmult1"), QString());
        QCOMPARE(tekst(f, "lbluitkomst"), QString());
        QCOMPARE(lbl(f, "lbluitkomst").backColor(), 0xFFFFFFu);
        QCOMPARE(bovenste(f), QString("cmdnieuw"));
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstart").hasFocus());
        QVERIFY(!knop(f, "cmdstop").visible());

        child::click(knop(f, "cmdnieuw"));
        QCOMPARE(beesten(f), QList<int>());
        QCOMPARE(tekst(f, "lblteller"), QString("0"));
        QCOMPARE(tekst(f, "lbltotaal"), QString("0"));
        QVERIFY(!knop(f, "cmdnieuw").visible());
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstop").visible());
        QCOMPARE(tekst(f, "lblmorgen"), QString(" nog eens? "));
    }

    // The covered start button keeps the focus: from the keyboard the series runs on past seven without
    // further animals, until the new-series button starts over.
    void theKeyboardRunsPastTheEnd()
    {
        R script;
        Form& f = child::open("frmtijdsdag");
        reeks(f, script, 3);
        script.then({R::draw(2, 7), R::draw(1, 4)});
        child::pressKey(f, Qt::Key_Space);
        QCOMPARE(script.seeds(), 8);
        QCOMPARE(tekst(f, "lblmult1"), QString("maandag"));
        kies(f, "dinsdag");
        QCOMPARE(bovenste(f), QString("cmdnieuw"));
        child::pressKey(f, Qt::Key_Space);
        QCOMPARE(tekst(f, "lbltotaal"), QString("8"));
        QCOMPARE(tekst(f, "lblteller"), QString("4"));
        QCOMPARE(beesten(f), eersten(5));
        QCOMPARE(bovenste(f), QString("cmdnieuw"));

        child::click(knop(f, "cmdnieuw"));
        QCOMPARE(tekst(f, "lbltotaal"), QString("0"));
        QCOMPARE(beesten(f), QList<int>());
    }

    // After new, a check before the next start judges the last question drawn, as the first check of
    // the new series; stop and a new opening set the counters back to 0 but leave the board.
    void reopeningResetsTheCountersButKeepsTheBoard()
    {
        R script;
        Form& f = child::open("frmtijdsdag");
        reeks(f, script, 7);
        child::click(knop(f, "cmdnieuw"));
        kies(f, "dinsdag");
        child::click(knop(f, "cmdcontrole"));
        QCOMPARE(tekst(f, "lblteller"), QString("1"));
        QCOMPARE(tekst(f, "lbltotaal"), QString("1"));
        QCOMPARE(lbl(f, "lbluitkomst").backColor(), 65280u);
        const double links = f.Left();

        child::click(knop(f, "cmdstop"));
        QVERIFY(!f.Visible());
        QVERIFY(Registry::instance().form("frmkiesbasis").Visible());
        child::open("frmtijdsdag");
        QCOMPARE(tekst(f, "lblteller"), QString("0"));
        QCOMPARE(tekst(f, "lbltotaal"), QString("0"));
        QCOMPARE(tekst(f, "lbluitkomst"), QString("dinsdag"));
        QCOMPARE(lbl(f, "lbluitkomst").backColor(), 65280u);
        QCOMPARE(tekst(f, "lblmorgen"), QString(" nog eens? "));
        QCOMPARE(f.Left(), links);

        // Coming back to the window that is already active is no new opening.
        kies(f, "dinsdag");
        child::click(knop(f, "cmdcontrole"));
        QEvent terug(QEvent::WindowActivate);
        QApplication::sendEvent(&f, &terug);
        QCOMPARE(tekst(f, "lbltotaal"), QString("1"));
    }
};

QTEST_MAIN(TestTijdsdag)
#include "tst_tijdsdag.moc"
