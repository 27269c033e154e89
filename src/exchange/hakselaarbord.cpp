#include "exchange/hakselaarbord.h"

#include "common/antwoordvak.h"
#include "common/kleuren.h"
#include "common/logo.h"
#include "common/random.h"

namespace exchange {

using forms::CRLF;
namespace kleur = common::kleur;

namespace {
constexpr std::array<int, 5> strepenX{7680, 8520, 9240, 10080, 10920};
constexpr std::array<int, 5> eenhedenX{7680, 8490, 9300, 10110, 10920};
} // namespace

Hakselaarbord::Hakselaarbord(const HakselaarOntwerp& ontwerp)
    : Form(ontwerp.naam, ontwerp.titel, 11880, ontwerp.hoogte, 0x8000000F), o(ontwerp)
{
    for (auto& [i, img] : imgpop)
        img->picture(QStringLiteral("beloning%1").arg(i)).hide();
    logo.tip(common::logoTip);
    txtuitkomst.onClick([this] { txtuitkomst.setText(""); });
}

forms::Label& Hakselaarbord::somLabel(const QString& naam, const forms::Twips& plaats)
{
    return label(naam, plaats).back(0xD5006A).fore(0xFFFFFF).font("Arial", 27.75).centre();
}

forms::CommandButton& Hakselaarbord::stapknop(const QString& naam)
{
    return button(naam, o.stapknop).graphical(0x00FF00).font("Arial", 24).hidden();
}

std::vector<forms::Line*> Hakselaarbord::maakTweedePijl()
{
    if (!o.tweedePijl)
        return {};
    const QStringList namen{"lijnpijlT", "lijnpijlT2", "lijnpijlT3"};
    std::vector<forms::Line*> lijnen;
    for (int i = 0; i < 3; ++i) {
        const QLine& l = (*o.tweedePijl)[i];
        lijnen.push_back(&line(namen[i], l.x1(), l.y1(), l.x2(), l.y2()).lineWidth(5).hidden());
    }
    return lijnen;
}

forms::ControlArray<forms::Line> Hakselaarbord::maakStrepen()
{
    forms::ControlArray<forms::Line> strepen;
    if (!o.bak)
        return strepen;
    for (int i = 0; i <= 9; ++i) {
        const int vak = 9 - i; // the strokes cross out from the lower right square leftwards
        const int x = strepenX[vak / 2];
        const int y = o.bovenrij + 600 * (vak % 2);
        strepen.add(line("lijnmin1", i, x + 600, y, x, y + 480).lineWidth(5).hidden());
    }
    return strepen;
}

forms::ControlArray<forms::Shape> Hakselaarbord::maakEenheden()
{
    forms::ControlArray<forms::Shape> eenheden;
    if (!o.bak)
        return eenheden;
    for (int i = 0; i <= 9; ++i) {
        const forms::Twips plaats{eenhedenX[i / 2], o.bovenrij + 600 * (i % 2), 555, 495};
        eenheden.add(shape("shp1", i, plaats).back(0xFFFFFF).opaque().hidden());
    }
    return eenheden;
}

forms::ControlArray<forms::Image> Hakselaarbord::maakHonderdPrenten()
{
    forms::ControlArray<forms::Image> prenten;
    if (o.honderdKnoppen)
        return prenten;
    for (int i = 0; i <= 10; ++i) {
        const QPoint p = o.honderden[i];
        prenten.add(image("img100H", i, {p.x(), p.y(), o.honderdMaat, o.honderdMaat}).picture("honderdplaat").hidden());
    }
    return prenten;
}

forms::ControlArray<forms::CommandButton> Hakselaarbord::maakHonderdKnoppen()
{
    forms::ControlArray<forms::CommandButton> knoppen;
    if (!o.honderdKnoppen)
        return knoppen;
    for (int i = 0; i <= 10; ++i) {
        const QPoint p = o.honderden[i];
        auto& knop = button("cmd100", i, {p.x(), p.y(), o.honderdMaat, o.honderdMaat})
                         .graphical(0xFFC0C0)
                         .picture("honderdplaat")
                         .hidden();
        if (i == 1)
            knop.dragAutomatic();
        knoppen.add(knop);
    }
    return knoppen;
}

forms::ControlArray<forms::CommandButton> Hakselaarbord::maakTientallen()
{
    forms::ControlArray<forms::CommandButton> tientallen;
    for (int i = 0; i < int(o.tientallen.size()); ++i) {
        const QPoint p = o.tientallen[i];
        auto& staaf = button("cmd10", i, {p.x(), p.y(), 2295, 375}).graphical(0x0080FF).hidden();
        if (std::find(o.sleepbareTientallen.begin(), o.sleepbareTientallen.end(), i) != o.sleepbareTientallen.end())
            staaf.dragAutomatic();
        tientallen.add(staaf);
    }
    return tientallen;
}

void Hakselaarbord::toonHonderden(int aantal)
{
    for (int i = 0; i <= aantal; ++i)
        honderd(i).show();
    honderd(0).hide();
}

QString Hakselaarbord::aftreksom(int getal1, int getal2, int uitkomst)
{
    return QString::number(getal1) + " - " + QString::number(getal2) + " = " + QString::number(uitkomst);
}

void Hakselaarbord::toonPijl(bool zichtbaar)
{
    for (forms::Line* l : {&lijnpijl1, &lijnpijl2, &lijnpijl3})
        l->setVisible(zichtbaar);
}

void Hakselaarbord::toonTweedePijl(bool zichtbaar)
{
    for (forms::Line* l : tweedePijl)
        l->setVisible(zichtbaar);
}

void Hakselaarbord::wisselHonderd(forms::CommandButton& stap, const QString& opschrift)
{
    cmd100(1).hide();
    toonPijl(false);
    for (int i = 1; i <= 10; ++i)
        cmd10(i).show();
    cmd10(0).hide();
    stap.setCaption(opschrift).show();
}

void Hakselaarbord::wisselTiental(forms::Control& tiental, forms::CommandButton& stap, const QString& opschrift)
{
    tiental.hide();
    for (auto& [i, eenheid] : shp1)
        eenheid->show();
    stap.setCaption(opschrift).show();
}

void Hakselaarbord::streepEenhedenDoor(int aantal, forms::CommandButton& stap)
{
    for (int i = 0; i < aantal; ++i)
        lijnmin1(i).show();
    txtuitkomst.setText("");
    txtuitkomst.setFocus();
    stap.hide();
    cmdcontrole.show();
}

void Hakselaarbord::controleerGetal(int uitkomst, const QString& som)
{
    txtuitkomst.setText(common::numeriekOfNul(txtuitkomst.text()));
    const bool juist = common::isJuist(txtuitkomst.text(), uitkomst);
    if (juist) {
        txtuitkomst.setBackColor(kleur::juist);
    } else {
        txtuitkomst.setBackColor(kleur::fout);
        txtuitkomst.setForeColor(kleur::wit);
    }
    txtuitkomst.setEnabled(false);
    toonOordeel(juist, som);
    startknop.show();
    cmdstop.show();
    cmdcontrole.hide();
}

void Hakselaarbord::toonOordeel(bool juist, const QString& som)
{
    if (juist) {
        common::Randomize();
        beloningnr = int16_t(common::Int(common::Rnd() * 8));
        imgpop(beloningnr).show();
    }
    const std::uint32_t kleur = juist ? kleur::oordeelJuistHakselaar : kleur::oordeelFout;
    shppop.back(kleur).borderColour(kleur).show();
    lblmemo.back(kleur).caption((juist ? "prima" : "fout") + CRLF + som).show();
}

void Hakselaarbord::verbergOordeel()
{
    for (auto& [i, img] : imgpop)
        img->hide();
    shppop.back(kleur::oordeelJuistHakselaar).borderColour(kleur::oordeelJuistHakselaar).hide();
    lblmemo.back(kleur::oordeelJuistHakselaar).caption("").hide();
}

void Hakselaarbord::wisoefening()
{
    for (auto& [i, knop] : cmd100)
        knop->hide();
    for (auto& [i, staaf] : cmd10)
        staaf->hide();
    txtuitkomst.setEnabled(true);
    txtuitkomst.setBackColor(kleur::wit);
    txtuitkomst.setForeColor(kleur::zwart);
    for (forms::Label* l : {&lblgetal1, &lblgetal2, &lblgetal2b, &lblgetal2c})
        l->setCaption("");
    txtuitkomst.setText("?");
    toonPijl(false);
    verbergOordeel();
    if (imghakselaar2) {
        imghakselaar.show();
        imghakselaar2->hide();
    }
    for (auto& [i, eenheid] : shp1)
        eenheid->hide();
    for (auto& [i, streep] : lijnmin1)
        streep->hide();
}

} // namespace exchange
