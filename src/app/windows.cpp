#include "app/windows.h"

#include "fields/frmduizendveld.h"
#include "fields/frmduizendveldmin.h"
#include "fields/frmduizendveldplus.h"
#include "fields/frmhonderdveldmin.h"
#include "fields/frmhonderdveldplus.h"
#include "fields/frmhonderdveldtel.h"
#include "forms/mdiframe.h"
#include "forms/registry.h"

#include <memory>

namespace app {

void registerWindows()
{
    auto& windows = forms::Registry::instance();
    windows.setFrame([] { return std::make_unique<forms::MdiFrame>("MDIForm2", " Alle kinderen moeten alle kansen krijgen."); });
    windows.add("frmduizendveldmin", [] { return std::make_unique<fields::frmduizendveldmin>(); });
    windows.add("frmduizendveldplus", [] { return std::make_unique<fields::frmduizendveldplus>(); });
    windows.add("frmduizendveld", [] { return std::make_unique<fields::frmduizendveld>(); });
    windows.add("frmhonderdveldmin", [] { return std::make_unique<fields::frmhonderdveldmin>(); });
    windows.add("frmhonderdveldplus", [] { return std::make_unique<fields::frmhonderdveldplus>(); });
    windows.add("frmhonderdveldtel", [] { return std::make_unique<fields::frmhonderdveldtel>(); });
}

} // namespace app
