/*
 * Sets up the window for subtracting a one-digit number across a ten with two-digit numbers. It
 * holds one bead board set for TE numbers, subtraction, large bead numbers and no tooltips, and
 * the window centres itself both on load and on activation.
 */
#include "bridging/frmbrugdraad2minb.h"

namespace bridging {

frmbrugdraad2minb::frmbrugdraad2minb()
    : forms::Form("frmbrugdraad2minb", "Over het volgende tiental met min", 11880, 7935, 0xFFFFFF),
      bord(*this, Kralenbord::Ontwerp{
                      .getallen = Kralenbord::Getallen::TE,
                      .aftrekken = true,
                      .somTop = 480,
                      .somLeft = {1680, 2520, 3000, 3720, 4320, 5280, 5880, 6840, 7440, 8400, 9000},
                      .somWidth = {855, 615, 735, 615, 975, 615, 975, 615, 975, 615, 1335},
                      .beenLinks = {3120, 1200},
                      .beenRechts = {3480, 1200},
                      .splitsTop = 1680,
                      .tot10Left = 2400,
                      .verder10Left = 3480,
                      .stipSplitsing = {3720, 1800},
                      .stipRij = {7680, 720},
                      .naar10Left = 8880,
                      .verderLeft = 6080,
                      .groteCijfers = true,
                      .knopTips = false,
                      .logoTip = false,
                  })
{
}

void frmbrugdraad2minb::Form_Load()
{
    centreer();
}

void frmbrugdraad2minb::Form_Activate()
{
    centreer();
    // Clearing on every activation means that a window shown again after stop opens with a silver
    // string and an empty sum row.
    bord.wisoefening();
}

} // namespace bridging
