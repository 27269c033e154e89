/*
 * Supplies the hundred-field subtraction: its own texts, layout numbers and ten reward pictures,
 * and the draw of the two numbers' digits.
 */
#include "fields/frmhonderdveldmin.h"

#include "common/random.h"

namespace fields {

frmhonderdveldmin::frmhonderdveldmin()
    : HonderdveldStappen({"frmhonderdveldmin",
                          "Aftrekken op het honderdveld",
                          "min",
                          720,
                          4800,
                          6480,
                          -1,
                          {{{"prentje20", 2280, 2280},
                            {"prentje11", 2160, 1440},
                            {"prentje08", 600, 2280},
                            {"prentje13", 600, 3960},
                            {"prentje10", 720, 6120},
                            {"prentje17", 1560, 3960},
                            {"prentje03", 2520, 4080},
                            {"prentje12", 2520, 6120},
                            {"prentje04", 960, 1560},
                            {"prentje05", 1560, 6240}}}})
{
}

void frmhonderdveldmin::trekSom()
{
    // The base start handler has already called Randomize, so this only draws.
    T1 = std::int16_t(common::Int(common::Rnd() * 9 + 1));
    T2 = std::int16_t(common::Int(common::Rnd() * 4 + 1));
    E1 = std::int16_t(common::Int(common::Rnd() * 9 + 1));
    E2 = std::int16_t(common::Int(common::Rnd() * 4 + 1));
    // Raising T1 to 9 keeps the tens difference at least 5: T1 = 2 with T2 = 4 becomes 9 with 4.
    // The units stay free, so E1 = 2 with E2 = 4 crosses a ten.
    if (T1 <= T2)
        T1 = 9;
}

} // namespace fields
