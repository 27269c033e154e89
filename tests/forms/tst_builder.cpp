// Controls made by a board from outside its window's class behave as the window's own.
#include "child.h"
#include "forms/builder.h"

#include <QTest>

using namespace forms;

namespace {

class Venster : public Form {
public:
    Venster() : Form("frmvenster", "venster", 6000, 4500, 0xFFFFFF) {}
};

} // namespace

class TestBuilder : public QObject {
    Q_OBJECT

private slots:
    void boardControlsAreTheWindowsOwn()
    {
        Venster w;
        Builder maak(w);
        Label& voor = maak.label("lblvoor", {300, 300, 1500, 600}).back(0x00FF00);
        Frame& kader = maak.frame("kader", {300, 1500, 3000, 2000});
        ControlArray<Label> cellen = maak.array<Label>("lblcel", 0, 2, [](int i) {
            return Twips{120 + 600 * i, 300, 555, 495};
        });
        for (auto& [i, c] : cellen)
            c->in(kader);
        Label& achter = maak.label("lblachter", {600, 450, 1500, 600}).back(0x0000FF);
        Shape& vak = maak.shape("vak", 1, {0, 0, 900, 900}).opaque();

        QCOMPARE(&child::find(w, "lblvoor"), &voor);
        QCOMPARE(&child::find(w, "lblcel(2)"), &cellen(2));
        QCOMPARE(&child::find(w, "vak(1)"), &vak);
        QCOMPARE(cellen(1).container(), &kader);
        QCOMPARE(cellen.lbound(), 0);
        QCOMPARE(cellen.ubound(), 2);

        QList<int> geklikt;
        cellen.onClick([&](int i) { geklikt << i; });
        QStringList log;
        voor.onClick([&] { log << "voor"; });
        achter.onClick([&] { log << "achter"; });
        w.Show();
        child::click(cellen(1));
        QCOMPARE(geklikt, QList<int>{1});
        // Made first, so lying in front where the two overlap.
        child::click(w, QPoint(toPixels(900), toPixels(600)));
        QCOMPARE(log, QStringList{"voor"});
    }
};

QTEST_MAIN(TestBuilder)
#include "tst_builder.moc"
