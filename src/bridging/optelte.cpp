/*
 * Runs the addition steps for tens and ones past a hundred on the block board. rekenUit splits the
 * second number into the part that fills the hundred, the remaining tens, the part that fills the
 * ten and the remaining ones. Each click or drop then moves one part and writes its step, using
 * getal1Terug for the first number.
 */
#include "bridging/optelte.h"

#include <cmath>

namespace bridging {

using forms::CRLF;

OptelTE::OptelTE(const QString& name, const Opzet& opzet)
    : Blokbord(name, "Brug bij tientallen en eenheden : optellen", opzet)
{
}

void OptelTE::rekenUit()
{
    getal1 = std::int16_t(100 * H + 10 * T1 + E1);
    getal2 = std::int16_t(10 * T2 + E2);
    bijTien = std::int16_t(100 - 10 * T1);
    // Example: 276 + 58 gives bijTien = 30, restT = 2, bijEen = 4, restE = 4 and uitkomst = 334.
    // bijTien is counted in units, so it is divided by 10 before it is subtracted from T2.
    restT = std::int16_t(std::lround(T2 - bijTien / 10.0));
    bijEen = std::int16_t(10 - E1);
    restE = std::int16_t(E2 - bijEen);
    uitkomst = std::int16_t(100 * H + 10 * T1 + 10 * T2 + E1 + E2);
    toon(img100H, 1, H);
    toon(img10T, 1, T1);
    toon(imgbijT, 1, T2);
    toon(img1E, 1, E1);
    toon(imgbijE, 1, E2);
}

int OptelTE::naTientallen() const
{
    return getal1Terug() + bijTien + 10 * restT;
}

void OptelTE::cmdbijTien_Click()
{
    vulAanTotHonderd("klik op dit H " + CRLF + " het is een nieuw H ");
}

void OptelTE::nieuwHonderd()
{
    const int bereikt = getal1Terug() + bijTien;
    img100H(0).hide();
    // The new hundred appears in the place after the H hundreds already shown; in the example, 276
    // + 30 reaches 306.
    img100H(H + 1).show();
    verberg(img10T, 0, 10);
    toonPijl(false);
    lblHerbij->setCaption(stap(getal1, bijTien, bereikt));
    lblgetal2b->setCaption(QString::number(bereikt));
    wisselMarker(*lbl100tje, *lbl10tje);
    // Both columns stay disabled until they are needed again: cmdbijEen_Click re-enables T, and
    // wisVenster re-enables both.
    lblH->setEnabled(false);
    lblT->setEnabled(false);
    lblT->show();
    biedAan(*cmdrestT, 10 * restT);
}

void OptelTE::cmdrestT_Click()
{
    const int voor = getal1Terug() + bijTien;
    verberg(imgbijT, 0, 10);
    toon(img10T, 1, restT);
    lblbijT->hide();
    cmdrestT->hide();
    lblgetal2b->setCaption(QString::number(naTientallen()));
    biedAan(*cmdbijEen, bijEen);
    lbltotaal->setCaption(stap(voor, 10 * restT, naTientallen()));
    wisselMarker(*lbl10tje, *lbl1tje);
    leegOuderAntwoord();
}

void OptelTE::cmdbijEen_Click()
{
    img10T(0).show();
    verberg(img1E, 1, 10);
    verberg(imgbijE, 1, 10);
    toon(imgbijE, 1, restE);
    cmdbijEen->hide();
    toonPijlE(true);
    cmdrestEen->setCaption(stapCaption(restE));
    lblEbij->setCaption(stap(E1, bijEen, 10) + " ");
    lblEtot->setCaption(stap(naTientallen(), bijEen, naTientallen() + bijEen));
    wisselMarker(*lbl1tje, *lbl10tje);
    lblT->setEnabled(true);
    zetUitleg("klik op dit T " + CRLF + " het is een nieuw T ");
}

void OptelTE::nieuwTien()
{
    img10T(0).hide();
    // Index 10 holds the completed ten; in the example the sum row now shows 330.
    img10T(10).show();
    toonPijlE(false);
    lblgetal2b->setCaption(QString::number(naTientallen() + bijEen));
    wisselMarker(*lbl10tje, *lbl1tje);
    lblT->setEnabled(false);
    biedAan(*cmdrestEen, restE);
}

void OptelTE::cmdrestEen_Click()
{
    verberg(imgbijE, 0, 10);
    toon(img1E, 1, restE);
    Shape5->hide();
    lblgetal2c->setCaption(QString::number(restE));
    cmdrestEen->hide();
    openAntwoord(*lbl1tje);
}

void OptelTE::naOordeel()
{
    lblsom->setCaption(stap(naTientallen() + bijEen, restE, uitkomst));
}

void OptelTE::wisVenster()
{
    lblH->setEnabled(true);
    lblT->setEnabled(true);
}

} // namespace bridging
