#pragma once

namespace forms {

// Starts, on worker threads, what the first window would otherwise wait for and what does not need a
// window: Qt's picture decoders, which it loads as plugins on first use (the icons of a menu bar and of
// window borders are read with them), and the connection to the desktop's session bus, which a menu bar
// opens to ask whether the desktop shows menus itself (without a session bus it does not ask). Both are kept
// for the whole process, so the windows find them ready. Call it once the application object exists.
void startPreparingDesktop();

} // namespace forms
