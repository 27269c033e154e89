#include "fields/frmduizendveldplus.h"

#include "common/random.h"

namespace fields {

frmduizendveldplus::frmduizendveldplus()
    : DuizendveldStappen({"frmduizendveldplus",
                          "optellen op het 1000veld",
                          "plus",
                          +1,
                          {{{"icoon02", 360, 4080},
                            {"icoon10", 2280, 1680},
                            {"icoon03", 480, 1440},
                            {"icoon16", 1800, 2280},
                            {"icoon15", 360, 6240},
                            {"icoon12", 2280, 4080},
                            {"icoon14", 1320, 4200},
                            {"icoon01", 2160, 6240},
                            {"icoon08", 480, 2160},
                            {"icoon13", 1200, 6240}}}})
{
}

// Digits 1 … 5 and 1 … 4: every digit sum stays below ten, so no step carries.
void frmduizendveldplus::trekSom()
{
    common::Randomize();
    H1 = std::int16_t(common::Int(common::Rnd() * 5 + 1));
    H2 = std::int16_t(common::Int(common::Rnd() * 4 + 1));
    T1 = std::int16_t(common::Int(common::Rnd() * 5 + 1));
    T2 = std::int16_t(common::Int(common::Rnd() * 4 + 1));
    E1 = std::int16_t(common::Int(common::Rnd() * 5 + 1));
    E2 = std::int16_t(common::Int(common::Rnd() * 4 + 1));
}

// The squares keep their colours: the last sum's hundred still shows when the window comes back.
void frmduizendveldplus::cmdstop_Click()
{
    wisoefening();
    naarkeuzebord();
}

} // namespace fields
