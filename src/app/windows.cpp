/*
 * Fills the program's window registry with one factory per window: the frame through setFrame, and
 * every other window through add under a string key. Each factory is a lambda that captures
 * nothing and builds a fresh instance with std::make_unique, so calling registerWindows constructs
 * no window at all. A window is only built when something asks the registry for it by name. The
 * keys here are the names other code uses to open a window, as the board's stop button does with
 * "frmkiesbasis". So a window can be opened by name only if its key is in this list.
 */
#include "app/windows.h"

#include "bridging/frmTEaf.h"
#include "bridging/frmTEaf2.h"
#include "bridging/frmTEbij.h"
#include "bridging/frmTEbij2.h"
#include "bridging/frmTaf.h"
#include "bridging/frmTaf2.h"
#include "bridging/frmTbij2.h"
#include "bridging/frmbrugdraad2.h"
#include "bridging/frmbrugdraad2b.h"
#include "bridging/frmbrugdraad2min.h"
#include "bridging/frmbrugdraad2minb.h"
#include "bridging/frmbrugdraadmin.h"
#include "bridging/frmoptel.h"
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
#include "muldiv/frmcijferdeel.h"
#include "muldiv/frmcijferdelen.h"
#include "muldiv/frmcijferdelen2.h"
#include "muldiv/frmdeelTE.h"
#include "muldiv/frmdelen.h"
#include "muldiv/frmdelen4.h"
#include "muldiv/frmdelenTE.h"
#include "muldiv/frmmaalTE.h"
#include "sequences/frm100veldtiental.h"
#include "sequences/frmautoteller2.h"
#include "sequences/frmgetalreeks.h"
#include "sequences/frmgetalrij.h"
#include "sequences/frmgetalvorm.h"
#include "sequences/frmgetalvorm2.h"
#include "shell/MDIForm2.h"
#include "shell/frminfo.h"
#include "shell/frmkiesbasis.h"
#include "shell/frmmecenaat1.h"

#include <QApplication>
#include <memory>

