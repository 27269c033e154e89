// The day and month windows driven as a child: start scatters the names, each name is dragged onto a
// slot where it snaps into place, and the check turns the whole window green or red.
#include "app/windows.h"
#include "child.h"
#include "forms/registry.h"
#include "lees.h"
#include "scriptedrandom.h"

#include <QFontMetrics>
#include <QTest>

using namespace forms;
using namespace lees;
using R = ScriptedRandom;

namespace {

constexpr std::uint32_t geel = 0x80FFFF;

CommandButton& naam(const Form& f, int i)
{
    return knop(f, QStringLiteral("cmdcijfer(%1)").arg(i));
}
Control& sleuf(const Form& f, int i)
{
    return child::find(f, QStringLiteral("lbllegneer(%1)").arg(i));
}
int aantal(const Form& f)
{
    return f.name() == "frmsleepdag" ? 7 : 12;
}
// The slot on which name button i belongs: the second row of months is numbered from right to left.
int juisteSleuf(const Form& f, int i)
{
    return f.name() == "frmsleepmaand" && i >= 6 ? 17 - i : i;
}
QPoint plaats(const Control& c)
{
    return {c.left(), c.top()};
}
void sleepOp(Form& f, int i, int s)
{
    child::dragSlowly(f, naam(f, i), child::centreOf(sleuf(f, s)));
}

// Pressed on the name and moved off it onto the bare window: it lands centred on the pointer. The way
// leads through an empty corner first, so that the end point need not lie off the name's old place.
void zetNeer(Form& f, const Control& van, QPoint naar, QPoint greep, Qt::MouseButton knopje = Qt::LeftButton)
{
    child::press(f, greep, knopje);
    child::moveTo(f, pixels(10800, 5700));
    child::moveTo(f, naar);
    child::release(f, naar, knopje);
    QCOMPARE(plaats(van), QPoint(naar.x() * TwipsPerPixel - 750, naar.y() * TwipsPerPixel - 375));
}

// Every Top and every Left drawn by a start, in the order they are drawn: Top and then Left, button by
// button. The names land in rows that do not overlap, so that each can be taken at its centre. The first
// button's draws are preceded by refused ones at and under the floor, the second button's by repeats of
// the first button's values.
struct Strooiing {
    QList<QPoint> plaatsen;
    QList<double> trekkingen;
};
Strooiing strooiing(int n, int topBereik, int topBoven, int leftBereik, int leftBoven)
{
    Strooiing s;
    for (int i = 0; i < n; ++i) {
        const int kolom = i % 6;
        const int rij = i / 6;
        const QPoint p(leftBoven + 10 + 1600 * kolom + 10 * rij, topBoven + 1 + 800 * rij + 5 * kolom);
        if (i == 0)
            s.trekkingen << R::draw(topBoven, topBereik);
        if (i == 1)
            s.trekkingen << R::draw(s.plaatsen[0].y(), topBereik);
        s.trekkingen << R::draw(p.y(), topBereik);
        if (i == 0)
            s.trekkingen << R::draw(1, leftBereik) << R::draw(leftBoven, leftBereik);
        if (i == 1)
            s.trekkingen << R::draw(s.plaatsen[0].x(), leftBereik);
        s.trekkingen << R::draw(p.x(), leftBereik);
        s.plaatsen << p;
    }
    return s;
}

void strooi(Form& f, ScriptedRandom& script)
{
    const Strooiing s =
        f.name() == "frmsleepdag" ? strooiing(7, 5700, 2400, 10080, 240) : strooiing(12, 4920, 3480, 9720, 240);
    for (double t : s.trekkingen)
        script.then({t});
    child::click(knop(f, "cmdstart"));
}

void vensters()
{
    QTest::addColumn<QString>("venster");
    QTest::newRow("days") << "frmsleepdag";
    QTest::newRow("months") << "frmsleepmaand";
}

} // namespace

