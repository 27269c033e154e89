/*
 * Drives a thousand-field sum. Start clears the panel and the field, has the subclass fill H1 … E2
 * through trekSom, and hands the digits to Somstappen, which tracks the steps and judges clicked
 * cells. Each step button advances Somstappen and keeps the reached hundred square dark. A hundred
 * picture opens its hundred with the first number coloured. Subclasses draw the digits and handle
 * stop.
 */
#include "fields/duizendveldstappen.h"

#include "common/kleuren.h"
#include "forms/registry.h"

namespace fields {

using common::veldkleur::merk;

// veld and paneel are built before stappen, which takes both.
DuizendveldStappen::DuizendveldStappen(const Soort& soort)
    : Form(soort.naam, soort.titel, 11955, 7935, 0x8000000F),
      veld(*this, common::Duizendveld::Balk::Vakjes, soort.beloningen),
      paneel(*this, {.zoek = forms::Twips{480, 1800, 1935, 615},
                     .start = {{120, 2880, 2775, 1095}, 21.75},
                     .juist = common::Oefenpaneel::Tekst{{120, 4800, 2775, 1095}, 18, true},
                     .stappen = common::Oefenpaneel::Stappen{10080, 3, 6480},
                     .prent = common::Oefenpaneel::Prent{"logo", {11280, 7440, 480, 420}},
                     .paneelLeft = 120,
                     .stopLeft = 840,
                     .startLeft = 4020}),
      stappen(veld, paneel, {.teken = soort.teken, .knop = QString(), .gelijk = QStringLiteral(" =")})
{
    lblzoek.setCaption(soort.zoek);
    cmdstart.onClick([this] { cmdstart_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
    cmdHweg.onClick([this] { cmdHweg_Click(); });
    cmdTweg.onClick([this] { cmdTweg_Click(); });
    cmdEweg.onClick([this] { cmdEweg_Click(); });
    veld.lbl100veld.onClick([this](int index) { lbl100veld_Click(index); });
    veld.onPrentKlik([this](int k) { imgveld_Click(k); });
}

void DuizendveldStappen::Form_Load()
{
    veld.verbergvelden();
    centreer();
}

void DuizendveldStappen::Form_Activate()
{
    veld.verbergvelden();
    centreer();
}

void DuizendveldStappen::cmdstart_Click()
{
    wisoefening();
    wisveld();
    lblstart.setForeColor(common::kleur::zwart);
    trekSom();
    // The digits go in as hundreds, tens and units of each number, so trekSom must have filled
    // them first.
    stappen.begin({H1, T1, E1}, {H2, T2, E2});
    veld.wishkies();
    // Only square H1 + 1 stays dark, so H1 = 3 darkens square 4.
    veld.ShpHkies(H1 + 1).setBackColor(merk);
}

// The tens and units steps stay in the hundred that the hundreds step reached: each darkens its square again.
void DuizendveldStappen::merkVakje()
{
    // With H1 = 3 and H2 = 2, adding darkens square 6 and subtracting darkens square 2: the start
    // square's index with H1 replaced by H1 ± H2.
    veld.ShpHkies(H1 + stappen.teken() * H2 + 1).setBackColor(merk);
}

void DuizendveldStappen::cmdHweg_Click()
{
    // Clearing first leaves only the reached square dark, not the start square H1 + 1.
    veld.wishkies();
    merkVakje();
    stappen.zet(0);
}

void DuizendveldStappen::cmdTweg_Click()
{
    merkVakje();
    stappen.zet(1);
}

void DuizendveldStappen::cmdEweg_Click()
{
    merkVakje();
    stappen.zet(2);
}

void DuizendveldStappen::lbl100veld_Click(int index)
{
    stappen.beoordeel(index);
}

void DuizendveldStappen::imgveld_Click(int k)
{
    veld.openHonderd(k);
    veld.kleur(stappen.getal1, merk);
    if (k == 10)
        veld.ShpHkies(10).setBackColor(merk);
}

void DuizendveldStappen::toonhonderdknop()
{
    // For H2 = 4 the caption reads -4, whatever the sign.
    cmdHweg.setCaption(QStringLiteral("-") + QString::number(H2));
    cmdHweg.show();
}

void DuizendveldStappen::wisoefening()
{
    veld.verbergBeloningen();
    veld.leeg();
    stappen.wis();
}

void DuizendveldStappen::wisveld()
{
    // Called after wisoefening on start, it resets what that leaves: the grey field, the three
    // step captions and the start label's colour.
    veld.grijs();
    lblHweg.setCaption(QString());
    lblTweg.setCaption(QString());
    lblEweg.setCaption(QString());
    lblstart.setBackColor(common::veldkleur::oefening);
    veld.verbergBeloningen();
    veld.verbergvelden();
}

void DuizendveldStappen::naarkeuzebord()
{
    forms::show(QStringLiteral("frmkiesbasis"));
    Hide();
}

} // namespace fields
