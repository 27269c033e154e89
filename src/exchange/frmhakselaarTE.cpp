#include "exchange/frmhakselaarTE.h"

#include "common/antwoordvak.h"
#include "common/random.h"
#include "forms/registry.h"

namespace exchange {

namespace {

HakselaarOntwerp ontwerp()
{
    HakselaarOntwerp o;
    o.naam = "frmhakselaarTE";
    o.titel = "TE hakselaar";
    o.hoogte = 7905;
    o.somBalkLeft = -840;
    o.tweedeAftrekking = true;
    o.honderdKnoppen = false;
    o.honderdMaat = 900;
    o.honderden = {QPoint{120, 6960}, {120, 1080}, {1080, 1080}, {120, 2220}, {1080, 2220}, {120, 3360},
                   {1080, 3360},      {120, 4500}, {1080, 4500}, {120, 5640}, {1080, 5640}};
    for (int i = 0; i <= 9; ++i)
        o.tientallen.push_back({2760, 1080 + 480 * i});
    o.sleepbareTientallen = {0};
    o.pijl = {QLine{7080, 2400, 7560, 2400}, QLine{7440, 1920, 7560, 2400}, QLine{5040, 1200, 7560, 2400}};
    o.kader = {7320, 1200, 4455, 3735};
    o.hakselaar = {7560, 1440, 3750, 3135};
    o.pop = {5400, 2040, 1815, 3375};
    o.memo = {5520, 3720, 1575, 1455};
    o.beloningVan = {5640, 2280};
    o.beloningTot = {5760, 2640};
    o.stapknoppen = {"cmdminT", "cmdmin"};
    o.stapknop = {5400, 5640, 1815, 975};
    o.bak = forms::Twips{7320, 5040, 4455, 1575};
    o.bovenrij = 5280;
    o.uitkomstLabel = true;
    o.balkNaam = "Shape4";
    o.balk = {0, 6960, 11895, 975};
    o.balkKleur = 0x008000;
    o.stop = {1560, 7080, 1815, 735};
    o.controle = {4260, 7080, 1815, 735};
    o.controleBeeld = "icoon03";
    o.controleKleur = 0x80FF80;
    o.startNaam = "Command1";
    o.start = {6960, 7080, 1815, 735};
    o.logoNaam = "Image6";
    o.logo = {11160, 7320};
    return o;
}

} // namespace

frmhakselaarTE::frmhakselaarTE() : Hakselaarbord(ontwerp())
{
    setTabOrder({&Command1, &txtuitkomst, &cmdminT, &cmdmin, &cmdcontrole, &cmdstop});
    Command1.onClick([this] { Command1_Click(); });
    cmdminT.onClick([this] { cmdminT_Click(); });
    imghakselaar.onDragOver([this](forms::Control&, double, double, forms::DragState) { imghakselaar_DragOver(); });
    cmdmin.onClick([this] { cmdmin_Click(); });
    txtuitkomst.onChange([this] { txtuitkomst_Change(); });
    cmdcontrole.onClick([this] { cmdcontrole_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
}

// What start and stop both clear; the step buttons and the arrow are left as they are.
void frmhakselaarTE::verbergBord()
{
    for (auto& [i, prent] : img100H)
        prent->hide();
    txtuitkomst.setText("");
    verbergOordeel();
    for (auto& [i, staaf] : cmd10)
        staaf->hide();
    for (auto& [i, eenheid] : shp1)
        eenheid->hide();
    for (auto& [i, streep] : lijnmin1)
        streep->hide();
}

void frmhakselaarTE::Command1_Click()
{
    lblgetal2b.setCaption("");
    lblgetal2c.setCaption("");
    Command1.hide();
    cmdstop.hide();
    cmdcontrole.hide();
    verbergBord();

    common::Randomize();
    tiental1 = int16_t(common::Int(common::Rnd() * 9 + 1));
    eenheden = int16_t(common::Int(common::Rnd() * 9 + 1));
    honderdtal = int16_t(common::Int(common::Rnd() * 9 + 1));
    tiental = int16_t(common::Int(common::Rnd() * 5 + 1));
    if (tiental1 <= tiental)
        tiental1 = int16_t(tiental + 1);
    tientallen = int16_t(10 * tiental);
    getal2 = int16_t(tientallen + eenheden);

    for (int i = 0; i <= tiental1; ++i)
        cmd10(i).show();
    getal1 = int16_t(100 * honderdtal + 10 * tiental1 + 10);
    toonHonderden(honderdtal);
    lbluitkomst->setCaption(QString::number(getal1 - getal2));
    cmdminT.setCaption(" - " + QString::number(tientallen)).show();
    // The top ten may go onto the chopper only once the tens are taken away.
    cmd10(0).setEnabled(false);
    lblgetal1.setCaption(QString::number(getal1));
    lblgetal2.setCaption(QString::number(getal2));
}

void frmhakselaarTE::cmdminT_Click()
{
    for (int i = 0; i <= tiental; ++i)
        cmd10(i).hide();
    cmd10(0).show();
    txtuitkomst.setText("?");
    lblgetal1.setCaption(QString::number(getal1));
    lblgetal2.setCaption(QString::number(getal2));
    toonPijl(true);
    cmd10(0).setEnabled(true);
    cmdminT.hide();
    tussenuitkomst = int16_t(getal1 - tientallen);
    lblgetal2b.setCaption(QString::number(tussenuitkomst));
    lblgetal2c.setCaption(QString::number(eenheden));
}

void frmhakselaarTE::imghakselaar_DragOver()
{
    toonPijl(false);
    wisselTiental(cmd10(0), cmdmin, " - " + QString::number(eenheden));
}

void frmhakselaarTE::cmdmin_Click()
{
    streepEenhedenDoor(eenheden, cmdmin);
}

void frmhakselaarTE::txtuitkomst_Change()
{
    cmdcontrole.show();
}

// The answer is judged as it is written: only the result's own digits are right. The box stays open,
// so the child can correct it and check again.
void frmhakselaarTE::cmdcontrole_Click()
{
    txtuitkomst.setText(common::numeriekOfNul(txtuitkomst.text()));
    const bool juist = txtuitkomst.text() == lbluitkomst->caption();
    toonOordeel(juist, aftreksom(getal1, getal2, getal1 - getal2));
    Command1.show();
    cmdstop.show();
    cmdcontrole.hide();
}

void frmhakselaarTE::cmdstop_Click()
{
    forms::show("frmkiesbasis");
    Hide();
    Command1.show();
    cmdstop.show();
    verbergBord();
    for (forms::Label* l : {&lblgetal1, &lblgetal2, &lblgetal2b, &lblgetal2c})
        l->setCaption("");
    toonPijl(false);
    // Emptying the answer box raised its Change, which offers the check button again.
    cmdcontrole.hide();
}

} // namespace exchange
