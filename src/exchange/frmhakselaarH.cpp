#include "exchange/frmhakselaarH.h"

#include "common/random.h"
#include "forms/registry.h"

namespace exchange {

namespace {

HakselaarOntwerp ontwerp()
{
    HakselaarOntwerp o;
    o.naam = "frmhakselaarH";
    o.titel = "honderdtal wisselen";
    o.honderden = {QPoint{120, 6960}, {1200, 1080}, {120, 1080},  {120, 2160}, {1200, 2160}, {120, 3240},
                   {1200, 3240},      {120, 4320},  {1200, 4320}, {120, 5400}, {1200, 5400}};
    o.tientallen = {{0, 7320},    {2520, 5520}, {2520, 5024}, {2520, 4531}, {2520, 4038}, {2520, 3545},
                    {2520, 3052}, {2520, 2559}, {2520, 2066}, {2520, 1573}, {2520, 1080}};
    o.sleepbareTientallen = {0};
    o.pijl = {QLine{6960, 2760, 7440, 2520}, QLine{7320, 2040, 7440, 2520}, QLine{2280, 1560, 7440, 2520}};
    o.kader = {7080, 1200, 4455, 3855};
    o.hakselaar = {7320, 1440, 3750, 3135};
    o.pop = {5280, 1200, 1815, 3855};
    o.memo = {5400, 3480, 1575, 1455};
    o.beloningVan = {5520, 2040};
    o.beloningTot = {5760, 2400};
    o.stapknoppen = {"cmdmin"};
    o.stapknop = {5400, 5400, 1815, 975};
    o.balkNaam = "Shape6";
    o.balk = {0, 6960, 12975, 975};
    o.balkKleur = 0x6000BF;
    o.stop = {3000, 7080, 1815, 735};
    o.controle = {5160, 7080, 1815, 735};
    o.controleBeeld = "controleknop";
    o.controleKleur = 0xC0FFC0;
    o.startNaam = "cmdstart";
    o.start = {7320, 7080, 1815, 735};
    o.logoNaam = "Image1";
    o.logo = {11280, 7200};
    return o;
}

} // namespace

frmhakselaarH::frmhakselaarH() : Hakselaarbord(ontwerp())
{
    setFirstFocus(txtuitkomst); // first in the tab order
    cmdstart.onClick([this] { cmdstart_Click(); });
    imghakselaar.onDragOver([this](forms::Control&, double, double, forms::DragState) { imghakselaar_DragOver(); });
    cmdmin.onClick([this] { cmdmin_Click(); });
    txtuitkomst.onChange([this] { txtuitkomst_Change(); });
    cmdcontrole.onClick([this] { cmdcontrole_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
}

void frmhakselaarH::cmdstart_Click()
{
    wisoefening();
    toonPijl(true);
    common::Randomize();
    honderdtal = int16_t(common::Int(common::Rnd() * 9) + 1);
    getal1 = int16_t(100 * honderdtal);
    tiental = int16_t(common::Int(common::Rnd() * 9) + 1);
    getal2 = int16_t(10 * tiental);
    uitkomst = int16_t(getal1 - getal2);
    toonHonderden(honderdtal);
    lblgetal1.setCaption(QString::number(getal1));
    lblgetal2.setCaption(QString::number(getal2));
    cmdstart.hide();
    cmdstop.hide();
}

// Runs while the hundred hovers over the chopper: the exchange needs no release, and once the
// hundred is gone nothing more happens.
void frmhakselaarH::imghakselaar_DragOver()
{
    wisselHonderd(cmdmin, " - " + QString::number(getal2));
}

// The step button outlives a verdict when the child checked before using it. Clicked then, it
// still takes the tens away, but leaves the judged answer alone: emptying it would bring the check
// button back and let a right answer be judged again as "0".
void frmhakselaarH::cmdmin_Click()
{
    for (int i = 0; i <= tiental; ++i)
        cmd10(i).hide();
    if (txtuitkomst.enabled()) {
        txtuitkomst.setText("");
        txtuitkomst.setFocus();
    }
    cmdmin.hide();
}

void frmhakselaarH::txtuitkomst_Change()
{
    cmdcontrole.show();
}

void frmhakselaarH::cmdcontrole_Click()
{
    controleerGetal(uitkomst, aftreksom(getal1, getal2, uitkomst));
}

void frmhakselaarH::cmdstop_Click()
{
    wisoefening();
    forms::show("frmkiesbasis");
    Hide();
    cmdcontrole.hide();
}

} // namespace exchange
