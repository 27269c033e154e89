/*
 * Connects the hundred-exchange window's controls to the shared Hakselaarbord handlers. The answer
 * box's own change handler shows the check button as soon as anything is typed.
 */
#include "exchange/frmhakselaarH.h"

namespace exchange {

frmhakselaarH::frmhakselaarH() : Hakselaarbord("frmhakselaarH", "honderdtal wisselen", 7935, Aftrekker::Tientallen)
{
    setFirstFocus(txtuitkomst); // first in the tab order
    cmdstart.onClick([this] { cmdstart_Click(); });
    imghakselaar.onDragOver([this](forms::Control&, double, double, forms::DragState) { imghakselaar_DragOver(); });
    cmdmin.onClick([this] { cmdmin_Click(); });
    txtuitkomst.onChange([this] { txtuitkomst_Change(); });
    cmdcontrole.onClick([this] { cmdcontrole_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
}

void frmhakselaarH::txtuitkomst_Change()
{
    cmdcontrole.show();
}

} // namespace exchange
