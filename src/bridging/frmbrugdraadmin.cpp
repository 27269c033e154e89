/*
 * Sets up the window for subtracting across the ten within 20. Its bead board carries the fixed
 * numbers 0 to 20, places the buttons at 6360 with stop at 600, and moves the focus to the next
 * button after each click.
 */
#include "bridging/frmbrugdraadmin.h"

namespace bridging {

frmbrugdraadmin::frmbrugdraadmin()
    : forms::Form("frmbrugdraadmin", "Over het tiental met min", 11880, 7935, 0xFFFFFF),
      bord(*this, Kralenbord::Ontwerp{
                      .getallen = Kralenbord::Getallen::TotTwintig,
                      .aftrekken = true,
                      .somLeft = {1680, 2520, 3120, 3720, 4320, 5280, 5880, 6840, 7440, 8400, 9000},
                      .somWidth = {855, 615, 615, 615, 975, 615, 975, 615, 975, 615, 1335},
                      .beenLinks = {3240, 840},
                      .beenRechts = {3600, 840},
                      .splitsTop = 1320,
                      .tot10Left = 2520,
                      .verder10Left = 3600,
                      .stipSplitsing = {3840, 1440},
                      .stipRij = {7680, 600},
                      .knopTop = 6360,
                      .stopLeft = 600,
                      .naar10Left = 8640,
                      .verderLeft = 5960,
                      .knopTips = false,
                      .focusVolgt = true,
                  })
{
}

// Cleared and centred once: shown again, the window stays where it was.
void frmbrugdraadmin::Form_Load()
{
    // This window has no Activate handler, so after this load every later clear comes from the
    // board's own start and stop handlers.
    bord.wisoefening();
    centreer();
}

} // namespace bridging