namespace app {

// Every factory returns a std::unique_ptr, so each window it builds is owned by whoever takes that
// pointer, not by the registry or by this function.
void registerWindows()
{
    // All the registrations below go through this one reference, so the frame and every named
    // window land in the same registry that later lookups read.
    auto& windows = forms::Registry::instance();

    // The program's frame, welcome, chooser and closing windows.
    windows.setFrame([] { return std::make_unique<shell::MDIForm2>(); });
    // Each key is spelled exactly like the class it builds. Code that opens a window by name must
    // use this exact spelling, including case, as "frmTEbij2" and "frmhakselaarHTE" show further
    // down.
    windows.add("frmmecenaat1", [] { return std::make_unique<shell::frmmecenaat1>(); });
    windows.add("frmkiesbasis", [] { return std::make_unique<shell::frmkiesbasis>(); });
    windows.add("frminfo", [] { return std::make_unique<shell::frminfo>(); });

    // The hundred and thousand fields.
    windows.add("frmduizendveldmin", [] { return std::make_unique<fields::frmduizendveldmin>(); });
    // Every variant is its own class with its own key and its own factory; no factory serves two
    // names, so adding a window means adding one line with a new key.
    windows.add("frmduizendveldplus", [] { return std::make_unique<fields::frmduizendveldplus>(); });
    windows.add("frmduizendveld", [] { return std::make_unique<fields::frmduizendveld>(); });
    windows.add("frmhonderdveldmin", [] { return std::make_unique<fields::frmhonderdveldmin>(); });
    windows.add("frmhonderdveldplus", [] { return std::make_unique<fields::frmhonderdveldplus>(); });
    windows.add("frmhonderdveldtel", [] { return std::make_unique<fields::frmhonderdveldtel>(); });

    // Reading and building three-digit numbers, and the odometer.
    windows.add("frmgetalvorm", [] { return std::make_unique<sequences::frmgetalvorm>(); });
    windows.add("frmgetalvorm2", [] { return std::make_unique<sequences::frmgetalvorm2>(); });
    windows.add("frmautoteller2", [] { return std::make_unique<sequences::frmautoteller2>(); });

    // Number sequences, number rows, and the previous and next ten.
    windows.add("frmgetalreeks", [] { return std::make_unique<sequences::frmgetalreeks>(); });
    windows.add("frmgetalrij", [] { return std::make_unique<sequences::frmgetalrij>(); });
    windows.add("frm100veldtiental", [] { return std::make_unique<sequences::frm100veldtiental>(); });

    // Crossing a ten on the bead string, and the unfinished addition sketch.
    windows.add("frmbrugdraad2", [] { return std::make_unique<bridging::frmbrugdraad2>(); });
    // The bead-string windows are bridging classes like the block windows below. Registering them
    // costs only the lambda, since none of their controls are made until the window is opened.
    windows.add("frmbrugdraad2min", [] { return std::make_unique<bridging::frmbrugdraad2min>(); });
    windows.add("frmbrugdraad2b", [] { return std::make_unique<bridging::frmbrugdraad2b>(); });
    windows.add("frmbrugdraad2minb", [] { return std::make_unique<bridging::frmbrugdraad2minb>(); });
    windows.add("frmbrugdraadmin", [] { return std::make_unique<bridging::frmbrugdraadmin>(); });
    windows.add("frmoptel", [] { return std::make_unique<bridging::frmoptel>(); });

    // Bridging a ten with base-ten blocks.
    windows.add("frmTbij2", [] { return std::make_unique<bridging::frmTbij2>(); });
    windows.add("frmTaf2", [] { return std::make_unique<bridging::frmTaf2>(); });
    windows.add("frmTaf", [] { return std::make_unique<bridging::frmTaf>(); });

    // Bridging tens and ones with base-ten blocks, adding and subtracting.
    windows.add("frmTEbij2", [] { return std::make_unique<bridging::frmTEbij2>(); });
    windows.add("frmTEbij", [] { return std::make_unique<bridging::frmTEbij>(); });
    windows.add("frmTEaf2", [] { return std::make_unique<bridging::frmTEaf2>(); });
    windows.add("frmTEaf", [] { return std::make_unique<bridging::frmTEaf>(); });

    // Exchanging with the chopper, and the grids.
    windows.add("frmhakselaarH", [] { return std::make_unique<exchange::frmhakselaarH>(); });
    windows.add("frmhakselaarHTE", [] { return std::make_unique<exchange::frmhakselaarHTE>(); });
    windows.add("frmhakselaarTE", [] { return std::make_unique<exchange::frmhakselaarTE>(); });
    windows.add("frmroosterH", [] { return std::make_unique<exchange::frmroosterH>(); });
    windows.add("frmroosterHE", [] { return std::make_unique<exchange::frmroosterHE>(); });
    windows.add("frmroosterHT", [] { return std::make_unique<exchange::frmroosterHT>(); });

    // Multiplying and dividing: splitting, worked examples, dealing blocks, division facts, column division.
    windows.add("frmmaalTE", [] { return std::make_unique<muldiv::frmmaalTE>(); });
    // The order of the lines has no effect on what each factory builds; it only groups the windows
    // by subject for whoever reads the list.
    windows.add("frmdeelTE", [] { return std::make_unique<muldiv::frmdeelTE>(); });
    windows.add("frmcijferdeel", [] { return std::make_unique<muldiv::frmcijferdeel>(); });
    windows.add("frmdelen4", [] { return std::make_unique<muldiv::frmdelen4>(); });
    windows.add("frmcijferdelen", [] { return std::make_unique<muldiv::frmcijferdelen>(); });
    windows.add("frmcijferdelen2", [] { return std::make_unique<muldiv::frmcijferdelen2>(); });
    windows.add("frmdelenTE", [] { return std::make_unique<muldiv::frmdelenTE>(); });

    // Division into groups on the product field (no window opens it).
    windows.add("frmdelen", [] { return std::make_unique<muldiv::frmdelen>(); });

    // Ordering days and months, and day arithmetic.
    windows.add("frmsleepdag", [] { return std::make_unique<calendar::frmsleepdag>(); });
    // The calendar windows close the list; a window missing from this function cannot be opened by
    // name anywhere in the program.
    windows.add("frmsleepmaand", [] { return std::make_unique<calendar::frmsleepmaand>(); });
    windows.add("frmtijdsdag", [] { return std::make_unique<calendar::frmtijdsdag>(); });
}

} // namespace app
