#include "exchange/frmhakselaarHTE.h"

#include "common/random.h"
#include "forms/registry.h"

namespace exchange {

frmhakselaarHTE::frmhakselaarHTE()
    : Hakselaarbord("frmhakselaarHTE", "TE aftrekken van honderdtal met wissel van H en van T", 7935)
{
    setFirstFocus(txtuitkomst); // first in the tab order
    cmdstart.onClick([this] { cmdstart_Click(); });
    imghakselaar.onDragOver([this](forms::Control&, double, double, forms::DragState) { imghakselaar_DragOver(); });
    cmdmin.onClick([this] { cmdmin_Click(); });
    imghakselaar2.onDragOver([this](forms::Control&, double, double, forms::DragState) { imghakselaar2_DragOver(); });
    cmdminE.onClick([this] { cmdminE_Click(); });
    cmdcontrole.onClick([this] { cmdcontrole_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
}

void frmhakselaarHTE::cmdstart_Click()
{
    wisoefening();
    toonPijl(true);
    common::Randomize();
    honderdtal = int16_t(common::Int(common::Rnd() * 9) + 1);
    getal1 = int16_t(100 * honderdtal);
    tiental = int16_t(common::Int(common::Rnd() * 9) + 1);
    tientallen = int16_t(10 * tiental);
    eenheden = int16_t(common::Int(common::Rnd() * 9) + 1);
    getal2 = int16_t(tientallen + eenheden);
    toonHonderden(honderdtal);
    lblgetal1.setCaption(QString::number(getal1));
    lblgetal2.setCaption(QString::number(getal2));
    uitkomst = int16_t(getal1 - getal2);
    cmdstart.hide();
    cmdstop.hide();
}

void frmhakselaarHTE::imghakselaar_DragOver()
{
    wisselHonderd(cmdmin, " - " + QString::number(tientallen));
}

void frmhakselaarHTE::cmdmin_Click()
{
    for (int i = 0; i <= tiental; ++i)
        cmd10(i).hide();
    txtuitkomst.setText("?");
    cmdmin.hide();
    lblgetal2b.setCaption(QString::number(getal1 - tientallen));
    lblgetal2c.setCaption(QString::number(eenheden));
    toonTweedePijl(true);
    // The ten goes onto a chopper of its own, which exchanges it for ones.
    imghakselaar.hide();
    imghakselaar2.show();
}

void frmhakselaarHTE::imghakselaar2_DragOver()
{
    cmd100(1).hide();
    toonTweedePijl(false);
    wisselTiental(cmd10(10), cmdminE, "-" + QString::number(eenheden));
}

void frmhakselaarHTE::cmdminE_Click()
{
    streepEenhedenDoor(eenheden, cmdminE);
}

void frmhakselaarHTE::cmdcontrole_Click()
{
    controleerGetal(uitkomst, aftreksom(getal1, getal2, uitkomst));
}

void frmhakselaarHTE::toonTweedePijl(bool zichtbaar)
{
    for (forms::Line* l : {&lijnpijlT, &lijnpijlT2, &lijnpijlT3})
        l->setVisible(zichtbaar);
}

void frmhakselaarHTE::cmdstop_Click()
{
    wisoefening();
    forms::show("frmkiesbasis");
    Hide();
    cmdcontrole.hide();
}

} // namespace exchange
