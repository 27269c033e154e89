#include "bridging/aftrekte.h"

namespace bridging {

using forms::CRLF;

AftrekTE::AftrekTE(const QString& name, const Opzet& opzet)
    : Blokbord(name, "Brug bij tientallen en eenheden : aftrekken", opzet)
{
}

void AftrekTE::rekenUit()
{
    getal1 = std::int16_t(100 * H + 10 * T1 + E1);
    getal2 = std::int16_t(10 * T2 + E2);
    bijTien = std::int16_t(10 * T1);
    restT = std::int16_t(T2 - T1);
    bijEen = E1;
    restE = std::int16_t(E2 - E1);
    uitkomst = std::int16_t(getal1 - getal2);
    toon(img100H, 1, H);
    toon(img10T, 1, T1);
    toon(img1E, 1, E1);
}

int AftrekTE::naTientallen() const
{
    return getal1Terug() - bijTien - 10 * restT;
}

void AftrekTE::cmdbijTien_Click()
{
    verberg(img10T, 0, 10);
    verberg(imgbijT, 0, 10);
    verberg(img100H, 0, 10);
    // The last hundred becomes the loose one, at the edge of the H area next to the tens.
    toon(img100H, 0, H - 1);
    toon(imgbijT, 1, T1);
    cmdbijTien->hide();
    toonPijl(true);
    lblgetal2b->setCaption(QString::number(100 * H + E1));
    lblgetal2c->setCaption(QString::number(getal2 - bijTien));
    lblHbij->setCaption(stap(bijTien, bijTien, 0));
    lblHerbij->setCaption(stap(getal1, bijTien, getal1 - bijTien));
    wisselMarker(*lbl10tje, *lbl100tje);
    zetUitleg("klik op dit H " + CRLF + " wisselen in T ");
}

void AftrekTE::wisselHonderd()
{
    img100H(0).hide();
    lblH->setEnabled(false);
    toon(img10T, 1, 10);
    toonPijl(false);
    wisselMarker(*lbl100tje, *lbl10tje);
    biedAan(*cmdrestT, 10 * restT);
}

void AftrekTE::cmdrestT_Click()
{
    const int voor = getal1Terug() - bijTien;
    verberg(imgbijT, 0, 10);
    toon(imgbijT, 1, T1 + restT);
    verberg(img10T, 1, 10);
    // The newer window puts the loose ten on top of the tens that stay; the older one kept it from its exchange.
    toon(img10T, opzet.ouder ? 1 : 0, 9 - restT);
    cmdrestT->hide();
    lblgetal2b->setCaption(QString::number(getal1 - bijTien - 10 * restT));
    lblgetal2c->setCaption(QString::number(getal2 - bijTien - 10 * restT));
    lbltotaal->setCaption(stap(voor, 10 * restT, naTientallen()));
    wisselMarker(*lbl10tje, *lbl1tje);
    biedAan(*cmdbijEen, bijEen);
    leegOuderAntwoord();
}

void AftrekTE::cmdbijEen_Click()
{
    img10T(0).show();
    lblshape2->setEnabled(true);
    verberg(img1E, 1, 10);
    verberg(imgbijE, 1, 10);
    toon(imgbijE, 1, E1);
    cmdbijEen->hide();
    toonPijlE(true);
    cmdrestEen->setCaption(stapCaption(restE));
    lblEbij->setCaption(stap(E1, bijEen, 0) + " ");
    lblEtot->setCaption(stap(naTientallen(), bijEen, naTientallen() - bijEen));
    lblgetal2b->setCaption(QString::number(naTientallen() - bijEen));
    lblgetal2c->setCaption(QString::number(restE));
    wisselMarker(*lbl1tje, *lbl10tje);
    zetUitleg("klik op dit T " + CRLF + " wisselen in E ");
}

void AftrekTE::wisselTien()
{
    img10T(0).hide();
    toon(img1E, 1, 10);
    verberg(img10T, 1, 10);
    toon(img10T, 1, 9 - restT);
    toonPijlE(false);
    // The rest step keeps the caption it was given last: an exchange out of turn does not know it yet.
    cmdrestEen->show();
    zetUitleg(klikOp(*cmdrestEen));
    cmdrestT->hide();
    wisselMarker(*lbl10tje, *lbl1tje);
    lblshape2->setEnabled(false);
}

void AftrekTE::cmdrestEen_Click()
{
    verberg(imgbijE, 0, 10);
    toon(imgbijE, 1, E2);
    verberg(img1E, 1, 10);
    toon(img1E, 1, 10 - restE);
    lblgetal2c->setCaption(QString::number(restE));
    cmdrestEen->hide();
    openAntwoord(*lbl1tje);
}

void AftrekTE::naOordeel()
{
    lblsom->setCaption(stap(naTientallen() - bijEen, restE, uitkomst));
    // The ones taken away make room for the verdict panel.
    verberg(imgbijE, 0, 10);
}

void AftrekTE::wisVenster()
{
    lblH->setEnabled(true);
    lblT->setEnabled(true);
    lblshape2->setEnabled(true);
}

} // namespace bridging
