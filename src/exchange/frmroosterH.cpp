/*
 * Fills the grid columns with fixed whole hundreds: 400, 200, 300 to add and 200, 100, 400 to
 * subtract.
 */
#include "exchange/frmroosterH.h"

namespace exchange {

frmroosterH::frmroosterH() : Roosterbord({"frmroosterH", "HTE + H   of   HTE - H", 0x00C0C0, 0x00C000, 7440})
{
}

void frmroosterH::vulkolommenplus()
{
    kolomH = {4, 2, 3};
}

void frmroosterH::vulkolommenmin()
{
    kolombH = {2, 1, 4};
}

} // namespace exchange
