/*
 * Works tens plus tens past a hundred: the bijTien step fills the hundred, nieuwHonderd brings the
 * new hundred into the H column and offers the rest, and the rest step opens the answer.
 */
#include "bridging/frmTbij2.h"

#include "common/random.h"

#include <cmath>

namespace bridging {

using common::Int;
using common::Rnd;
using forms::CRLF;

frmTbij2::frmTbij2() : Blokbord("frmTbij2", "Brug bij tientallen : optellen", {.stapknopLeft = 2400})
{
}

void frmTbij2::trekGetallen()
{
    H = 0;
    do {
        T1 = std::int16_t(Int(Rnd() * 9 + 1));
        T2 = std::int16_t(Int(Rnd() * 9 + 1));
    } while (T1 + T2 < 11);
    // With T1 = 7 and T2 = 6: getal1 is 70, getal2 is 60, bijTien is 30, restT is round(6 - 3.0) =
    // 3 and uitkomst is 130.
    getal1 = std::int16_t(100 * H + 10 * T1);
    getal2 = std::int16_t(10 * T2);
    bijTien = std::int16_t(100 - 10 * T1);
    restT = std::int16_t(std::lround(T2 - bijTien / 10.0));
    uitkomst = std::int16_t(getal1 + getal2);
    toon(img10T, 1, T1);
    toon(imgbijT, 1, T2);
}

void frmTbij2::cmdbijTien_Click()
{
    vulAanTotHonderd("klik op dit H" + CRLF + "het is een nieuw H ");
}

void frmTbij2::nieuwHonderd()
{
    const int bereikt = getal1Terug() + bijTien;
    img100H(0).hide();
    // With H at 0 this shows picture 1 of the H column, while the loose hundred at index 0 is
    // hidden.
    img100H(H + 1).show();
    lblgetal2b->setCaption(QString::number(bereikt));
    lblT->show();
    verberg(img10T, 0, 10);
    toonPijl(false);
    lblHerbij->setCaption(stap(getal1, bijTien, bereikt));
    wisselMarker(*lbl100tje, *lbl10tje);
    biedAan(*cmdrestT, 10 * restT);
}

void frmTbij2::cmdrestT_Click()
{
    verberg(imgbijT, 0, 10);
    toon(img10T, 1, restT);
    lblbijT->hide();
    lblgetal2c->setCaption(QString::number(10 * restT));
    cmdrestT->hide();
    openAntwoord(*lbl10tje);
}

void frmTbij2::naOordeel()
{
    // If the sum row shows 70, with the numbers above this reads "100 + 30 = 130".
    lbltotaal->setCaption(stap(getal1Terug() + bijTien, 10 * restT, uitkomst));
}

} // namespace bridging
