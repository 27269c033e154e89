/*
 * Runs the welcome window: it centres itself and shows its frame, and its button hands over to the
 * chooser.
 */
#include "shell/frmmecenaat1.h"

#include "forms/registry.h"

namespace shell {

frmmecenaat1::frmmecenaat1()
    : Form("frmmecenaat1", QString(), 11160, 6720, 0x6D6570, forms::Border::FixedDialog, forms::Placement::FrameChild)
{
    cmdkombinnen.onClick([this] { cmdkombinnen_Click(); });
}

void frmmecenaat1::Form_Load()
{
    centreer();
    Frame1.show();
}

void frmmecenaat1::Form_Activate()
{
    // Repeated here so the window is centred again each time it becomes active, not only on its
    // first load.
    centreer();
    Frame1.show();
}

void frmmecenaat1::cmdkombinnen_Click()
{
    Hide();
    forms::show("frmkiesbasis");
    forms::setFrameVisible(false);
}

} // namespace shell
