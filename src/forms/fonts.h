#pragma once

#include <QStringList>

namespace forms {

// The windows name Arial and MS Sans Serif: both are drawn with Liberation Sans, which has Arial's
// metrics. The program carries that font itself, so layouts do not depend on the fonts of the desktop.
void setUpFonts();

// The families the program loaded from its own resources.
QStringList bundledFontFamilies();

} // namespace forms
