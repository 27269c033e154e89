// The number-field board on a window of its own: judging a click, rewards, marks and opening hundreds.
#include "child.h"
#include "common/getallenveld.h"
#include "forms/fonts.h"
#include "scriptedrandom.h"

#include <QTest>

using namespace common;

namespace {

const Beloningsprenten prenten{{{"prentje01", 0, 1320},
                                {"prentje02", 480, 1320},
                                {"prentje03", 960, 1320},
                                {"prentje04", 1440, 1320},
                                {"prentje05", 1920, 1320},
                                {"prentje06", 0, 1800},
                                {"prentje07", 480, 1800},
                                {"prentje08", 960, 1800},
                                {"prentje09", 1440, 1800},
                                {"prentje10", 1920, 1800}}};

class Bord : public forms::Form {
public:
    Bord() : Form("frmbord", "bord", 11880, 7935, 0xFFFFFF) {}
    Honderdveld honderd{*this, {4440, 1320}, &prenten};
    forms::Label& lblstart = label("lblstart", {120, 2880, 2775, 975}).back(veldkleur::oefening).fore(0x6A6A00);
};

class Duizend : public forms::Form {
public:
    Duizend() : Form("frmduizend", "duizend", 11955, 7935, 0xFFFFFF) {}
    Duizendveld veld{*this, Duizendveld::Balk::Band, prenten};
};

// A thousand field whose clicks are judged against a target, as the windows judge them.
class Zoekbord : public Duizend {
public:
    Zoekbord()
    {
        veld.lbl100veld.onClick([this](int cel) { veld.beoordeel(cel, doel, lblstart, veldkleur::gevonden, true); });
    }
    forms::Label& lblstart = label("lblstart", {120, 2880, 2775, 975}).back(veldkleur::oefening).fore(0x6A6A00);
    std::int16_t doel = 0;
};

// Runs steps on the board as the windows do: "leeg", "grijs", "open 2", "kleur 150 255", "nummer 1 40 12",
// "klik 150" (a child's click on a shown cell).
void doe(Zoekbord& bord, const QStringList& stappen)
{
    for (const QString& stap : stappen) {
        const QStringList w = stap.split(' ');
        if (w[0] == "leeg")
            bord.veld.leeg();
        else if (w[0] == "grijs")
            bord.veld.grijs();
        else if (w[0] == "open")
            bord.veld.openHonderd(w[1].toInt());
        else if (w[0] == "kleur")
            bord.veld.kleur(w[1].toInt(), w[2].toUInt());
        else if (w[0] == "nummer")
            bord.veld.nummer(w[1].toInt(), w[2].toInt(), w[3].toDouble());
        else if (w[0] == "klik")
            child::click(bord.veld.lbl100veld(w[1].toInt()));
        else
            qFatal("unknown step %s", qPrintable(stap));
    }
}

// What the child could tell of a cell, shown or not.
QString staat(const forms::Label& c)
{
    return QStringLiteral("%1 '%2' %3/%4 %5 %6%7 %8 %9")
        .arg(c.widget()->objectName(), c.caption())
        .arg(c.backColor())
        .arg(c.foreColor())
        .arg(c.fontName())
        .arg(c.fontSize())
        .arg(c.fontBold() ? " bold" : "")
        .arg(c.visible())
        .arg(c.container() ? c.container()->widget()->objectName() : QString());
}

// The controls in a window or frame from back to front.
QStringList volgorde(const QWidget& houder)
{
    QStringList namen;
    for (const QObject* c : houder.children())
        namen << c->objectName();
    return namen;
}

} // namespace

class TestGetallenveld : public QObject {
    Q_OBJECT

private slots:
    // As in the program, the fonts are set up before the first window is built.
    void initTestCase() { forms::setUpFonts(); }

    void judgingReadsTheCaption()
    {
        Bord b;
        b.Show();
        Honderdveld& v = b.honderd;

        // 37 shows no number at design: not judged, nothing changes.
        QCOMPARE(v.beoordeel(37, 37, b.lblstart, veldkleur::merk, false), Oordeel::Geen);
        QCOMPARE(b.lblstart.backColor(), veldkleur::oefening);
        QCOMPARE(v.lbl100veld(37).backColor(), veldkleur::cel);

        QCOMPARE(v.beoordeel(40, 30, b.lblstart, veldkleur::merk, false), Oordeel::Fout);
        QCOMPARE(v.antwoord, 40);
        QCOMPARE(v.lbl100veld(40).backColor(), 255u);
        QCOMPARE(b.lblstart.backColor(), 255u);
        QCOMPARE(b.lblstart.foreColor(), 0xFFFFFFu);

        // The reward index comes right after seeding, out of the first nine pictures only.
        ScriptedRandom script{0.9999};
        QCOMPARE(v.beoordeel(30, 30, b.lblstart, veldkleur::gevonden, false), Oordeel::Juist);
        QCOMPARE(script.seeds(), 1);
        QCOMPARE(v.beloningnr, 8);
        QVERIFY(v.imgok(8).visible());
        QVERIFY(!v.imgok(9).visible());
        QCOMPARE(v.lbl100veld(30).backColor(), veldkleur::gevonden);
        QCOMPARE(b.lblstart.backColor(), 65280u);
        QCOMPARE(b.lblstart.foreColor(), 0xFFFFFFu); // kept: only the step windows turn it black
    }

