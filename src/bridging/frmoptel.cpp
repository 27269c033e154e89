/*
 * Lays out an addition chooser: three choice buttons in a row, one start button at the bottom,
 * three more start buttons along the top edge, five sum cells on a band and a second band at the
 * foot. A click on a choice shows start 0, and a click on start writes the signs.
 */
#include "bridging/frmoptel.h"

namespace bridging {

using forms::Twips;

namespace {

constexpr std::uint32_t startKleur = 0xC000C0;

} // namespace

frmoptel::frmoptel()
    : forms::Form("frmoptel", "Optellen", 11880, 7935, 0x8000000F),
      cmdkeuze(array<forms::CommandButton>("cmdkeuze", 0, 2,
                                           [](int i) {
                                               // Choice i sits at left[i], so index 2 gives 6120,
                                               // the rightmost choice.
                                               static constexpr int left[] = {1200, 3720, 6120};
                                               return Twips{left[i], 5760, 1815, 735};
                                           })),
      cmdstart(array<forms::CommandButton>(
          "cmdstart", 0, 3,
          [](int i) {
              // Start 0 sits at the bottom at 5280, and starts 1 to 3 lie along the top at 0, 2160
              // and 4320.
              return i == 0 ? Twips{5280, 6960, 1815, 855} : Twips{2160 * (i - 1), 0, 1815, 855};
          })),
      cmdnverder(button("cmdnverder", {9120, 6960, 1815, 855})
                     .graphical(0xFFFFFF)
                     .picture("stapknopplus")
                     .tip("plus")
                     .hidden()),
      cmdstop(button("cmdstop", {1080, 6960, 1815, 855}).graphical(0x80).picture("stopknop").tip("stop !").hidden()),
      lblreken(array<forms::Label>("lblreken", 0, 4,
                                   [](int k) {
                                       // Each cell lies 1920 further right, so k = 4 gives 8160;
                                       // cells 1 and 3 receive the signs.
                                       return Twips{480 + 1920 * k, 3960, 1935, 855};
                                   })),
      Shape2(shape("Shape2", {0, 3120, 11895, 2535}).opaque().back(0xB07700).borderColour(0xB07700)),
      Shape6(shape("Shape6", {0, 6720, 12975, 1215}).opaque().back(0x6000BF).borderColour(0x6000BF))
{
    for (const auto& [i, knop] : cmdkeuze)
        knop->graphical(0xC0FFC0).font("Arial", 15.75, true).tip("controle").caption("TE + TE");
    for (const auto& [i, knop] : cmdstart)
        knop->graphical(startKleur).picture("startknop").tip("start").hidden();
    for (const auto& [k, cel] : lblreken)
        cel->font("Arial", 36).centre().fore(0xFFFFFF).back(0x800000);

    cmdkeuze.onClick([this](int index) { cmdkeuze_Click(index); });
    cmdstart.onClick([this](int index) { cmdstart_Click(index); });
}

void frmoptel::cmdkeuze_Click(int)
{
    // Only start 0 appears here; the three top start buttons stay hidden from the constructor
    // onward.
    cmdstart(0).show();
}

void frmoptel::cmdstart_Click(int)
{
    lblreken(1).setCaption("+");
    lblreken(3).setCaption("=");
}

} // namespace bridging
