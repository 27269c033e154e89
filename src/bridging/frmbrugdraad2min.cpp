/*
 * Sets up the window for three-digit minus one-digit sums across the previous ten on the bead
 * board.
 */
#include "bridging/frmbrugdraad2min.h"

namespace bridging {

// aftrekken is set, and this window gives naar10Left, verderLeft and logoLeft, which the adding
// windows leave unset. Here tot10Left at 2400 lies left of the second sum place at 2520.
// stipSplitsing still sits 120 below splitsTop.
frmbrugdraad2min::frmbrugdraad2min()
    : forms::Form("frmbrugdraad2min", "Over het vorige tiental met min", 11880, 7935, 0xFFFFFF),
      bord(*this, Kralenbord::Ontwerp{
                      .getallen = Kralenbord::Getallen::HTE,
                      .aftrekken = true,
                      .somLeft = {1440, 2520, 3000, 3720, 4320, 5280, 5880, 6840, 7440, 8400, 9000},
                      .somWidth = {1095, 615, 735, 615, 975, 615, 975, 615, 975, 615, 1335},
                      .beenLinks = {3240, 960},
                      .beenRechts = {3480, 960},
                      .splitsTop = 1320,
                      .tot10Left = 2400,
                      .verder10Left = 3480,
                      .stipSplitsing = {3720, 1440},
                      .stipRij = {7560, 600},
                      .naar10Left = 8880,
                      .verderLeft = 6080,
                      .logoLeft = 11160,
                  })
{
}

void frmbrugdraad2min::Form_Load()
{
    centreer();
}

// The board is handed to wisoefening on every activation, after the same call as on load.
void frmbrugdraad2min::Form_Activate()
{
    centreer();
    bord.wisoefening();
}

} // namespace bridging
