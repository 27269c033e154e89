/*
 * Draws the digits of the one-hundred subtraction, and writes the hundred's exchange as a step in
 * the side panel.
 */
#include "bridging/frmTEaf2.h"

#include "common/random.h"

namespace bridging {

using common::Int;
using common::Rnd;

frmTEaf2::frmTEaf2() : AftrekTE("frmTEaf2", {.aftrekken = true, .eenheden = true, .stapknopLeft = 2520})
{
}

void frmTEaf2::trekGetallen()
{
    H = 1;
    do {
        // Int(Rnd() * 9 + 1) gives 1 to 9, and a pair is drawn again until the second digit is
        // larger, so 4 and 4 come again.
        T1 = std::int16_t(Int(Rnd() * 9 + 1));
        T2 = std::int16_t(Int(Rnd() * 9 + 1));
    } while (T1 >= T2);
    do {
        E1 = std::int16_t(Int(Rnd() * 9 + 1));
        E2 = std::int16_t(Int(Rnd() * 9 + 1));
    } while (E1 >= E2);
    rekenUit();
}

void frmTEaf2::honderdInTientallen()
{
    wisselHonderd();
    // The step's result is the first number as the sum row shows it, not getal1 itself, less
    // bijTien.
    lblHerbij->setCaption(stap(getal1, bijTien, getal1Terug() - bijTien));
}

} // namespace bridging
