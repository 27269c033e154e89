#include "exchange/frmhakselaarTE.h"

#include "common/antwoordvak.h"
#include "common/random.h"
#include "forms/registry.h"

namespace exchange {

frmhakselaarTE::frmhakselaarTE()
    : Hakselaarbord("frmhakselaarTE", "TE hakselaar", 7905, Aftrekker::TientallenEnEenheden)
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

std::vector<QPoint> frmhakselaarTE::tienplaatsen()
{
    std::vector<QPoint> plaatsen;
    for (int i = 0; i <= 9; ++i)
        plaatsen.push_back({2760, 1080 + 480 * i});
    return plaatsen;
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
    lbluitkomst.setCaption(QString::number(getal1 - getal2));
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
    const bool juist = txtuitkomst.text() == lbluitkomst.caption();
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
    wisGetallen();
    toonPijl(false);
    // Emptying the answer box raised its Change, which offers the check button again.
    cmdcontrole.hide();
}

} // namespace exchange
