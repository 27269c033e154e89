#pragma once

// What the tests of the block windows share: finding controls, reading which pictures are shown,
// free places of the areas and the check of an answer.
#include "child.h"
#include "forms/registry.h"

#include <QList>

namespace blok {

using forms::CRLF;

inline forms::Form& venster(const QString& naam)
{
    return forms::Registry::instance().form(naam);
}

inline forms::Label& lbl(const forms::Form& w, const QString& naam)
{
    return child::find<forms::Label>(w, naam);
}
inline forms::CommandButton& knop(const forms::Form& w, const QString& naam)
{
    return child::find<forms::CommandButton>(w, naam);
}
inline forms::TextBox& antwoordvak(const forms::Form& w)
{
    return child::find<forms::TextBox>(w, "txtuitkomst");
}
inline bool zichtbaar(const forms::Form& w, const QString& naam)
{
    return child::find(w, naam).visible();
}

// The indices of the shown pictures of an array.
inline QList<int> getoond(const forms::Form& w, const QString& array)
{
    QList<int> result;
    for (int i = 0; i <= 10; ++i)
        if (forms::Control* c = w.control(QStringLiteral("%1(%2)").arg(array).arg(i)); c && c->visible())
            result << i;
    return result;
}
inline QList<int> reeks(int van, int tot)
{
    QList<int> result;
    for (int i = van; i <= tot; ++i)
        result << i;
    return result;
}

inline QPoint punt(int x, int y)
{
    return {forms::toPixels(x), forms::toPixels(y)};
}

inline QString klikOp(const QString& caption)
{
    return CRLF + "klik op  " + caption;
}
inline const QString vulIn = "vul je antwoord in" + CRLF + CRLF + "controleer je antwoord ";

inline void controleer(forms::Form& w, const QString& antwoord)
{
    child::click(antwoordvak(w));
    child::type(antwoordvak(w), antwoord);
    child::click(knop(w, "cmdcontrole"));
}

} // namespace blok
