#pragma once

namespace app {

// Registers the factory of every window of the program, in one list.
void registerWindows();

} // namespace app
