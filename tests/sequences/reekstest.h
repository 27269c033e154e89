#pragma once
// What the tests of the sequence, row and tens windows share: reading the board as a child sees it
// and filling the answer boxes as a child does.
#include "child.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace reekstest {

inline forms::Label& lbl(const forms::Form& w, const QString& naam)
{
    return child::find<forms::Label>(w, naam);
}
inline forms::CommandButton& knop(const forms::Form& w, const QString& naam)
{
    return child::find<forms::CommandButton>(w, naam);
}
inline forms::TextBox& vak(const forms::Form& w, int b)
{
    return child::find<forms::TextBox>(w, QStringLiteral("txtinvul(%1)").arg(b));
}

// Which elements of an array are visible.
inline QList<int> zichtbaar(const forms::Form& w, const QString& naam, int lo, int hi)
{
    QList<int> wie;
    for (int i = lo; i <= hi; ++i)
        if (child::find(w, QStringLiteral("%1(%2)").arg(naam).arg(i)).visible())
            wie << i;
    return wie;
}
inline QList<int> eersten(int n)
{
    QList<int> r;
    for (int i = 0; i < n; ++i)
        r << i;
    return r;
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
    child::click(vak(w, b));
    child::type(vak(w, b), tekst);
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

} // namespace reekstest
