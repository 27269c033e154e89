#pragma once

#include "child.h"

// Whether one control of a window is drawn in front of another.
inline bool voor(const forms::Form& f, const QString& voorste, const QString& achterste)
{
    const QWidget* a = child::find(f, voorste).widget();
    const QWidget* b = child::find(f, achterste).widget();
    const QObjectList& kinderen = a->parentWidget()->children();
    return kinderen.indexOf(a) > kinderen.indexOf(b);
}
