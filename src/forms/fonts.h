#pragma once

#include <QStringList>

namespace forms {

// The windows name Arial and MS Sans Serif: both are drawn with Liberation Sans, which has Arial's
// metrics. The program carries that font itself, so layouts do not depend on the fonts of the desktop.
// Every window makes sure of it before it is built, and the frame before it is shown.
void setUpFonts();

// Setting up the fonts at start-up, on worker threads while the program builds its frame; setUpFonts()
// then waits for what is not done yet. The desktop's font configuration is read first, while the program
// connects to the display, which takes about as long: call startReadingFontConfiguration() before the
// application object exists, and startSettingUpFonts() once it does, before the frame is built (the frame
// measures no text until it is shown). Once the fonts are added, the same worker looks up the fallback fonts
// of the program's families, which the first texts measured would otherwise look up.
void startReadingFontConfiguration();
void startSettingUpFonts();
// For a worker thread that draws text: waits until the bundled fonts are in the font database.
void waitForBundledFonts();

// The families the program loaded from its own resources.
QStringList bundledFontFamilies();

} // namespace forms
