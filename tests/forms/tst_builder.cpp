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

// A frame with three cells, made at once or only when first needed, between two controls that overlap it:
// made in this order, the label before lies in front of the frame and the button after behind it.
class Deel : public Form {
public:
    explicit Deel(bool later) : Form("frmdeel", "deel", 6000, 4500, 0xFFFFFF)
    {
        Builder maak(*this);
        maak.label("lblvoor", {300, 300, 1500, 600}).back(0x00FF00);
        auto bouw = [this, maak]() mutable {
            Frame& kader = maak.frame("kader", {600, 600, 3000, 2000});
            for (int i = 0; i < 3; ++i)
                cellen.add(maak.in(kader).label("lblcel", i, {120 + 400 * i, 300, 555, 495}).back(0xFF0000).border());
        };
        if (later) {
            Later& deel = maak.later(4, bouw);
            maak.later(deel, "kader");
            maak.later(deel, cellen, "lblcel", 0, 2);
        } else {
            bouw();
        }
        maak.button("cmdachter", {2400, 1800, 1500, 900});
        maak.label("lblachter", {120, 120, 5000, 3000}).back(0x0000FF);
    }
    ControlArray<Label> cellen;
};

QStringList volgorde(const QWidget& houder)
{
    QStringList namen;
    for (const QObject* c : houder.children())
        if (c->isWidgetType())
            namen << c->objectName();
    return namen;
}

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

    // A part built when first needed counts as built from the start: its elements are in their array, found by
    // name, take the handlers given to the whole array and lie where the design order puts them.
    void aPartBuiltLaterIsAsIfBuiltAtTheStart_data()
    {
        QTest::addColumn<QString>("gevraagd");
        QTest::newRow("the frame by name") << "kader";
        QTest::newRow("a cell by name") << "lblcel(2)";
        QTest::newRow("a cell through its array") << "";
    }
    void aPartBuiltLaterIsAsIfBuiltAtTheStart()
    {
        QFETCH(QString, gevraagd);
        Deel vroeg(false);
        Deel laat(true);
        QList<int> geklikt, dubbel;
        for (Deel* w : {&vroeg, &laat}) {
            w->cellen.onClick([&](int i) { geklikt << i; });
            w->cellen.onDblClick([&](int i) { dubbel << i; });
            w->Show();
        }
        QVERIFY(!laat.control("lblcel(3)"));
        QVERIFY(laat.cellen.built().empty());
        QCOMPARE(laat.cellen.count(), 3);
        QCOMPARE(laat.cellen.lbound(), 0);
        QCOMPARE(laat.cellen.ubound(), 2);
        QVERIFY(laat.cellen.contains(2) && !laat.cellen.contains(3));

        if (gevraagd.isEmpty())
            QCOMPARE(laat.cellen(1).index(), 1);
        else
            QCOMPARE(child::find(laat, gevraagd).widget()->objectName(), gevraagd);
        QCOMPARE(laat.cellen.built().size(), std::size_t(3));
        QCOMPARE(volgorde(laat), volgorde(vroeg));
        QCOMPARE(volgorde(*child::find(laat, "kader").widget()), volgorde(*child::find(vroeg, "kader").widget()));
        // Each as the child sees it when it is the active window.
        vroeg.Show();
        const QImage zoalsVroeg = vroeg.grab().toImage();
        laat.Show();
        QCOMPARE(laat.grab().toImage(), zoalsVroeg);

        child::click(laat.cellen(1));
        child::doubleClick(laat.cellen(2));
        QCOMPARE(geklikt, (QList<int>{1, 2}));
        QCOMPARE(dubbel, QList<int>{2});
    }
};

QTEST_MAIN(TestBuilder)
#include "tst_builder.moc"
