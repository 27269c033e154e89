/*
 * Gives each column fixed hundreds and a random tens digit 1 to 9, so hundreds 4 and tens 6 make
 * 460.
 */
#include "exchange/frmroosterHT.h"

namespace exchange {

frmroosterHT::frmroosterHT() : Roosterbord({"frmroosterHT", "HTE + HT   of   HTE - HT", 0x0042CA, 0xFFC6C6, 7320})
{
}

void frmroosterHT::vulkolommenplus()
{
    kolomH = {4, 2, 3};
    for (auto& t : kolomT)
        t = trek(9);
}

void frmroosterHT::vulkolommenmin()
{
    kolombH = {2, 1, 4};
    for (auto& t : kolombT)
        t = trek(9);
}

} // namespace exchange
