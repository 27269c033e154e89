/*
 * Draws the digits of the one-hundred subtraction of tens, and opens the T area again after the
 * bijTien step.
 */
#include "bridging/frmTaf2.h"

#include "common/random.h"

namespace bridging {

using common::Int;
using common::Rnd;

frmTaf2::frmTaf2() : AftrekTientallen("frmTaf2", {.aftrekken = true, .stapknopLeft = 2280})
{
}

void frmTaf2::trekGetallen()
{
    H = 1;
    do {
        T1 = std::int16_t(Int(Rnd() * 9 + 1));
        T2 = std::int16_t(Int(Rnd() * 9 + 1));
    } while (T1 >= T2);
    rekenUit();
}

void frmTaf2::cmdbijTien_Click()
{
    AftrekTientallen::cmdbijTien_Click();
    // Enabling lblT after the shared step lets the T area take a drag again.
    lblT->setEnabled(true);
}

} // namespace bridging
