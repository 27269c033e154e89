#pragma once
// What the tests of the sequence, row and tens windows share: reading the board as a child sees it
// and filling the answer boxes as a child does.
#include "child.h"
#include "lees.h"

#include <QList>
#include <QString>
#include <QStringList>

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

} // namespace reekstest
