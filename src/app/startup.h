#pragma once

namespace app {

// What the program does to reach its first window sooner, in one place. Each measure can be left out, so
// that the start-up benchmark can show what it earns; the program always takes all of them. What each saved
// in the benchmark (Release, Xvfb, six runs; single runs scatter by a few per cent):
enum Measure : unsigned {
    // Qt's own event loop rather than GLib's: about 4 % of opening every window once (0-8 %).
    QtEventLoop = 1u << 0,
    // Standard icons the program never shows made only when looked at, so that no image plugin is loaded
    // before the first paint: about 4 % of start-up (2-10 %).
    IconsOnFirstUse = 1u << 1,
    // A window's pictures rendered on workers before its first paint: 6-12 % of start-up, 10-13 % of
    // opening every window once.
    PicturesAhead = 1u << 2,
    AllMeasures = QtEventLoop | IconsOnFirstUse | PicturesAhead,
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
