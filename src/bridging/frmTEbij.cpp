/*
 * Draws the digits of the older adding window, with hundreds, tens and ones.
 */
#include "bridging/frmTEbij.h"

#include "common/random.h"

namespace bridging {

using common::Int;
using common::Rnd;

frmTEbij::frmTEbij() : OptelTE("frmTEbij", {.eenheden = true, .ouder = true, .stapknopLeft = 2400})
{
}

void frmTEbij::trekGetallen()
{
    // Int(Rnd() * 8) gives 0 to 7, so each digit is 1 to 8.
    H = std::int16_t(Int(Rnd() * 8) + 1);
    T1 = std::int16_t(Int(Rnd() * 8) + 1);
    T2 = std::int16_t(Int(Rnd() * 8) + 1);
    E1 = std::int16_t(Int(Rnd() * 8) + 1);
    E2 = std::int16_t(Int(Rnd() * 8) + 1);
    // A pair that would not carry is swapped for a fixed one that does: 7 + 8 makes 15 tens, and 8
    // + 6 makes 14 ones.
    if (T1 + T2 <= 10) {
        T1 = 7;
        T2 = 8;
    }
    if (E1 + E2 <= 10) {
        E1 = 8;
        E2 = 6;
    }
    rekenUit();
}

} // namespace bridging
