/*
 * Supplies the hundred-field addition: its own texts, layout numbers and ten reward pictures, and
 * a draw of digits small enough that no column carries.
 */
#include "fields/frmhonderdveldplus.h"

#include "common/random.h"

namespace fields {

frmhonderdveldplus::frmhonderdveldplus()
    : HonderdveldStappen({"frmhonderdveldplus",
                          "Optellen op het honderdvald",
                          "plus",
                          840,
                          4680,
                          6360,
                          +1,
                          {{{"prentje05", 2400, 2280},
                            {"prentje14", 2280, 1440},
                            {"prentje18", 720, 2280},
                            {"prentje06", 720, 4080},
                            {"prentje04", 720, 6000},
                            {"prentje01", 1560, 4080},
                            {"prentje15", 2640, 4080},
                            {"prentje02", 2640, 6000},
                            {"prentje16", 1080, 1560},
                            {"prentje09", 1680, 6000}}}})
{
}

// Digits 1 … 5 and 1 … 4: no digit sum reaches ten.
void frmhonderdveldplus::trekSom()
{
    // The base start handler calls Randomize before this. The sum ranges from 11 + 11 = 22 up to
    // 55 + 44 = 99.
    T1 = std::int16_t(common::Int(common::Rnd() * 5 + 1));
    T2 = std::int16_t(common::Int(common::Rnd() * 4 + 1));
    E1 = std::int16_t(common::Int(common::Rnd() * 5 + 1));
    E2 = std::int16_t(common::Int(common::Rnd() * 4 + 1));
}

} // namespace fields
