/*
 * Gives each column fixed hundreds and a random ones digit 1 to 9, so hundreds 3 and ones 7 make
 * the column number 307.
 */
#include "exchange/frmroosterHE.h"

#include "common/random.h"

namespace exchange {

frmroosterHE::frmroosterHE() : Roosterbord({"frmroosterHE", "HTE + HE   of   HTE - HE", 0x7300E6, 0xB07700, 7320})
{
}

void frmroosterHE::vulkolommenplus()
{
    kolomH = {3, 1, 4};
    for (auto& e : kolomE)
        e = trek(9);
}

void frmroosterHE::vulkolommenmin()
{
    kolombH = {2, 1, 4};
    common::Randomize();
    for (auto& e : kolombE)
        e = trek(9);
}

} // namespace exchange
