#include "app/windows.h"

#include "forms/mdiframe.h"
#include "forms/registry.h"

#include <memory>

namespace app {

void registerWindows()
{
    auto& windows = forms::Registry::instance();
    windows.setFrame([] { return std::make_unique<forms::MdiFrame>("MDIForm2", " Alle kinderen moeten alle kansen krijgen."); });
}

} // namespace app
