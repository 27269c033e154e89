#pragma once

#include <QStringList>

namespace forms {

// The windows name Arial and MS Sans Serif: both are drawn with Liberation Sans, which has Arial's
// metrics. The program carries that font itself, so layouts do not depend on the fonts of the desktop.
// Every window makes sure of it before it is built, the frame before it is shown, and a picture before it
// is rendered on a worker: the fonts are always added on the GUI thread, before any text is measured.
void setUpFonts();

// The families the program loaded from its own resources.
QStringList bundledFontFamilies();

} // namespace forms
