#include "fields/honderdveldstappen.h"

#include "common/kleuren.h"
#include "common/random.h"
#include "forms/registry.h"

namespace fields {

using common::veldkleur::merk;

HonderdveldStappen::HonderdveldStappen(const Soort& soort)
    : Form(soort.naam, soort.titel, 11880, 7935, 0x8000000F), veld(*this, {4440, 1320}, &soort.beloningen),
      paneel(*this, {.zoek = forms::Twips{soort.zoekLeft, 2160, 1935, 615},
                     .start = {{480, 2880, 2775, 975}, 36},
                     .juist = common::Oefenpaneel::Tekst{{480, soort.juistTop, 2775, 975}, 24, true},
                     .stappen = common::Oefenpaneel::Stappen{9960, 2, soort.hulpTop},
                     .paneelLeft = 480,
                     .stopLeft = 960,
                     .startLeft = 5040}),
      teken_(soort.teken)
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

QString HonderdveldStappen::tekenTekst() const
{
    return teken_ < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
}

QString HonderdveldStappen::som(int a, int b, int c) const
{
    return QString::number(a) + tekenTekst() + QString::number(b) + QStringLiteral(" = ") + QString::number(c);
}

void HonderdveldStappen::cmdstart_Click()
{
    wisoefening();
    common::Randomize();
    lblhulp.show();
    trekSom();
    getal1 = std::int16_t(10 * T1 + E1);
    getal2 = std::int16_t(10 * T2 + E2);
    uitkomst = na(getal1, getal2);
    cmdHweg.show();
    lblstart.setCaption(QString::number(getal1) + tekenTekst() + QString::number(getal2) + QStringLiteral(" = ? "));
    cmdHweg.setCaption(tekenTekst().trimmed() + QStringLiteral(" ") + QString::number(10 * T2));
    veld.ShpHkies(1).setBackColor(merk);
    veld.nummer(0, 100, 13);
    veld.kleur(getal1, merk);
    cmdstart.hide();
    cmdstop.hide();
}

void HonderdveldStappen::cmdHweg_Click()
{
    const std::int16_t naT = na(getal1, 10 * T2);
    veld.kleur(naT, merk);
    cmdHweg.hide();
    cmdTweg.setCaption(tekenTekst().trimmed() + QStringLiteral(" ") + QString::number(E2));
    cmdTweg.show();
    lblHweg.setCaption(forms::CRLF + som(getal1, 10 * T2, naT));
}

void HonderdveldStappen::cmdTweg_Click()
{
    const std::int16_t naT = na(getal1, 10 * T2);
    const std::int16_t naE = na(naT, E2);
    veld.kleur(naE, merk);
    cmdTweg.hide();
    lblTweg.setCaption(forms::CRLF + som(naT, E2, naE));
}

// The judging shows the reward: one right click, one picture.
void HonderdveldStappen::lbl100veld_Click(int index)
{
    const common::Oordeel oordeel = veld.beoordeel(index, uitkomst, lblstart, merk, true);
    if (oordeel == common::Oordeel::Geen)
        return;
    if (oordeel == common::Oordeel::Juist) {
        lbljuist.setCaption(som(getal1, getal2, uitkomst));
        lbljuist.show();
        lblhulp.hide();
        cmdHweg.hide();
        cmdTweg.hide();
    } else {
        lbljuist.hide();
    }
    cmdstart.show();
    cmdstop.show();
}

void HonderdveldStappen::cmdstop_Click()
{
    wisoefening();
    forms::show(QStringLiteral("frmkiesbasis"));
    Hide();
}

void HonderdveldStappen::wisoefening()
{
    veld.leeg();
    veld.ontwerpgetallen();
    lblHweg.setCaption(QString());
    lblTweg.setCaption(QString());
    lblEweg.setCaption(QString());
    lblstart.setCaption(QString());
    cmdHweg.hide();
    cmdTweg.hide();
    lblstart.setBackColor(common::veldkleur::oefening);
    lblstart.setForeColor(common::kleur::zwart);
    lbljuist.setCaption(QString());
    lbljuist.hide();
    lblhulp.hide();
    veld.verbergBeloningen();
}

} // namespace fields
