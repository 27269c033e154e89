#include "fields/frmduizendveldmin.h"

#include "common/random.h"

namespace fields {

namespace {

// A digit of the first number and the same digit of the second, the first always the larger one, so
// that no step borrows.
void trekPaar(std::int16_t& eerste, std::int16_t& tweede)
{
    common::Randomize();
    eerste = std::int16_t(common::Int(common::Rnd() * 9 + 1));
    tweede = std::int16_t(common::Int(common::Rnd() * 8 + 1));
    if (eerste <= tweede)
        eerste = 9;
}

} // namespace

frmduizendveldmin::frmduizendveldmin()
    : DuizendveldStappen({"frmduizendveldmin",
                          "aftrekken op het 1000veld",
                          "min",
                          -1,
                          {{{"icoon03", 1680, 2280},
                            {"icoon12", 2160, 1680},
                            {"icoon11", 480, 2280},
                            {"icoon10", 240, 4080},
                            {"icoon09", 360, 6240},
                            {"icoon08", 1080, 4080},
                            {"icoon07", 2400, 4200},
                            {"icoon06", 2160, 6240},
                            {"icoon05", 360, 1560},
                            {"icoon04", 1200, 6360}}}})
{
}

void frmduizendveldmin::trekSom()
{
    trekPaar(H1, H2);
    trekPaar(T1, T2);
    trekPaar(E1, E2);
}

void frmduizendveldmin::cmdstop_Click()
{
    wisoefening();
    wisveld();
    veld.wishkies();
    cmdstart.show();
    cmdstop.show();
    naarkeuzebord();
}

} // namespace fields
