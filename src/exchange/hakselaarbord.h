#pragma once

#include "forms/form.h"

#include <QLine>
#include <QPoint>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace exchange {

// Where one chopper window puts the pieces of its board and which pieces it has. Each window fills
// in its own numbers; the board builds the controls in an order that keeps the pieces in front of
// the areas they stand on.
struct HakselaarOntwerp {
    QString naam;
    QString titel;
    int hoogte = 7935;

    int somBalkLeft = 0;           // Shape3
    bool tweedeAftrekking = false; // the sum bar has a second "-" step (lblmin2 shown)

    // The hundreds: draggable buttons cmd100 (the upper right one can be dragged) or plain pictures img100H.
    bool honderdKnoppen = true;
    int honderdMaat = 975;
    std::array<QPoint, 11> honderden{};

    // The tens cmd10(0 …): their places by index, and which of them can be dragged.
    std::vector<QPoint> tientallen;
    std::vector<int> sleepbareTientallen;

    std::array<QLine, 3> pijl{};                    // lijnpijl1, lijnpijl2, lijnpijl3
    std::optional<std::array<QLine, 3>> tweedePijl; // lijnpijlT, lijnpijlT2, lijnpijlT3
    forms::Twips kader;                             // Shape1
    forms::Twips hakselaar;                         // imghakselaar (and imghakselaar2)
    bool tweedeHakselaar = false;

    forms::Twips pop;   // shppop
    forms::Twips memo;  // lblmemo
    QPoint beloningVan; // imgpop(0); the others step towards beloningTot
    QPoint beloningTot; // imgpop(7)

    QStringList stapknoppen; // in the order of the steps, all at one place
    forms::Twips stapknop;

    // The grey tray with ten ones and their crossing-out strokes.
    std::optional<forms::Twips> bak; // Shape2
    int bovenrij = 0;                // Top of the upper row of ones; the lower row is 600 lower

    bool uitkomstLabel = false; // lbluitkomst, the result kept as text

    QString balkNaam; // the button bar
    forms::Twips balk;
    std::uint32_t balkKleur = 0;
    forms::Twips stop;
    forms::Twips controle;
    QString controleBeeld;
    std::uint32_t controleKleur = 0;
    QString startNaam;
    forms::Twips start;
    QString logoNaam;
    QPoint logo;
};

// The chopper: a subtraction on a bar, hundreds and tens on a block area, a chopper picture that
// exchanges what is dragged onto it, a tray of ones, the verdict panel with a reward picture. The
// windows give the numbers and the steps; the board holds the pieces and what is done alike.
class Hakselaarbord : public forms::Form {
protected:
    explicit Hakselaarbord(const HakselaarOntwerp& ontwerp);

    void Form_Load() override { centreer(); }
    void Form_Activate() override { centreer(); }

private:
    const HakselaarOntwerp o;

    QString naamVanStap(int i) const { return i < o.stapknoppen.size() ? o.stapknoppen[i] : QString(); }

protected:
    // Front to back: arrows, strokes and ones, the sum, the verdict, the chopper, the hundreds, then
    // the areas behind them.
    forms::Line& lijnpijl1 =
        line("lijnpijl1", o.pijl[0].x1(), o.pijl[0].y1(), o.pijl[0].x2(), o.pijl[0].y2()).lineWidth(5).hidden();
    forms::Line& lijnpijl2 =
        line("lijnpijl2", o.pijl[1].x1(), o.pijl[1].y1(), o.pijl[1].x2(), o.pijl[1].y2()).lineWidth(5).hidden();
    forms::Line& lijnpijl3 =
        line("lijnpijl3", o.pijl[2].x1(), o.pijl[2].y1(), o.pijl[2].x2(), o.pijl[2].y2()).lineWidth(5).hidden();
    std::vector<forms::Line*> tweedePijl = maakTweedePijl();
    forms::ControlArray<forms::Line> lijnmin1 = maakStrepen();
    forms::ControlArray<forms::Shape> shp1 = maakEenheden();
    forms::Shape* Shape2 =
        o.bak ? &shape("Shape2", *o.bak, forms::ShapeKind::RoundedRectangle).back(0x808080).opaque() : nullptr;

    forms::Label& lblgetal1 = somLabel("lblgetal1", {120, 120, 1575, 615});
    forms::Label& lblmin = somLabel("lblmin", {1560, 120, 855, 615}).caption("-");
    forms::Label& lblgetal2 = somLabel("lblgetal2", {2400, 120, 1590, 630});
    forms::Label& lblgelijk = somLabel("lblgelijk", {3960, 120, 855, 615}).caption("=");
    forms::Label& lblgetal2b = somLabel("lblgetal2b", {4680, 120, 1575, 615});
    forms::Label& lblmin2 = o.tweedeAftrekking ? somLabel("lblmin2", {6120, 120, 1095, 615}).caption("-")
                                               : somLabel("lblmin2", {6120, 120, 1095, 615}).caption("+").hidden();
    forms::Label& lblgetal2c = somLabel("lblgetal2c", {7200, 120, 1590, 630});
    forms::Label& lblgelijk2 = somLabel("lblgelijk2", {8760, 120, 1215, 615}).caption("=");
    // The right result as text; empty until the first start, so that a check before it is judged wrong.
    forms::Label* lbluitkomst = o.uitkomstLabel ? &label("lbluitkomst", {10440, 120, 975, 615})
                                                       .back(0xFF8080)
                                                       .font("Arial", 27.75)
                                                       .centre()
                                                       .caption("")
                                                       .hidden()
                                                : nullptr;
    forms::TextBox& txtuitkomst =
        textBox("txtuitkomst", {10200, 0, 1575, 1005}).back(0xFFFFFF).fore(0).font("Arial", 36).centre().setText("?");