class TestOrdenen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        app::registerWindows();
        child::registerStandInChooser();
    }
    void cleanup() { Registry::instance().closeAll(); }

    void opensInTheSolvedOrder_data() { vensters(); }
    void opensInTheSolvedOrder()
    {
        QFETCH(QString, venster);
        Form& f = child::open(venster);
        QCOMPARE(f.backColor(), geel);
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstop").visible());
        QVERIFY(!knop(f, "cmdverbeter").visible());
        QVERIFY(knop(f, "cmdstart").hasFocus());
        QCOMPARE(child::find<Label>(f, "lblinfo").caption(), QString("sleep op de juiste plaats"));
        for (int i = 0; i < aantal(f); ++i) {
            // The name can be read whole on its button.
            const CommandButton& b = naam(f, i);
            QVERIFY2(QFontMetrics(b.widget()->font()).horizontalAdvance(b.caption()) <= b.widget()->width() - 6,
                     qPrintable(b.caption()));
            QCOMPARE(b.width(), 1500);
            QCOMPARE(b.height(), 750);
        }
    }

    void daysInOneRow()
    {
        Form& f = child::open("frmsleepdag");
        QCOMPARE(f.caption(), QString("orden dagen van de week"));
        const QStringList dagen{"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(naam(f, i).caption(), dagen[i]);
            // One size for all, a step under 15 so that "donderdag" fits.
            QCOMPARE(naam(f, i).fontSize(), 14.25);
            QCOMPARE(plaats(naam(f, i)), QPoint(120 + 1680 * i, 480));
            QCOMPARE(plaats(sleuf(f, i)), QPoint(120 + 1680 * i, 480));
        }
    }

    // The solved order that opens the window lays the second row out on the first row's columns,
    // a few twips beside the slots that a snapped month takes.
    void monthsInTwoRows()
    {
        Form& f = child::open("frmsleepmaand");
        QCOMPARE(f.caption(), QString("orden maanden van het jaar"));
        QCOMPARE(naam(f, 6).caption(), QString("juli"));
        QCOMPARE(naam(f, 8).caption(), QString("september"));
        QCOMPARE(naam(f, 11).fontSize(), 11.0);
        const int rij[] = {600, 2424, 4248, 6072, 7896, 9720};
        const int tweedeRij[] = {9720, 7890, 6075, 4245, 2430, 600};
        for (int k = 0; k < 6; ++k) {
            QCOMPARE(plaats(naam(f, k)), QPoint(rij[k], 480));
            QCOMPARE(plaats(naam(f, 6 + k)), QPoint(rij[k], 2040));
            QCOMPARE(plaats(sleuf(f, k)), QPoint(rij[k], 480));
            QCOMPARE(plaats(sleuf(f, 6 + k)), QPoint(tweedeRij[k], 2040));
        }
    }

    void startScattersOverTheLowerPart_data() { vensters(); }
    void startScattersOverTheLowerPart()
    {
        QFETCH(QString, venster);
        R script;
        Form& f = child::open(venster);
        const Strooiing s =
            venster == "frmsleepdag" ? strooiing(7, 5700, 2400, 10080, 240) : strooiing(12, 4920, 3480, 9720, 240);
        strooi(f, script);
        QVERIFY(script.empty());
        QCOMPARE(script.seeds(), 1);
        for (int i = 0; i < aantal(f); ++i)
            QCOMPARE(plaats(naam(f, i)), s.plaatsen[i]);
        QVERIFY(knop(f, "cmdverbeter").visible());
        QVERIFY(!knop(f, "cmdstart").visible() && !knop(f, "cmdstop").visible());
        QCOMPARE(f.backColor(), geel);
    }

    // Over the bare window the button jumps to centre on the pointer; the band behind the slots is
    // part of the window's surface.
    void overTheWindowTheButtonCentresOnThePointer_data()
    {
        QTest::addColumn<QPoint>("punt");
        QTest::newRow("lower part") << pixels(6000, 4500);
        QTest::newRow("gap between two slots") << pixels(1710, 855);
    }
    void overTheWindowTheButtonCentresOnThePointer()
    {
        QFETCH(QPoint, punt);
        Form& f = child::open("frmsleepdag");
        CommandButton& b = naam(f, 2);
        child::press(f, child::centreOf(b));
        child::moveTo(f, punt);
        QCOMPARE(plaats(b), QPoint(punt.x() * TwipsPerPixel - 750, punt.y() * TwipsPerPixel - 375));
        child::release(f, punt);
        QCOMPARE(plaats(b), QPoint(punt.x() * TwipsPerPixel - 750, punt.y() * TwipsPerPixel - 375));
        QCOMPARE(f.dragged(), nullptr);
    }

    void aNameStaysInsideTheWindow()
    {
        Form& f = child::open("frmsleepdag");
        CommandButton& b = naam(f, 3);
        const QPoint voor = plaats(b);
        const QPoint buiten(-20, f.height() + 20);
        child::press(f, child::centreOf(b));
        child::moveTo(f, buiten);
        child::release(f, buiten);
        QCOMPARE(plaats(b), voor);
        QCOMPARE(f.dragged(), nullptr);
    }

    void allNamesSnappedInOrderTurnGreen_data() { vensters(); }
    void allNamesSnappedInOrderTurnGreen()
    {
        QFETCH(QString, venster);
        R script;
        Form& f = child::open(venster);
        strooi(f, script);
        for (int i = 0; i < aantal(f); ++i) {
            sleepOp(f, i, juisteSleuf(f, i));
            QCOMPARE(plaats(naam(f, i)), plaats(sleuf(f, juisteSleuf(f, i))));
        }
        child::click(knop(f, "cmdverbeter"));
        QCOMPARE(f.backColor(), 65280u);
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstop").visible());
        QVERIFY(!knop(f, "cmdverbeter").visible());
        // The colour stays while the child drags on.
        child::dragSlowly(f, naam(f, 0), pixels(6000, 4500));
        QCOMPARE(f.backColor(), 65280u);
    }

    void aWrongBoardTurnsRed_data()
    {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<int>("anders"); // the name that is not put on its own slot
        QTest::addColumn<int>("waar");   // where it goes instead: a slot, or -1 for the bare window
        QTest::newRow("Tuesday and Wednesday swapped") << "frmsleepdag" << 1 << 2;
        QTest::newRow("Sunday left on the window") << "frmsleepdag" << 6 << -1;
        QTest::newRow("July and December swapped") << "frmsleepmaand" << 6 << 6;
        QTest::newRow("May left on the window") << "frmsleepmaand" << 4 << -1;
    }
    void aWrongBoardTurnsRed()
    {
        QFETCH(QString, venster);
        QFETCH(int, anders);
        QFETCH(int, waar);
        R script;
        Form& f = child::open(venster);
        strooi(f, script);
        const int plek = juisteSleuf(f, anders);
        for (int i = 0; i < aantal(f); ++i) {
            if (i == anders)
                continue;
            // A swap puts the name that belongs on the other slot onto this one's.
            const int doel = waar >= 0 && juisteSleuf(f, i) == waar ? plek : juisteSleuf(f, i);
            sleepOp(f, i, doel);
        }
        if (waar >= 0)
            sleepOp(f, anders, waar);
        else
            child::dragSlowly(f, naam(f, anders), pixels(6000, 4500));
        child::click(knop(f, "cmdverbeter"));
        QCOMPARE(f.backColor(), 255u);
    }

    void anOccupiedSlotRefusesASecondName()
    {
        R script;
        Form& f = child::open("frmsleepdag");
        strooi(f, script);
        sleepOp(f, 0, 3);
        QCOMPARE(plaats(naam(f, 0)), plaats(sleuf(f, 3)));
        sleepOp(f, 1, 3);
        QCOMPARE(plaats(naam(f, 0)), plaats(sleuf(f, 3)));
        QVERIFY(plaats(naam(f, 1)) != plaats(sleuf(f, 3)));
        QVERIFY(naam(f, 1).top() > 480);
    }

    // Where two names overlap, the later lies on top until a press with the left button brings the
    // other to the front; a press with the right button drags it without bringing it forward.
    void aLeftPressBringsTheNameToTheFront_data()
    {
        QTest::addColumn<int>("muisknop");
        QTest::addColumn<QString>("boven");
        QTest::newRow("left") << int(Qt::LeftButton) << "cmdcijfer(0)";
        QTest::newRow("right") << int(Qt::RightButton) << "cmdcijfer(1)";
    }
    void aLeftPressBringsTheNameToTheFront()
    {
        QFETCH(int, muisknop);
        QFETCH(QString, boven);
        R script;
        Form& f = child::open("frmsleepdag");
        // Monday and Tuesday overlap; the others lie apart on the right.
        const QList<QPoint> plaatsen{{3250, 3925}, {4250, 4125}, {6500, 2500}, {7000, 2600},
                                     {7500, 2700}, {8000, 2800}, {8500, 2900}};
        for (const QPoint& p : plaatsen)
            script.then({R::draw(p.y(), 5700), R::draw(p.x(), 10080)});
        child::click(knop(f, "cmdstart"));
        const QPoint overlap = pixels(4500, 4400);
        QCOMPARE(f.controlAt(overlap), &naam(f, 1));

        // Taken at its free end, the lower name is laid across the other one again.
        zetNeer(f, naam(f, 0), pixels(4200, 4500), pixels(3400, 4300), Qt::MouseButton(muisknop));
        QCOMPARE(f.controlAt(overlap)->widget()->objectName(), boven);
    }

    void stopLaysTheNamesBackInOrder_data() { vensters(); }
    void stopLaysTheNamesBackInOrder()
    {
        QFETCH(QString, venster);
        R script;
        Form& f = child::open(venster);
        strooi(f, script);
        child::click(knop(f, "cmdverbeter"));
        QCOMPARE(f.backColor(), 255u);
        child::click(knop(f, "cmdstop"));
        QVERIFY(!f.Visible());
        QVERIFY(Registry::instance().form("frmkiesbasis").Visible());

        child::open(venster);
        QCOMPARE(f.backColor(), geel);
        QCOMPARE(plaats(naam(f, 0)), plaats(sleuf(f, 0)));
        QCOMPARE(plaats(naam(f, aantal(f) - 1)).y(), venster == "frmsleepdag" ? 480 : 2040);
        QVERIFY(knop(f, "cmdstart").visible() && knop(f, "cmdstop").visible());
        QVERIFY(!knop(f, "cmdverbeter").visible());
    }
};

QTEST_MAIN(TestOrdenen)
#include "tst_ordenen.moc"
