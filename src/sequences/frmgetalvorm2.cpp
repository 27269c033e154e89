#include "sequences/frmgetalvorm2.h"

#include <QLineEdit>

namespace sequences {

frmgetalvorm2::frmgetalvorm2() : Getalvormbord("frmgetalvorm2", "HTE hoeveelheid aanklikken", Soort::Bouwen)
{
    // The box only shows the number to build: a child who could edit it would be asked to build
    // something else than what was drawn.
    txtsom.lineEdit()->setReadOnly(true);
    cmdstart.onClick([this] { cmdstart_Click(); });
    cmdH.onClick([this] { cmdH_Click(); });
    cmdT.onClick([this] { cmdT_Click(); });
    cmdE.onClick([this] { cmdE_Click(); });
    cmdcontrole.onClick([this] { cmdcontrole_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
}

void frmgetalvorm2::Form_Load()
{
    centreer();
    aantalH = aantalT = aantalE = 0;
}

void frmgetalvorm2::Form_Activate()
{
    centreer();
    aantalH = aantalT = aantalE = 0;
}

void frmgetalvorm2::cmdstart_Click()
{
    aantalH = aantalT = aantalE = 0;
    cmdH.show();
    cmdT.show();
    cmdE.show();
    imgpijl->show();
    lblmaak->show();
    wisoefening();
    trekGetal();
    txtsom.setText(QString::number(getal));
    toonhonderdtalwoord();
    toongetalwoord();
    cmdcontrole.show();
    cmdstart.hide();
    cmdstop.hide();
}

void frmgetalvorm2::legBij(std::int16_t& aantal, forms::ControlArray<forms::Image>& prenten, forms::CommandButton& knop)
{
    ++aantal;
    prenten(aantal).show();
    if (aantal == 10)
        knop.hide();
}

void frmgetalvorm2::cmdH_Click()
{
    legBij(aantalH, img100H, cmdH);
}

void frmgetalvorm2::cmdT_Click()
{
    legBij(aantalT, img10T, cmdT);
}

void frmgetalvorm2::cmdE_Click()
{
    legBij(aantalE, img1E, cmdE);
}

// The box cannot be edited, so it always holds the drawn number: what was built is judged against it.
void frmgetalvorm2::cmdcontrole_Click()
{
    cmdH.hide();
    cmdT.hide();
    cmdE.hide();
    lblmaak->hide();
    imgpijl->hide();
    lblhonderd.setCaption(QString());
    lblleesgetal.setCaption(QString());
    lblcontroH.setCaption(QString::number(aantalH));
    lblcontroT.setCaption(QString::number(aantalT));
    lblcontroE.setCaption(QString::number(aantalE));
    const int gebouwd = 100 * aantalH + 10 * aantalT + aantalE;
    if (gebouwd == getal)
        toonJuist();
    else
        toonFout();
    sluitOefening();
}

void frmgetalvorm2::cmdstop_Click()
{
    naarkeuzebord();
}

void frmgetalvorm2::leeg()
{
}

} // namespace sequences