    forms::Label& lblmemo = label("lblmemo", o.memo).fore(0xFFFFFF).back(37632).font("Arial", 15.75).centre().hidden();
    forms::ControlArray<forms::Image> imgpop = array<forms::Image>("imgpop", 0, 7, [this](int i) {
        const QPoint p = o.beloningVan + (o.beloningTot - o.beloningVan) * i / 7;
        return forms::Twips{p.x(), p.y(), 1200, 1200};
    });
    forms::Shape& shppop =
        shape("shppop", o.pop, forms::ShapeKind::RoundedRectangle).back(37632).borderColour(37632).opaque().hidden();

    forms::Image& imghakselaar = image("imghakselaar", o.hakselaar).picture("hakselaar");
    forms::Image* imghakselaar2 =
        o.tweedeHakselaar ? &image("imghakselaar2", o.hakselaar).picture("hakselaar").hidden() : nullptr;
    forms::Shape& Shape1 = shape("Shape1", o.kader, forms::ShapeKind::RoundedRectangle).back(0xFFFFFF).opaque();

    forms::ControlArray<forms::Image> img100H = maakHonderdPrenten();
    forms::Image& logo = image(o.logoNaam, {o.logo.x(), o.logo.y(), 480, 420}).picture("logo");

    forms::Shape& Shape3 =
        shape("Shape3", {o.somBalkLeft, 0, 11895, 975}).back(0xD5006A).borderColour(0xD5006A).opaque();
    forms::Shape& Shape5 = shape("Shape5", {0, 960, 5295, 6015}).back(0xC0E0FF).borderColour(0xC0E0FF).opaque();
    forms::Shape& knoppenbalk = shape(o.balkNaam, o.balk).back(o.balkKleur).borderColour(o.balkKleur).opaque();

    // The buttons lie in front of all of the above.
    forms::ControlArray<forms::CommandButton> cmd100 = maakHonderdKnoppen();
    forms::ControlArray<forms::CommandButton> cmd10 = maakTientallen();
    forms::CommandButton& stap1 = stapknop(naamVanStap(0));
    forms::CommandButton* stap2 = o.stapknoppen.size() > 1 ? &stapknop(naamVanStap(1)) : nullptr;
    forms::CommandButton& cmdstop = button("cmdstop", o.stop).graphical(0x000080).picture("stopknop").tip("stop !");
    forms::CommandButton& cmdcontrole =
        button("cmdcontrole", o.controle).graphical(o.controleKleur).picture(o.controleBeeld).tip("controle").hidden();
    forms::CommandButton& startknop =
        button(o.startNaam, o.start).graphical(0xC000C0).picture("startknop").tip("start");

    // The hundreds on the board, whichever kind this window shows.
    forms::Control& honderd(int i) const
    {
        return cmd100.contains(i) ? static_cast<forms::Control&>(cmd100(i)) : img100H(i);
    }

    int16_t beloningnr = 0;

    // Shared steps of the chopper windows.
    // Puts the hundreds 1 to `aantal` on the board; the hundred 0 is never shown.
    void toonHonderden(int aantal);
    void toonPijl(bool zichtbaar);
    void toonTweedePijl(bool zichtbaar);
    // The hundred dragged onto the chopper becomes ten tens; the step button takes some away.
    void wisselHonderd(forms::CommandButton& stap, const QString& opschrift);
    // The ten dragged onto the chopper becomes ten ones.
    void wisselTiental(forms::Control& tiental, forms::CommandButton& stap, const QString& opschrift);
    // Crosses out the first `aantal` ones, from the lower right square leftwards.
    void streepEenhedenDoor(int aantal, forms::CommandButton& stap);
    // Judges the answer box by value: coloured and closed, with the verdict panel.
    void controleerGetal(int uitkomst, const QString& som);
    // The verdict panel: "prima" with a reward picture, or "fout"; and the sum with its result.
    void toonOordeel(bool juist, const QString& som);
    void verbergOordeel();
    void wisoefening();
    static QString aftreksom(int getal1, int getal2, int uitkomst);

private:
    forms::Label& somLabel(const QString& naam, const forms::Twips& plaats);
    forms::CommandButton& stapknop(const QString& naam);
    std::vector<forms::Line*> maakTweedePijl();
    forms::ControlArray<forms::Line> maakStrepen();
    forms::ControlArray<forms::Shape> maakEenheden();
    forms::ControlArray<forms::Image> maakHonderdPrenten();
    forms::ControlArray<forms::CommandButton> maakHonderdKnoppen();
    forms::ControlArray<forms::CommandButton> maakTientallen();
};

} // namespace exchange
