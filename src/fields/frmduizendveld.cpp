/*
 * Runs a search exercise on the thousand field. Start draws a number and shows it on the start
 * label. A click on a hundred picture opens that hundred, and the field judges a clicked cell
 * against the drawn number. The constructor places the ten reward pictures by name and position,
 * and stop hides them and returns to the choice board.
 */
#include "fields/frmduizendveld.h"

#include "common/kleuren.h"
#include "common/random.h"
#include "forms/registry.h"

namespace fields {

frmduizendveld::frmduizendveld()
    : Form("frmduizendveld", "zoek op het 1000 veld", 11955, 7935, 0x8000000F),
      veld(*this, common::Duizendveld::Balk::Band,
           {{{"icoon16", 1200, 5040},
             {"icoon15", 2160, 4200},
             {"icoon13", 240, 4200},
             {"icoon09", 360, 4920},
             {"icoon03", 2160, 5160},
             {"icoon02", 480, 5760},
             {"icoon07", 1680, 5760},
             {"icoon18", 2160, 6240},
             {"icoon14", 1200, 4200},
             {"icoon17", 840, 6360}}}),
      paneel(*this, {.zoek = forms::Twips{480, 1800, 1935, 615},
                     .start = {{120, 3000, 2775, 975}, 36},
                     .prent = common::Oefenpaneel::Prent{"logo", {11280, 7440, 480, 420}},
                     .paneelLeft = 120,
                     .kolom = forms::Twips{10320, 1200, 1695, 5895},
                     .stopLeft = 840,
                     .startLeft = 4920})
{
    lblzoek.setCaption("zoek");
    cmdstart.onClick([this] { cmdstart_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
    veld.lbl100veld.onClick([this](int index) { lbl100veld_Click(index); });
    veld.onPrentKlik([this](int k) { veld.openHonderd(k); });
}

void frmduizendveld::Form_Load()
{
    veld.verbergvelden();
    centreer();
}

void frmduizendveld::Form_Activate()
{
    veld.verbergvelden();
    centreer();
}

void frmduizendveld::cmdstart_Click()
{
    veld.grijs();
    veld.verbergvelden();
    veld.verbergBeloningen();
    lblstart.setForeColor(common::kleur::zwart);
    lblstart.setBackColor(common::veldkleur::oefening);
    common::Randomize();
    // rest lies in 1 … 100 and honderdtal in 1 … 9, so zoekgetal runs from 101 to 1000: honderdtal
    // 9 with rest 100 gives 1000, and honderdtal 4 with rest 37 gives 437.
    rest = std::int16_t(common::Int(common::Rnd() * 100 + 1));
    honderdtal = std::int16_t(common::Int(common::Rnd() * 9 + 1));
    zoekgetal = std::int16_t(100 * honderdtal + rest);
    lblstart.setCaption(QString::number(zoekgetal));
}

void frmduizendveld::lbl100veld_Click(int index)
{
    // The target, the start label and the found colour go to the field, and what counts as right
    // is decided there.
    veld.beoordeel(index, zoekgetal, lblstart, common::veldkleur::gevonden, false);
}

// The cells keep their colours and numbers: the next start greys them.
void frmduizendveld::cmdstop_Click()
{
    veld.verbergvelden();
    veld.verbergBeloningen();
    lblstart.setCaption(QString());
    lblstart.setBackColor(common::veldkleur::oefening);
    forms::show(QStringLiteral("frmkiesbasis"));
    Hide();
}

} // namespace fields
