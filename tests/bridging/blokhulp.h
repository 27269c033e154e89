#pragma once

// What the tests of the block windows share: finding controls, reading which pictures are shown,
// free places of the areas and the check of an answer.
#include "child.h"
#include "forms/registry.h"
#include "lees.h"

#include <QList>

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
