/*
 * Runs the reading exercise on the shared board. Start clears the board, draws a number, shows as
 * many plates, rods and cubes as its digits, and asks for the number in the box. Check cleans the
 * entry, and only a right answer fills in the digits and both words before the verdict. Either way
 * the exercise is then closed.
 */
#include "sequences/frmgetalvorm.h"

#include "common/antwoordvak.h"

namespace sequences {

frmgetalvorm::frmgetalvorm() : Getalvormbord("frmgetalvorm", "HTE getal benoemen", Soort::Lezen)
{
    cmdstart.onClick([this] { cmdstart_Click(); });
    cmdcontrole.onClick([this] { cmdcontrole_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
}

void frmgetalvorm::cmdstart_Click()
{
    wisoefening();
    trekGetal();
    // Each digit is 1 … 9, so each loop shows at least one picture and never more than the ten
    // that each array holds.
    for (int k = 1; k <= cijferH; ++k)
        img100H(k).show();
    for (int k = 1; k <= cijferT; ++k)
        img10T(k).show();
    for (int k = 1; k <= cijferE; ++k)
        img1E(k).show();
    txtsom.setFocus();
    cmdcontrole.show();
    cmdstart.hide();
    cmdstop.hide();
    lblhonderd.setCaption(QStringLiteral(" welk getal "));
    lblleesgetal.setCaption(QStringLiteral("is afgebeeld? "));
}

void frmgetalvorm::cmdcontrole_Click()
{
    lblhonderd.setCaption(QString());
    lblleesgetal.setCaption(QString());
    txtsom.setText(common::numeriekOfNul(txtsom.text()));
    if (common::isJuist(txtsom.text(), getal)) {
        lblcontroH.setCaption(QString::number(cijferH));
        lblcontroT.setCaption(QString::number(cijferT));
        lblcontroE.setCaption(QString::number(cijferE));
        toonhonderdtalwoord();
        toongetalwoord();
        toonJuist();
    } else {
        toonFout();
    }
    sluitOefening();
}

void frmgetalvorm::cmdstop_Click()
{
    naarkeuzebord();
}

} // namespace sequences
