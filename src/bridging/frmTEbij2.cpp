/*
 * Draws the digits of the adding window with no hundreds, where both the tens and the ones must
 * pass over.
 */
#include "bridging/frmTEbij2.h"

#include "common/random.h"

namespace bridging {

using common::Int;
using common::Rnd;

frmTEbij2::frmTEbij2() : OptelTE("frmTEbij2", {.eenheden = true, .stapknopLeft = 2520})
{
}

void frmTEbij2::trekGetallen()
{
    H = 0;
    // A pair that adds up to 10 or less is drawn again: 3 and 7 come again, while 4 and 7 make 11
    // and stay.
    do {
        T1 = std::int16_t(Int(Rnd() * 9 + 1));
        T2 = std::int16_t(Int(Rnd() * 9 + 1));
    } while (T1 + T2 < 11);
    do {
        E1 = std::int16_t(Int(Rnd() * 9 + 1));
        E2 = std::int16_t(Int(Rnd() * 9 + 1));
    } while (E1 + E2 < 11);
    rekenUit();
}

} // namespace bridging
