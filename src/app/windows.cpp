#include "app/windows.h"

#include "exchange/frmhakselaarH.h"
#include "exchange/frmhakselaarHTE.h"
#include "exchange/frmhakselaarTE.h"
#include "exchange/frmroosterH.h"
#include "exchange/frmroosterHE.h"
#include "exchange/frmroosterHT.h"
#include "forms/mdiframe.h"
#include "forms/registry.h"

#include <memory>

namespace app {

void registerWindows()
{
    auto& windows = forms::Registry::instance();
    windows.setFrame([] { return std::make_unique<forms::MdiFrame>("MDIForm2", " Alle kinderen moeten alle kansen krijgen."); });
    windows.add("frmhakselaarH", [] { return std::make_unique<exchange::frmhakselaarH>(); });
    windows.add("frmhakselaarHTE", [] { return std::make_unique<exchange::frmhakselaarHTE>(); });
    windows.add("frmhakselaarTE", [] { return std::make_unique<exchange::frmhakselaarTE>(); });
    windows.add("frmroosterH", [] { return std::make_unique<exchange::frmroosterH>(); });
    windows.add("frmroosterHE", [] { return std::make_unique<exchange::frmroosterHE>(); });
    windows.add("frmroosterHT", [] { return std::make_unique<exchange::frmroosterHT>(); });
}

} // namespace app
