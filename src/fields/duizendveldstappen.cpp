#include "fields/duizendveldstappen.h"

#include "common/kleuren.h"
#include "forms/registry.h"

namespace fields {

using common::veldkleur::merk;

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
      teken_(soort.teken)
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

QString DuizendveldStappen::tekenTekst() const
{
    return teken_ < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
}

QString DuizendveldStappen::stapknopTekst(int bedrag) const
{
    return tekenTekst().trimmed() + QString::number(bedrag);
}

QString DuizendveldStappen::som(int a, int b, int c) const
{
    return QStringLiteral("%1%2%3 = %4").arg(a).arg(tekenTekst()).arg(b).arg(c);
}

void DuizendveldStappen::cmdstart_Click()
{
    wisoefening();
    wisveld();
    lblhulp.show();
    lblstart.setForeColor(common::kleur::zwart);
    trekSom();
    getal1 = std::int16_t(100 * H1 + 10 * T1 + E1);
    getal2 = std::int16_t(100 * H2 + 10 * T2 + E2);
    uitkomst = na(getal1, getal2);
    cmdHweg.show();
    lblstart.setCaption(QStringLiteral("%1%2%3 = ? ").arg(getal1).arg(tekenTekst()).arg(getal2));
    cmdHweg.setCaption(stapknopTekst(100 * H2));
    veld.wishkies();
    veld.ShpHkies(H1 + 1).setBackColor(merk);
    cmdstart.hide();
    cmdstop.hide();
}

void DuizendveldStappen::cmdHweg_Click()
{
    const std::int16_t naH = na(getal1, 100 * H2);
    veld.wishkies();
    veld.ShpHkies(H1 + teken_ * H2 + 1).setBackColor(merk);
    veld.kleur(naH, merk);
    cmdHweg.hide();
    cmdTweg.setCaption(stapknopTekst(10 * T2));
    cmdTweg.show();
    lblHweg.setCaption(forms::CRLF + som(getal1, 100 * H2, naH));
}

void DuizendveldStappen::cmdTweg_Click()
{
    const std::int16_t naH = na(getal1, 100 * H2);
    const std::int16_t naT = na(naH, 10 * T2);
    veld.ShpHkies(H1 + teken_ * H2 + 1).setBackColor(merk);
    veld.kleur(naT, merk);
    cmdTweg.hide();
    cmdEweg.setCaption(stapknopTekst(E2));
    cmdEweg.show();
    lblTweg.setCaption(forms::CRLF + som(naH, 10 * T2, naT));
}

void DuizendveldStappen::cmdEweg_Click()
{
    const std::int16_t naT = na(na(getal1, 100 * H2), 10 * T2);
    const std::int16_t naE = na(naT, E2);
    veld.ShpHkies(H1 + teken_ * H2 + 1).setBackColor(merk);
    veld.kleur(naE, merk);
    cmdEweg.hide();
    lblEweg.setCaption(forms::CRLF + som(naT, E2, naE));
}

void DuizendveldStappen::lbl100veld_Click(int index)
{
    const common::Oordeel oordeel = veld.beoordeel(index, uitkomst, lblstart, merk, true);
    if (oordeel == common::Oordeel::Geen)
        return;
    if (oordeel == common::Oordeel::Juist) {
        lblhulp.hide();
        cmdHweg.hide();
        cmdTweg.hide();
        cmdEweg.hide();
        lbljuist.setCaption(QStringLiteral("%1%2%3 =%4").arg(getal1).arg(tekenTekst()).arg(getal2).arg(uitkomst));
        lbljuist.show();
    } else {
        lbljuist.hide();
    }
    cmdstart.show();
    cmdstop.show();
}

void DuizendveldStappen::imgveld_Click(int k)
{
    veld.openHonderd(k);
    veld.kleur(getal1, merk);
    if (k == 10)
        veld.ShpHkies(10).setBackColor(merk);
}

void DuizendveldStappen::toonhonderdknop()
{
    cmdHweg.setCaption(QStringLiteral("-") + QString::number(H2));
    cmdHweg.show();
}

void DuizendveldStappen::wisoefening()
{
    veld.verbergBeloningen();
    veld.leeg();
    cmdHweg.hide();
    cmdTweg.hide();
    cmdEweg.hide();
    lblHweg.setCaption(QString());
    lblTweg.setCaption(QString());
    lblEweg.setCaption(QString());
    lblstart.setCaption(QString());
    lblstart.setBackColor(common::veldkleur::oefening);
    lbljuist.hide();
    lbljuist.setCaption(QString());
}

void DuizendveldStappen::wisveld()
{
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
