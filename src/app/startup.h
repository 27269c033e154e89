#pragma once

namespace app {

// What the program does to reach its first window sooner, in one place. Each measure can be left out, so
// that the start-up benchmark can show what it earns; the program always takes all of them.
enum Measure : unsigned {
    QtEventLoop = 1u << 0,     // Qt's own event loop rather than GLib's
    SessionBusAhead = 1u << 1, // the desktop's session bus looked for on a worker, or not waited for
    IconsOnFirstUse = 1u << 2, // standard icons the program never shows made only when looked at
    PicturesAhead = 1u << 3,   // a window's pictures rendered on workers before its first paint
    AllMeasures = QtEventLoop | SessionBusAhead | IconsOnFirstUse | PicturesAhead,
};

// The part that must come before the application object exists.
void prepareProcess(unsigned measures = AllMeasures);
// Once the application object exists: the measures, the fonts and Qt's own texts in Dutch, every window
// registered, and the frame shown with the welcome window.
void start(unsigned measures = AllMeasures);

// The program: start-up, the event loop, and the windows torn down when it ends. Returns the exit code.
int run(int& argc, char** argv);

// Gives the application a style that makes the standard icons of buttons the program never shows only when
// they are first looked at, and so loads no image plugin for them (part of IconsOnFirstUse).
void useStandardIconsWithoutPlugins();

} // namespace app
