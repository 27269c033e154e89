#pragma once

class QWidget;

namespace forms {

// Chooses Qt's own event loop rather than GLib's; call it before the application object exists, which
// settles the loop. Every widget Qt builds posts itself an event, and GLib's loop wakes itself with a system
// call for each one, where Qt's own wakes once until it runs again: a window of a hundred pictures is built
// in half the time. The program uses nothing that needs GLib's loop. A choice the user made in QT_NO_GLIB
// is kept.
void useQtEventLoop();

// Prepares what the first window needs of the desktop and does not need a window: a style whose icons for
// buttons the program never shows load no image plugin, and the connection to the desktop's session bus,
// which the accessibility bridge asks for as the first window is shown (and a menu bar, to ask whether the
// desktop shows menus itself; without a session bus it does not ask). With a bus address the connection is
// made on a worker thread; without one it is looked for at once, before any worker is busy (see the .cpp).
// Call it once the application object exists, before the fonts and the frame.
void startPreparingDesktop();

// Gives the application a style that makes the standard icons of buttons the program never shows only when
// they are first looked at, and so loads no image plugin for them. Called by startPreparingDesktop().
void useStandardIconsWithoutPlugins();

// Has the memory of a top-level window's picture handed out on a worker thread, ahead of its first paint.
// The first paint of a window that fills the screen otherwise spends most of its time waiting for the
// system to give it that memory a page at a time, as the painter reaches each page; prepared on a worker,
// the pages are there while the window is still being built and laid out. The window's native window is
// made and its picture sized to the window's present size: call it once the window has its size, before it
// is shown. The picture's pixels are not touched, and nothing happens where the system cannot do this.
void preparePicture(QWidget& window);

} // namespace forms
