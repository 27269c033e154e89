#pragma once

// Reads a window as a child sees it: its controls by name, the captions and the shown elements of a
// control array, and which of two controls lies in front. A missing control fails the test at once.
#include "child.h"
#include "forms/controls.h"
#include "forms/units.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace lees {

// The name of element i of a control array: "lbl100veld(37)".
inline QString element(const QString& array, int i)
{
    return QStringLiteral("%1(%2)").arg(array).arg(i);
}

inline forms::Label& lbl(const forms::Form& w, const QString& naam)
{
    return child::find<forms::Label>(w, naam);
}
inline forms::CommandButton& knop(const forms::Form& w, const QString& naam)
{
    return child::find<forms::CommandButton>(w, naam);
}
inline forms::TextBox& vak(const forms::Form& w, const QString& naam)
{
    return child::find<forms::TextBox>(w, naam);
}
// The box where the child types the answer of an exercise.
inline forms::TextBox& antwoordvak(const forms::Form& w)
{
    return vak(w, QStringLiteral("txtuitkomst"));
}
inline QString tekst(const forms::Form& w, const QString& naam)
{
    return lbl(w, naam).caption();
}
inline bool zichtbaar(const forms::Form& w, const QString& naam)
{
    return child::find(w, naam).visible();
}

// The indices lo … hi of an array whose element is visible.
inline QList<int> zichtbaar(const forms::Form& w, const QString& array, int lo, int hi)
{
    QList<int> wie;
    for (int i = lo; i <= hi; ++i)
        if (child::find(w, element(array, i)).visible())
            wie << i;
    return wie;
}
// The indices lo … hi of an array whose element the child truly sees: visible, and its frame too.
inline QList<int> gezien(const forms::Form& w, const QString& array, int lo, int hi)
{
    QList<int> wie;
    for (int i = lo; i <= hi; ++i)
        if (child::find(w, element(array, i)).showing())
            wie << i;
    return wie;
}
// The captions of the labels 0 … hi of an array.
inline QStringList opschriften(const forms::Form& w, const QString& array, int hi)
{
    QStringList result;
    for (int i = 0; i <= hi; ++i)
        result << lbl(w, element(array, i)).caption();
    return result;
}
// The captions of the named labels, in that order.
inline QStringList opschriften(const forms::Form& w, const QStringList& namen)
{
    QStringList result;
    for (const QString& naam : namen)
        result << lbl(w, naam).caption();
    return result;
}
// What a row of labels says: the captions of those set visible and not empty, joined by blanks. A
// label keeps its own visibility while its window is hidden, so the row can be read after stop too.
inline QString zin(const forms::Form& w, const QStringList& namen)
{
    QStringList delen;
    for (const QString& naam : namen)
        if (const forms::Label& l = lbl(w, naam); l.visible() && !l.caption().isEmpty())
            delen << l.caption();
    return delen.join(' ');
}

// The numbers van … tot, and the first n numbers from 0: what lists of shown indices are compared with.
inline QList<int> reeks(int van, int tot)
{
    QList<int> result;
    for (int i = van; i <= tot; ++i)
        result << i;
    return result;
}
inline QList<int> eersten(int n)
{
    return reeks(0, n - 1);
}

// A point of the window given in twips, as the window's design states places, in pixels.
inline QPoint pixels(int leftTwips, int topTwips)
{
    return {forms::toPixels(leftTwips), forms::toPixels(topTwips)};
}

// Whether control a is drawn in front of control b (they share a container).
inline bool voor(const forms::Control& a, const forms::Control& b)
{
    const QObjectList& kinderen = a.widget()->parentWidget()->children();
    return kinderen.indexOf(a.widget()) > kinderen.indexOf(b.widget());
}
inline bool voor(const forms::Form& w, const QString& voorste, const QString& achterste)
{
    return voor(child::find(w, voorste), child::find(w, achterste));
}

} // namespace lees
