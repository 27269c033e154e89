#include "bridging/frmTEaf.h"

#include "common/random.h"

namespace bridging {

using common::Int;
using common::Rnd;

frmTEaf::frmTEaf()
    : AftrekTE("frmTEaf", {.aftrekken = true, .eenheden = true, .ouder = true, .smal = true, .stapknopLeft = 2880})
{
}

void frmTEaf::trekGetallen()
{
    H = std::int16_t(Int(Rnd() * 8) + 1);
    T1 = std::int16_t(Int(Rnd() * 8) + 1);
    T2 = std::int16_t(Int(Rnd() * 8) + 1);
    E1 = std::int16_t(Int(Rnd() * 8) + 1);
    E2 = std::int16_t(Int(Rnd() * 8) + 1);
    if (T1 >= T2) {
        T1 = 5;
        T2 = 8;
    }
    if (E1 >= E2) {
        E1 = 3;
        E2 = 6;
    }
    Shape2->hide();
    rekenUit();
}

// The exchanged hundred leaves its top ten loose, ready for the ten's exchange; no area takes a
// drag until the ones step opens the E area.
void frmTEaf::lblT_DragOver()
{
    wisselHonderd();
    img10T(0).show();
    img10T(10).hide();
    lblT->setEnabled(false);
    lblshape2->setEnabled(false);
}

// The red block under the E area marks the idle board.
void frmTEaf::wisVenster()
{
    AftrekTE::wisVenster();
    Shape2->show();
}

} // namespace bridging
