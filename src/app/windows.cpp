#include "app/windows.h"

#include "bridging/frmTaf.h"
#include "bridging/frmTaf2.h"
#include "bridging/frmTbij2.h"
#include "forms/mdiframe.h"
#include "forms/registry.h"

#include <memory>

namespace app {

void registerWindows()
{
    auto& windows = forms::Registry::instance();
    windows.setFrame([] { return std::make_unique<forms::MdiFrame>("MDIForm2", " Alle kinderen moeten alle kansen krijgen."); });
    windows.add("frmTbij2", [] { return std::make_unique<bridging::frmTbij2>(); });
    windows.add("frmTaf2", [] { return std::make_unique<bridging::frmTaf2>(); });
    windows.add("frmTaf", [] { return std::make_unique<bridging::frmTaf>(); });
}

} // namespace app
