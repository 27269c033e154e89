// The number-field board on a window of its own: judging a click, rewards, marks and opening hundreds.
#include "child.h"
#include "common/getallenveld.h"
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

} // namespace

class TestGetallenveld : public QObject {
    Q_OBJECT

private slots:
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
};

QTEST_MAIN(TestGetallenveld)
#include "tst_getallenveld.moc"
