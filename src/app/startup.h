#pragma once

namespace app {

// What the program does to reach its first window sooner, in one place. Each measure can be left out, so
// that the start-up benchmark can show what it earns; the program always takes all of them. What each saved
// in the benchmark (Release, Xvfb, up to nine runs; single runs scatter by a few per cent):
enum Measure : unsigned {
    // Qt's own event loop rather than GLib's: about 2 % of start-up, about 5 % of opening every window once
    // (0-10 %).
    QtEventLoop = 1u << 0,
    // Standard icons the program never shows made only when looked at, so that no image plugin is loaded
    // before the first paint: about 4 % of start-up (0-10 %; 4.6 % over 61 rounds).
    IconsOnFirstUse = 1u << 1,
    // A window's pictures rendered on workers before its first paint: 4-14 % of start-up, 7-17 % of
    // opening every window once.
    PicturesAhead = 1u << 2,
    // The desktop's session bus looked for on a worker, or, without one, looked for before any worker is
    // busy and the menu bar told not to wait for it: 0-6.5 % of start-up in the rounds that leave it out,
    // and five whole runs without it started at 1.30-1.33 x the bare window, against 1.23-1.26 x with it.
    SessionBusAhead = 1u << 3,
    AllMeasures = QtEventLoop | IconsOnFirstUse | PicturesAhead | SessionBusAhead,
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
