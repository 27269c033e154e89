#include "app/windows.h"

#include "bridging/frmTaf.h"
#include "bridging/frmTaf2.h"
#include "bridging/frmTbij2.h"
#include "calendar/frmsleepdag.h"
#include "calendar/frmsleepmaand.h"
#include "calendar/frmtijdsdag.h"
#include "exchange/frmhakselaarH.h"
#include "exchange/frmhakselaarHTE.h"
#include "exchange/frmhakselaarTE.h"
#include "exchange/frmroosterH.h"
#include "exchange/frmroosterHE.h"
#include "exchange/frmroosterHT.h"
#include "fields/frmduizendveld.h"
#include "fields/frmduizendveldmin.h"
#include "fields/frmduizendveldplus.h"
#include "fields/frmhonderdveldmin.h"
#include "fields/frmhonderdveldplus.h"
#include "fields/frmhonderdveldtel.h"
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

    // The program's frame, welcome, chooser and closing windows.
    windows.setFrame([] { return std::make_unique<shell::MDIForm2>(); });
    windows.add("frmmecenaat1", [] { return std::make_unique<shell::frmmecenaat1>(); });
    windows.add("frmkiesbasis", [] { return std::make_unique<shell::frmkiesbasis>(); });
    windows.add("frminfo", [] { return std::make_unique<shell::frminfo>(); });

    // The hundred and thousand fields.
    windows.add("frmduizendveldmin", [] { return std::make_unique<fields::frmduizendveldmin>(); });
    windows.add("frmduizendveldplus", [] { return std::make_unique<fields::frmduizendveldplus>(); });
    windows.add("frmduizendveld", [] { return std::make_unique<fields::frmduizendveld>(); });
    windows.add("frmhonderdveldmin", [] { return std::make_unique<fields::frmhonderdveldmin>(); });
    windows.add("frmhonderdveldplus", [] { return std::make_unique<fields::frmhonderdveldplus>(); });
    windows.add("frmhonderdveldtel", [] { return std::make_unique<fields::frmhonderdveldtel>(); });

    // Bridging a ten with base-ten blocks.
    windows.add("frmTbij2", [] { return std::make_unique<bridging::frmTbij2>(); });
    windows.add("frmTaf2", [] { return std::make_unique<bridging::frmTaf2>(); });
    windows.add("frmTaf", [] { return std::make_unique<bridging::frmTaf>(); });

    // Exchanging with the chopper, and the grids.
    windows.add("frmhakselaarH", [] { return std::make_unique<exchange::frmhakselaarH>(); });
    windows.add("frmhakselaarHTE", [] { return std::make_unique<exchange::frmhakselaarHTE>(); });
    windows.add("frmhakselaarTE", [] { return std::make_unique<exchange::frmhakselaarTE>(); });
    windows.add("frmroosterH", [] { return std::make_unique<exchange::frmroosterH>(); });
    windows.add("frmroosterHE", [] { return std::make_unique<exchange::frmroosterHE>(); });
    windows.add("frmroosterHT", [] { return std::make_unique<exchange::frmroosterHT>(); });

    // Ordering days and months, and day arithmetic.
    windows.add("frmsleepdag", [] { return std::make_unique<calendar::frmsleepdag>(); });
    windows.add("frmsleepmaand", [] { return std::make_unique<calendar::frmsleepmaand>(); });
    windows.add("frmtijdsdag", [] { return std::make_unique<calendar::frmtijdsdag>(); });
}

} // namespace app
