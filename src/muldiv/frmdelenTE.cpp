/*
 * Fills the worked-example labels on start. It draws a divisor and a ones digit, builds the
 * dividend as divisor × (10 + ones), and shows the split into ten times the divisor and the ones
 * part.
 */
#include "muldiv/frmdelenTE.h"

#include "common/random.h"

namespace muldiv {

using forms::CRLF;

// The window keeps the platform's own border and place; its stop and check buttons do nothing.
frmdelenTE::frmdelenTE() : Form("frmdelenTE", "Form1", 11880, 7935, 0x8000000F, forms::Border::Sizable)
{
    setTabOrder({&cmdstart, &cmdstop, &cmdcontrole});
    cmdstart.onClick([this] { cmdstart_Click(); });
}

forms::Label& frmdelenTE::voorbeeld(const QString& naam, const forms::Twips& plaats, std::uint32_t kleur)
{
    return label(naam, plaats).back(kleur).font("Arial", 26.25).centre();
}

// Each text starts on the label's second line.
void frmdelenTE::cmdstart_Click()
{
    common::Randomize();
    eenheden = std::int16_t(common::Int(common::Rnd() * 9) + 1);
    deler = std::int16_t(common::Int(common::Rnd() * 9) + 1);
    // For example, deler 6 and eenheden 4 give deeltal 84, deelE 24 and deelT 60, so the labels
    // read "84 : 6 = ", "60 : 6 = 10", "24 : 6 = 4" and "84 : 6 = 10 + 4 = 14".
    deeltal = std::int16_t(deler * eenheden + 10 * deler);
    deelE = std::int16_t(eenheden * deler);
    deelT = std::int16_t(deeltal - deelE);
    const QString d = QString::number(deler);
    // deelE is an exact multiple of deler, so this quotient is eenheden itself.
    const QString rest = QString::number(deelE / deler);
    lblgetal1.setCaption(CRLF + QString::number(deeltal) + " : " + d + " = ");
    lblgetalT.setCaption(CRLF + QString::number(deelT) + " : " + d + " = 10");
    lbldeelrest.setCaption(CRLF + QString::number(deelE) + " : " + d + " = " + rest);
    lbluitkomst.setCaption(CRLF + QString::number(deeltal) + " : " + d + " = " + "10 + " + rest + " = " +
                           QString::number(deelE / deler + 10));
}

} // namespace muldiv
