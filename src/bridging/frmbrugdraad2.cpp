/*
 * Sets up the window for three-digit plus one-digit sums on the bead board, which does the work.
 */
#include "bridging/frmbrugdraad2.h"

namespace bridging {

// The sum row has eleven places. Its first place is 1215 wide for three digits. tot10Left lines up
// with the second place, and stipSplitsing lies at the fourth place, 120 below splitsTop.
frmbrugdraad2::frmbrugdraad2()
    : forms::Form("frmbrugdraad2", "Over het volgende tiental met +", 11880, 7935, 0xFFFFFF),
      bord(*this, Kralenbord::Ontwerp{
                      .getallen = Kralenbord::Getallen::HTE,
                      .aftrekken = false,
                      .somLeft = {1440, 2640, 3120, 3840, 4440, 5400, 6000, 6960, 7560, 8520, 9120},
                      .somWidth = {1215, 615, 735, 615, 975, 615, 975, 615, 975, 615, 1335},
                      .beenLinks = {3240, 960},
                      .beenRechts = {3600, 960},
                      .splitsTop = 1440,
                      .tot10Left = 2640,
                      .verder10Left = 3600,
                      .stipSplitsing = {3840, 1560},
                      .stipRij = {7920, 600},
                  })
{
}

void frmbrugdraad2::Form_Load()
{
    centreer();
}

// Each activation, not only the load, repeats the load's call and then hands the board to
// wisoefening.
void frmbrugdraad2::Form_Activate()
{
    centreer();
    bord.wisoefening();
}

} // namespace bridging
