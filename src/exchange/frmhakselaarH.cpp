#include "exchange/frmhakselaarH.h"

#include "common/random.h"
#include "forms/registry.h"

namespace exchange {

frmhakselaarH::frmhakselaarH() : Hakselaarbord("frmhakselaarH", "honderdtal wisselen", 7935)
{
    setFirstFocus(txtuitkomst); // first in the tab order
    cmdstart.onClick([this] { cmdstart_Click(); });
    imghakselaar.onDragOver([this](forms::Control&, double, double, forms::DragState) { imghakselaar_DragOver(); });
    cmdmin.onClick([this] { cmdmin_Click(); });
    txtuitkomst.onChange([this] { txtuitkomst_Change(); });
    cmdcontrole.onClick([this] { cmdcontrole_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
}

void frmhakselaarH::cmdstart_Click()
{
    wisoefening();
    toonPijl(true);
    common::Randomize();
    honderdtal = int16_t(common::Int(common::Rnd() * 9) + 1);
    getal1 = int16_t(100 * honderdtal);
    tiental = int16_t(common::Int(common::Rnd() * 9) + 1);
    getal2 = int16_t(10 * tiental);
    uitkomst = int16_t(getal1 - getal2);
    toonHonderden(honderdtal);
    lblgetal1.setCaption(QString::number(getal1));
    lblgetal2.setCaption(QString::number(getal2));
    cmdstart.hide();
    cmdstop.hide();
}

// Runs while the hundred hovers over the chopper: the exchange needs no release, and once the
// hundred is gone nothing more happens.
void frmhakselaarH::imghakselaar_DragOver()
{
    wisselHonderd(cmdmin, " - " + QString::number(getal2));
}

// The step button outlives a verdict when the child checked before using it. Clicked then, it
// still takes the tens away, but leaves the judged answer alone: emptying it would bring the check
// button back and let a right answer be judged again as "0".
void frmhakselaarH::cmdmin_Click()
{
    for (int i = 0; i <= tiental; ++i)
        cmd10(i).hide();
    if (txtuitkomst.enabled()) {
        txtuitkomst.setText("");
        txtuitkomst.setFocus();
    }
    cmdmin.hide();
}

void frmhakselaarH::txtuitkomst_Change()
{
    cmdcontrole.show();
}

void frmhakselaarH::cmdcontrole_Click()
{
    controleerGetal(uitkomst, aftreksom(getal1, getal2, uitkomst));
}

void frmhakselaarH::cmdstop_Click()
{
    wisoefening();
    forms::show("frmkiesbasis");
    Hide();
    cmdcontrole.hide();
}

} // namespace exchange
