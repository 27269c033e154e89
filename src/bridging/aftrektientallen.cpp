#include "bridging/aftrektientallen.h"

#include <cmath>

namespace bridging {

using forms::CRLF;

AftrekTientallen::AftrekTientallen(const QString& name, const Opzet& opzet)
    : Blokbord(name, "Brug bij tientallen : aftrekken", opzet)
{
}

void AftrekTientallen::rekenUit()
{
    getal1 = std::int16_t(100 * H + 10 * T1);
    getal2 = std::int16_t(10 * T2);
    bijTien = std::int16_t(10 * T1);
    restT = std::int16_t(std::lround(T2 - bijTien / 10.0));
    uitkomst = std::int16_t(getal1 - getal2);
    toon(img100H, 1, H);
    toon(img10T, 1, T1);
}

void AftrekTientallen::cmdbijTien_Click()
{
    verberg(img100H, 1, 10);
    toon(img100H, 1, H - 1);
    img100H(0).show();
    lblT->show();
    verberg(img10T, 0, 10);
    verberg(imgbijT, 0, 10);
    toon(imgbijT, 1, T1);
    cmdbijTien->hide();
    toonPijl(true);
    lblgetal2b->setCaption(QString::number(100 * H));
    lblHbij->setCaption(stap(10 * T1, bijTien, 0));
    wisselMarker(*lbl10tje, *lbl100tje);
    zetUitleg("klik op dit H " + CRLF + " wissel in T ");
}

void AftrekTientallen::biedRestAan()
{
    toonPijl(false);
    lblHerbij->setCaption(stap(getal1, bijTien, getal1Terug() - bijTien));
    wisselMarker(*lbl100tje, *lbl10tje);
    biedAan(*cmdrestT, 10 * restT);
}

void AftrekTientallen::wissel()
{
    lblH->setEnabled(false);
    img100H(0).hide();
    biedRestAan();
    toon(img10T, 1, 10);
}

// Passing over the H area offers the rest step; the hundred itself is exchanged in the T area.
void AftrekTientallen::lblH_DragOver()
{
    img100H(0).show();
    biedRestAan();
}

void AftrekTientallen::lblT_DragOver()
{
    verberg(img100H, 0, 10);
    toon(img100H, 1, H - 1);
    toon(img10T, 1, 10);
    lblH->setEnabled(false);
    lblT->setEnabled(false);
    // A quick drag can reach the T area without passing over the H area, and once an exchange has
    // disabled the H area every later drag does. The loose hundred is gone then; with start and stop
    // hidden the child would have nothing left to click, so the rest step is offered here.
    if (!wachtEenKnop())
        biedRestAan();
}

bool AftrekTientallen::wachtEenKnop() const
{
    return cmdbijTien->visible() || cmdrestT->visible() || cmdcontrole->visible() || cmdstart->visible();
}

void AftrekTientallen::cmdrestT_Click()
{
    verberg(imgbijT, 0, 10);
    toon(imgbijT, 1, T2);
    verberg(img10T, 1, 10);
    toon(img10T, 1, 10 - restT);
    lblgetal2c->setCaption(QString::number(10 * restT));
    cmdrestT->hide();
    openAntwoord(*lbl10tje);
}

void AftrekTientallen::naOordeel()
{
    lbltotaal->setCaption(stap(getal1Terug() - bijTien, 10 * restT, uitkomst));
}

} // namespace bridging
