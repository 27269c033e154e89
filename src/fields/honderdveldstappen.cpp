/*
 * Drives a hundred-field sum of two two-digit numbers. Start clears the exercise, reseeds, and has
 * the subclass fill T1 … E2 through trekSom. It then hands the digits to Somstappen, numbers the
 * cells and colours the first number. Two step buttons advance Somstappen, which also judges a
 * clicked cell, and stop clears the exercise and returns to the choice board.
 */
#include "fields/honderdveldstappen.h"

#include "common/kleuren.h"
#include "common/random.h"
#include "forms/registry.h"

namespace fields {

using common::veldkleur::merk;

// The subclass's Soort gives the search label's left edge, the answer's top and the step column's
// top; the other layout numbers are shared.
HonderdveldStappen::HonderdveldStappen(const Soort& soort)
    : Form(soort.naam, soort.titel, 11880, 7935, 0x8000000F), veld(*this, {4440, 1320}, &soort.beloningen),
      paneel(*this, {.zoek = forms::Twips{soort.zoekLeft, 2160, 1935, 615},
                     .start = {{480, 2880, 2775, 975}, 36},
                     .juist = common::Oefenpaneel::Tekst{{480, soort.juistTop, 2775, 975}, 24, true},
                     .stappen = common::Oefenpaneel::Stappen{9960, 2, soort.hulpTop},
                     .paneelLeft = 480,
                     .stopLeft = 960,
                     .startLeft = 5040}),
      stappen(veld, paneel, {.teken = soort.teken, .knop = QStringLiteral(" "), .gelijk = QStringLiteral(" = ")})
{
    lblzoek.setCaption(soort.zoek);
    cmdstart.onClick([this] { cmdstart_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
    cmdHweg.onClick([this] { cmdHweg_Click(); });
    cmdTweg.onClick([this] { cmdTweg_Click(); });
    veld.lbl100veld.onClick([this](int index) { lbl100veld_Click(index); });
}

void HonderdveldStappen::Form_Load()
{
    centreer();
}

void HonderdveldStappen::Form_Activate()
{
    centreer();
}

void HonderdveldStappen::cmdstart_Click()
{
    wisoefening();
    common::Randomize();
    // Randomize runs here once, so trekSom only draws.
    trekSom();
    stappen.begin({T1, E1}, {T2, E2});
    veld.ShpHkies(1).setBackColor(merk);
    veld.nummer(0, 100, 13);
    veld.kleur(stappen.getal1, merk);
}

void HonderdveldStappen::cmdHweg_Click()
{
    stappen.zet(0);
}

void HonderdveldStappen::cmdTweg_Click()
{
    // begin received the tens first, so cmdHweg drives step 0 on the tens and cmdTweg step 1 on
    // the units, whatever the button names.
    stappen.zet(1);
}

void HonderdveldStappen::lbl100veld_Click(int index)
{
    stappen.beoordeel(index);
}

void HonderdveldStappen::cmdstop_Click()
{
    wisoefening();
    forms::show(QStringLiteral("frmkiesbasis"));
    Hide();
}

void HonderdveldStappen::wisoefening()
{
    // Runs on both start and stop, so the field is emptied and renumbered even when the window
    // closes.
    veld.leeg();
    veld.ontwerpgetallen();
    stappen.wis();
    lblstart.setForeColor(common::kleur::zwart);
    lblhulp.hide();
    veld.verbergBeloningen();
}

} // namespace fields
