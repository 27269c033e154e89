#pragma once

namespace app {

// Registers the factory of every window of the program, in one list.
void registerWindows();

// What the program does once its application object exists: its fonts and Qt's own texts in Dutch, every
// window registered, and the frame shown with the welcome window. The start-up benchmark starts the same.
void start();

} // namespace app
