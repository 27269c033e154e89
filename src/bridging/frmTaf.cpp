/*
 * Draws the digits of the older subtraction of tens.
 */
#include "bridging/frmTaf.h"

#include "common/random.h"

namespace bridging {

using common::Int;
using common::Rnd;

frmTaf::frmTaf() : AftrekTientallen("frmTaf", {.aftrekken = true, .ouder = true, .stapknopLeft = 2760})
{
}

void frmTaf::trekGetallen()
{
    H = std::int16_t(Int(Rnd() * 8) + 1);
    T1 = std::int16_t(Int(Rnd() * 8) + 1);
    // T2 can reach 9 while T1 stops at 8; a pair without more tens to take away becomes 7 and 8.
    T2 = std::int16_t(Int(Rnd() * 9) + 1);
    if (T1 >= T2) {
        T1 = 7;
        T2 = 8;
    }
    rekenUit();
}

} // namespace bridging
