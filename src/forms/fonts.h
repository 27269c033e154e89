#pragma once

#include <QStringList>

namespace forms {

// Reads the desktop's font configuration on a thread of its own while the program connects to the
// display: reading it takes about as long, and every text waits for it. Call it first thing, before the
// application object exists; setUpFonts() waits for it to finish.
void startReadingFontConfiguration();

// The windows name Arial and MS Sans Serif: both are drawn with Liberation Sans, which has Arial's
// metrics. The program carries that font itself, so layouts do not depend on the fonts of the desktop.
void setUpFonts();

// The families the program loaded from its own resources.
QStringList bundledFontFamilies();

} // namespace forms
