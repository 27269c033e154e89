#include "exchange/frmhakselaarHTE.h"

#include "common/random.h"
#include "forms/registry.h"

namespace exchange {

namespace {

HakselaarOntwerp ontwerp()
{
    HakselaarOntwerp o;
    o.naam = "frmhakselaarHTE";
    o.titel = "TE aftrekken van honderdtal met wissel van H en van T";
    o.tweedeAftrekking = true;
    o.honderden = {QPoint{120, 6960}, {1200, 1080}, {120, 1080},  {120, 2160}, {1200, 2160}, {120, 3240},
                   {1200, 3240},      {120, 4320},  {1200, 4320}, {120, 5400}, {1200, 5400}};
    o.tientallen = {{0, 7320},    {2520, 5520}, {2520, 5025}, {2520, 4530}, {2520, 4035}, {2520, 3540},
                    {2520, 3045}, {2520, 2565}, {2520, 2070}, {2520, 1560}, {2520, 1080}};
    o.sleepbareTientallen = {0, 10};
    o.pijl = {QLine{6960, 2760, 7440, 2520}, QLine{7320, 2040, 7440, 2520}, QLine{2280, 1560, 7440, 2520}};
    o.tweedePijl = std::array<QLine, 3>{QLine{4800, 1200, 7560, 2040}, QLine{7440, 1560, 7560, 2040},
                                        QLine{7200, 2280, 7560, 2040}};
    o.kader = {7080, 1200, 4695, 3855};
    o.hakselaar = {7440, 1440, 3750, 3135};
    o.tweedeHakselaar = true;
    o.pop = {5280, 1200, 1815, 3855};
    o.memo = {5400, 3480, 1575, 1455};
    o.beloningVan = {5400, 2040};
    o.beloningTot = {5640, 2400};
    o.stapknoppen = {"cmdmin", "cmdminE"};
    o.stapknop = {5400, 5760, 1815, 975};
    o.bak = forms::Twips{7320, 5160, 4455, 1575};
    o.bovenrij = 5400;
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
    o.logo = {11280, 7320};
    return o;
}

} // namespace

frmhakselaarHTE::frmhakselaarHTE() : Hakselaarbord(ontwerp())
{
    setFirstFocus(txtuitkomst); // first in the tab order
    cmdstart.onClick([this] { cmdstart_Click(); });
    imghakselaar.onDragOver([this](forms::Control&, double, double, forms::DragState) { imghakselaar_DragOver(); });
    cmdmin.onClick([this] { cmdmin_Click(); });
    imghakselaar2->onDragOver([this](forms::Control&, double, double, forms::DragState) { imghakselaar2_DragOver(); });
    cmdminE.onClick([this] { cmdminE_Click(); });
    cmdcontrole.onClick([this] { cmdcontrole_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
}

void frmhakselaarHTE::cmdstart_Click()
{
    wisoefening();
    toonPijl(true);
    common::Randomize();
    honderdtal = int16_t(common::Int(common::Rnd() * 9) + 1);
    getal1 = int16_t(100 * honderdtal);
    tiental = int16_t(common::Int(common::Rnd() * 9) + 1);
    tientallen = int16_t(10 * tiental);
    eenheden = int16_t(common::Int(common::Rnd() * 9) + 1);
    getal2 = int16_t(tientallen + eenheden);
    toonHonderden(honderdtal);
    lblgetal1.setCaption(QString::number(getal1));
    lblgetal2.setCaption(QString::number(getal2));
    uitkomst = int16_t(getal1 - getal2);
    cmdstart.hide();
    cmdstop.hide();
}

void frmhakselaarHTE::imghakselaar_DragOver()
{
    wisselHonderd(cmdmin, " - " + QString::number(tientallen));
}

void frmhakselaarHTE::cmdmin_Click()
{
    for (int i = 0; i <= tiental; ++i)
        cmd10(i).hide();
    txtuitkomst.setText("?");
    cmdmin.hide();
    lblgetal2b.setCaption(QString::number(getal1 - tientallen));
    lblgetal2c.setCaption(QString::number(eenheden));
    toonTweedePijl(true);
    // The ten goes onto a chopper of its own, which exchanges it for ones.
    imghakselaar.hide();
    imghakselaar2->show();
}

void frmhakselaarHTE::imghakselaar2_DragOver()
{
    cmd100(1).hide();
    toonTweedePijl(false);
    wisselTiental(cmd10(10), cmdminE, "-" + QString::number(eenheden));
}

void frmhakselaarHTE::cmdminE_Click()
{
    streepEenhedenDoor(eenheden, cmdminE);
}

void frmhakselaarHTE::cmdcontrole_Click()
{
    controleerGetal(uitkomst, aftreksom(getal1, getal2, uitkomst));
}

void frmhakselaarHTE::cmdstop_Click()
{
    wisoefening();
    forms::show("frmkiesbasis");
    Hide();
    cmdcontrole.hide();
}

} // namespace exchange
