#pragma once

// What the tests of the block windows share: finding controls, reading which pictures are shown,
// the free place of the H area, putting the new hundred there and the check of an answer.
#include "child.h"
#include "forms/registry.h"
#include "lees.h"

#include <QList>
#include <QPoint>
#include <QTest>

namespace blok {

using forms::CRLF;
using namespace lees;

inline forms::Form& venster(const QString& naam)
{
    return forms::Registry::instance().form(naam);
}

// The indices of the shown pictures of an array; the arrays of the areas differ in length, up to 11.
inline QList<int> getoond(const forms::Form& w, const QString& array)
{
    QList<int> result;
    for (int i = 0; i <= 10; ++i)
        if (forms::Control* c = w.control(element(array, i)); c && c->visible())
            result << i;
    return result;
}

// A free place of the H area, where no block picture lies, the same in every block window.
inline const QPoint vrijInH = pixels(3000, 3600);

// The new hundred put into the H area, by a click on it or by a drag. Dragged, it lands as soon as
// the pointer reaches the area, before the button is let go.
inline void zetHonderdInH(forms::Form& w, bool slepen)
{
    if (!slepen) {
        child::click(child::find(w, "img100H(0)"));
        return;
    }
    child::drag(w, child::centreOf(child::find(w, "img100H(0)")), vrijInH, false);
    QCOMPARE(getoond(w, "img100H"), QList<int>{1});
    child::release(w, vrijInH);
}

inline QString klikOp(const QString& caption)
{
    return CRLF + "klik op  " + caption;
}
inline const QString vulIn = "vul je antwoord in" + CRLF + CRLF + "controleer je antwoord ";

inline void controleer(forms::Form& w, const QString& antwoord)
{
    child::clickAndType(antwoordvak(w), antwoord);
    child::click(knop(w, "cmdcontrole"));
}

} // namespace blok
