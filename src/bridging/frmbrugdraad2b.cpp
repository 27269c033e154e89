/*
 * Sets up the window for two-digit plus one-digit sums on the bead board.
 */
#include "bridging/frmbrugdraad2b.h"

namespace bridging {

// The first sum place starts at 1680 and is 855 wide for two digits, narrower than the three-digit
// window's 1215. This window also sets groteCijfers and clears knopTips and logoTip, which
// frmbrugdraad2 leaves unset.
frmbrugdraad2b::frmbrugdraad2b()
    : forms::Form("frmbrugdraad2b", "Over het volgende tiental", 11880, 7935, 0xFFFFFF),
      bord(*this, Kralenbord::Ontwerp{
                      .getallen = Kralenbord::Getallen::TE,
                      .aftrekken = false,
                      .somLeft = {1680, 2520, 3000, 3720, 4320, 5280, 5880, 6840, 7440, 8400, 9000},
                      .somWidth = {855, 615, 735, 615, 975, 615, 975, 615, 975, 615, 1335},
                      .beenLinks = {3120, 960},
                      .beenRechts = {3480, 960},
                      .splitsTop = 1440,
                      .tot10Left = 2520,
                      .verder10Left = 3480,
                      .stipSplitsing = {3720, 1560},
                      .stipRij = {7800, 600},
                      .groteCijfers = true,
                      .knopTips = false,
                      .logoTip = false,
                  })
{
}

void frmbrugdraad2b::Form_Load()
{
    centreer();
}

// The board is handed to wisoefening on every activation, after the same call as on load.
void frmbrugdraad2b::Form_Activate()
{
    centreer();
    bord.wisoefening();
}

} // namespace bridging