    void marksOutsideTheBoardAreLeftAlone()
    {
        Bord b;
        b.honderd.kleur(1000, veldkleur::merk);
        b.honderd.kleur(-1, veldkleur::merk);
        for (auto& [n, c] : b.honderd.lbl100veld)
            QCOMPARE(c->backColor(), veldkleur::cel);
    }

    void openingShowsOneHundredWithItsNumbers()
    {
        Duizend d;
        d.Show();
        QCOMPARE(d.veld.lbl100veld.count(), 1001);
        d.veld.lbl100veld(250).setBackColor(255);
        d.veld.openHonderd(3);
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(d.veld.kader(k).visible(), k == 3);
        QCOMPARE(d.veld.lbl100veld(201).caption(), "201");
        QCOMPARE(d.veld.lbl100veld(300).caption(), "300");
        QCOMPARE(d.veld.lbl100veld(301).caption(), "1");
        QCOMPARE(d.veld.lbl100veld(250).backColor(), 255u);
        QVERIFY(d.veld.lbl100veld(250).showing());
        d.veld.verbergvelden();
        QVERIFY(!d.veld.lbl100veld(250).showing());
    }

    // A hundred's cells are built when the hundred is first needed. Built then, after whatever the board went
    // through, they show exactly what cells built with the board show after the same steps: captions, colours,
    // fonts, the order they overlap in, and a click judged by the handler given to the whole array.
    void aHundredBuiltLateEqualsOneBuiltAtTheStart_data()
    {
        QTest::addColumn<QStringList>("stappen");
        QTest::newRow("as designed") << QStringList{};
        QTest::newRow("cleared") << QStringList{"leeg"};
        QTest::newRow("cleared twice, greyed") << QStringList{"leeg", "grijs", "leeg"};
        QTest::newRow("other hundreds worked, then cleared")
            << QStringList{"open 2", "kleur 150 255", "klik 160", "open 8", "kleur 777 13056", "leeg", "grijs"};
        QTest::newRow("greyed, not cleared") << QStringList{"open 3", "klik 230", "grijs", "nummer 1 40 12"};
    }
    void aHundredBuiltLateEqualsOneBuiltAtTheStart()
    {
        QFETCH(QStringList, stappen);
        Zoekbord vroeg;
        (void)vroeg.veld.lbl100veld.begin(); // walking the array builds every cell now
        Zoekbord laat;
        vroeg.Show();
        laat.Show();
        vroeg.doel = laat.doel = 435;
        doe(vroeg, stappen);
        doe(laat, stappen);
        QVERIFY(!laat.veld.lbl100veld.built().contains(401)); // hundred 5 is still to be built

        // Hundred 5 opens with a cell marked just before, as the step windows mark one.
        for (Zoekbord* b : {&vroeg, &laat}) {
            b->veld.kleur(450, veldkleur::merk);
            b->veld.openHonderd(5);
        }
        QCOMPARE(laat.grab().toImage(), vroeg.grab().toImage());

        // The child clicks a wrong cell and then the right one, which shows the same reward on both.
        ScriptedRandom script{ScriptedRandom::index(3, 9), ScriptedRandom::index(3, 9)};
        for (int cel : {436, 435}) {
            child::click(vroeg.veld.lbl100veld(cel));
            child::click(laat.veld.lbl100veld(cel));
            QCOMPARE(laat.lblstart.backColor(), vroeg.lblstart.backColor());
            QCOMPARE(laat.grab().toImage(), vroeg.grab().toImage());
        }
        QCOMPARE(laat.lblstart.backColor(), 65280u);

        // Every cell of the board, including those of hundreds still hidden, which reading builds now.
        QCOMPARE(laat.veld.lbl100veld.count(), 1001);
        for (int n = 0; n <= 1000; ++n)
            QCOMPARE(staat(laat.veld.lbl100veld(n)), staat(vroeg.veld.lbl100veld(n)));
        // What lies in front of what, on the window and in every frame.
        QCOMPARE(volgorde(laat), volgorde(vroeg));
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(volgorde(*laat.veld.kader(k).widget()), volgorde(*vroeg.veld.kader(k).widget()));
    }

    // The windows and their tests reach cells by name, also cells of hundreds never opened.
    void aCellIsFoundByNameBeforeItsHundredIsBuilt()
    {
        Zoekbord b;
        b.Show();
        b.veld.leeg();
        QVERIFY(!b.veld.lbl100veld.built().contains(901));
        auto& cel = child::find<forms::Label>(b, "lbl100veld(910)");
        QCOMPARE(cel.caption(), QString());
        QCOMPARE(cel.container(), &b.veld.kader(10));
        QCOMPARE(&b.veld.lbl100veld(910), &cel);
        QVERIFY(!b.control("lbl100veld(1001)"));
        QVERIFY(!b.control("lbl100veld(x)"));
    }
};

QTEST_MAIN(TestGetallenveld)
#include "tst_getallenveld.moc"
