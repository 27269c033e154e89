#include "exchange/frmhakselaarHTE.h"

namespace exchange {

frmhakselaarHTE::frmhakselaarHTE()
    : Hakselaarbord("frmhakselaarHTE", "TE aftrekken van honderdtal met wissel van H en van T", 7935,
                    Aftrekker::TientallenEnEenheden)
{
    setFirstFocus(txtuitkomst); // first in the tab order
    cmdstart.onClick([this] { cmdstart_Click(); });
    imghakselaar.onDragOver([this](forms::Control&, double, double, forms::DragState) { imghakselaar_DragOver(); });
    cmdmin.onClick([this] {
        cmdmin_Click();
        toonTweedeWissel();
    });
    imghakselaar2.onDragOver([this](forms::Control&, double, double, forms::DragState) { imghakselaar2_DragOver(); });
    cmdminE.onClick([this] { cmdminE_Click(); });
    cmdcontrole.onClick([this] { cmdcontrole_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
}

// After the tens step the bar shows what is left to take away, and the ten goes onto a chopper of its
// own, which exchanges it for ones.
void frmhakselaarHTE::toonTweedeWissel()
{
    lblgetal2b.setCaption(QString::number(getal1 - tientallen));
    lblgetal2c.setCaption(QString::number(eenheden));
    toonTweedePijl(true);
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

void frmhakselaarHTE::toonTweedePijl(bool zichtbaar)
{
    for (forms::Line* l : {&lijnpijlT, &lijnpijlT2, &lijnpijlT3})
        l->setVisible(zichtbaar);
}

} // namespace exchange
