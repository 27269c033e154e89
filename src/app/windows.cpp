#include "app/windows.h"

#include "forms/registry.h"
#include "shell/MDIForm2.h"
#include "shell/frminfo.h"
#include "shell/frmkiesbasis.h"
#include "shell/frmmecenaat1.h"

#include <memory>

namespace app {

void registerWindows()
{
    auto& windows = forms::Registry::instance();
    windows.setFrame([] { return std::make_unique<shell::MDIForm2>(); });
    windows.add("frmmecenaat1", [] { return std::make_unique<shell::frmmecenaat1>(); });
    windows.add("frmkiesbasis", [] { return std::make_unique<shell::frmkiesbasis>(); });
    windows.add("frminfo", [] { return std::make_unique<shell::frminfo>(); });
}

} // namespace app
