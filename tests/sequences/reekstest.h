#pragma once
// What the tests of the sequence, row and tens windows share: reading the board as a child sees it,
// filling the answer boxes as a child does, and the check cycle the three windows have in common
// (the score with its flowers, butterflies and evaluation, new and stop).
#include "child.h"
#include "forms/registry.h"
#include "lees.h"
#include "scriptedrandom.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

namespace reekstest {

using namespace lees;

// Answer box b of the row.
inline forms::TextBox& vak(const forms::Form& w, int b)
{
    return lees::vak(w, element(QStringLiteral("txtinvul"), b));
}

// Which of start, check, new and stop the child sees, in that order.
inline QStringList knoppen(const forms::Form& w)
{
    QStringList zichtbare;
    for (const char* naam : {"cmdstart", "cmdcontrole", "cmdnieuw", "cmdstop"})
        if (knop(w, naam).visible())
            zichtbare << naam;
    return zichtbare;
}

// Clicks a box (which empties it) and types the text.
inline void vulIn(const forms::Form& w, int b, const QString& tekst)
{
    child::clickAndType(vak(w, b), tekst);
}
inline void vulIn(const forms::Form& w, const QStringList& teksten)
{
    for (int b = 0; b < teksten.size(); ++b)
        vulIn(w, b, teksten.at(b));
}

// The back colours of the boxes lo … hi.
inline QList<quint32> vakKleuren(const forms::Form& w, int lo, int hi)
{
    QList<quint32> kleuren;
    for (int b = lo; b <= hi; ++b)
        kleuren << vak(w, b).backColor();
    return kleuren;
}

// Each Tab moves the focus on: through these boxes, then these buttons, in this order.
inline void tabDoor(forms::Form& w, const QList<int>& vakken, const QStringList& knoppen)
{
    for (int b : vakken) {
        child::pressKey(w, Qt::Key_Tab);
        QVERIFY2(vak(w, b).hasFocus(), qPrintable(element("txtinvul", b)));
    }
    for (const QString& naam : knoppen) {
        child::pressKey(w, Qt::Key_Tab);
        QVERIFY2(knop(w, naam).hasFocus(), qPrintable(naam));
    }
}

// ---- the check cycle. A failed comparison below fails the test and ends only that step.

// The evaluation the child reads for a number of right boxes, out of 10 or out of 9 boxes.
inline void oordelen_data(int vakken)
{
    struct Oordeel {
        int juist;
        const char* tekst;
    };
    static const QList<Oordeel> uitTien = {
        {10, "dat is super"},        {9, "dat is uitstekend"},        {7, "dat is goed"},
        {6, "dat gaat al aardig"},   {5, "je moet nog wat oefenen "}, {4, "vraag best even hulp "},
        {0, "vraag best even hulp "}};
    static const QList<Oordeel> uitNegen = {{9, "dat is super"},          {8, "dat is uitstekend"},
                                            {5, "dat gaat al aardig"},    {4, "je moet nog wat oefenen "},
                                            {3, "vraag best even hulp "}, {0, "vraag best even hulp "}};
    QTest::addColumn<int>("juist");
    QTest::addColumn<QString>("oordeel");
    for (const Oordeel& o : vakken == 10 ? uitTien : uitNegen)
        QTest::addRow("%d", o.juist) << o.juist << QString::fromUtf8(o.tekst);
}

// Fills in the right answers of the first `juist` boxes and a "1" in every other (no box of these
// windows asks 1), then checks.
inline void controleerMetJuist(const forms::Form& w, QStringList antwoorden, int juist)
{
    for (int b = juist; b < antwoorden.size(); ++b)
        antwoorden[b] = QStringLiteral("1");
    vulIn(w, antwoorden);
    child::click(knop(w, "cmdcontrole"));
}

// After the check: the score, the first `juist` flowers and butterflies of the `vakken`, the
// evaluation, and only the new button, which has the focus.
inline void uitslag(const forms::Form& w, int vakken, int juist, const QString& oordeel)
{
    QCOMPARE(lbl(w, "lblteller").caption(), QString::number(juist));
    QCOMPARE(zichtbaar(w, "imgbloem", 0, vakken - 1), eersten(juist));
    QCOMPARE(zichtbaar(w, "imgvlinder", 0, vakken - 1), eersten(juist));
    QCOMPARE(lbl(w, "lblbeloning").caption(), oordeel);
    QCOMPARE(knoppen(w), QStringList({"cmdnieuw"}));
    QVERIFY(knop(w, "cmdnieuw").hasFocus());
}

// One row of oordelen_data: the window begun by `begin` (which scripts its draws and clicks start),
// checked with the first `juist` of its right answers.
template <class Begin> void schaal(Begin begin, const QStringList& juisteAntwoorden)
{
    QFETCH(int, juist);
    QFETCH(QString, oordeel);
    ScriptedRandom script;
    const forms::Form& f = begin(script);
    controleerMetJuist(f, juisteAntwoorden, juist);
    uitslag(f, int(juisteAntwoorden.size()), juist, oordeel);
}

// After new: no rewards, "nog eens ?", the score "0", and start and stop offered.
inline void nogEens(const forms::Form& w, int vakken)
{
    QCOMPARE(zichtbaar(w, "imgbloem", 0, vakken - 1), QList<int>());
    QCOMPARE(zichtbaar(w, "imgvlinder", 0, vakken - 1), QList<int>());
    QCOMPARE(lbl(w, "lblbeloning").caption(), QString("nog eens ?"));
    QCOMPARE(lbl(w, "lblteller").caption(), QString("0"));
    QCOMPARE(knoppen(w), QStringList({"cmdstart", "cmdstop"}));
}

// The child clicks stop: the chooser comes back, the window goes with its evaluation emptied.
inline void stoppen(const forms::Form& w)
{
    child::click(knop(w, "cmdstop"));
    QVERIFY(!w.Visible());
    QVERIFY(forms::Registry::instance().form("frmkiesbasis").Visible());
    QCOMPARE(lbl(w, "lblbeloning").caption(), QString());
}

} // namespace reekstest
