/*
 * Builds and drives the bead board of a bead window. The constructor lays out buttons, sum row,
 * split legs, dots, 21 beads with their numbers, bars, birds and bands from the window's Ontwerp,
 * then wires the four buttons. One exercise runs start, then naar10, then verder: start draws the
 * numbers in trekGetallen and places the bird on the first number, naar10 jumps the bird to bead
 * 10 and writes the part to the ten, and verder jumps to the end bead and writes the rest and the
 * result. These handlers share the drawn numbers through the public int16 fields.
 */
#include "bridging/kralenbord.h"

#include "common/kleuren.h"
#include "common/logo.h"
#include "common/random.h"
#include "forms/registry.h"

namespace bridging {

using common::Int;
using common::Rnd;
using forms::Twips;

namespace {

constexpr std::uint32_t band = 0xFF9E3E;
constexpr std::uint32_t zilver = 0xC0C0C0;
constexpr std::uint32_t donkerrood = 0x000080;
constexpr std::uint32_t stipRood = 0x0000C0;
constexpr std::uint32_t groeneBand = 0x259500;

constexpr int somHoogte = 735;
constexpr double somGrootte = 27.75;

// A bead's left edge; its centre lies 97 further.
constexpr int kraalLeft(int i)
{
    // Beads are 570 apart: bead 0 sits at 120, bead 10 at 5820 and bead 20 at 11520.
    return 120 + 570 * i;
}
constexpr int kraalMidden(int i)
{
    return kraalLeft(i) + 97;
}

// The birds stand above their beads; those on the bars of 0, 10 and 20 sit higher, on top of the bar.
Twips figuurPlaats(int i)
{
    // Example: bead 5 has its centre at 3067, so its bird starts at 2767; beads 0 and 20 use the
    // lefts of their bars instead.
    const int left = i == 0 ? 0 : i == 20 ? 11280 : kraalMidden(i) - 300;
    const int top = i == 0 || i == 20 ? 3360 : i == 10 ? 3480 : 3720;
    return {left, top, 600, 960};
}

// The numbers under the beads: each centred on its bead, the two at the ends as wide as their bars.
Twips cijferPlaats(int i, int breedte)
{
    if (i == 0)
        return {0, 4560, 615, 495};
    if (i == 20)
        return {11280, 4560, 615, 495};
    return {kraalMidden(i) - breedte / 2, 4560, breedte, 495};
}

// The fixed numbers 0 … 20 of the window up to 20, named as they were designed: Label1 under bead 0,
// Label2 under 10, Label3 under 20, Label4 … Label12 under 1 … 9 and Label13 … Label21 under 11 … 19.
QString vastLabel(int kraal)
{
    // Example: bead 5 gives Label8 and bead 15 gives Label17, since Label13 starts at bead 11.
    int nummer = 0;
    if (kraal == 0)
        nummer = 1;
    else if (kraal == 10)
        nummer = 2;
    else if (kraal == 20)
        nummer = 3;
    else if (kraal < 10)
        nummer = kraal + 3;
    else
        nummer = kraal + 2;
    return QStringLiteral("Label%1").arg(nummer);
}

QString getal(int n)
{
    return QString::number(n);
}

} // namespace

// Members are built in declaration order, not in the order of this list. So maak_ and ontwerp_
// come first, cijfers_ exists before maakCijfers fills it, and lblplus exists before lblplus2 and
// lblplus3 copy its sign.
Kralenbord::Kralenbord(forms::Form& venster, const Ontwerp& ontwerp)
    : maak_(venster), ontwerp_(ontwerp),
      cmdstop2(knop("cmdstop2", ontwerp.stopLeft, donkerrood, "stopknop", "stop !").hidden()),
      cmdstart(knop("cmdstart", ontwerp.startLeft, 0xC000C0, "startknop", ontwerp.knopTips ? "start" : "")),
      cmdnaar10(stapknop("cmdnaar10", ontwerp.naar10Left)), cmdverder(stapknop("cmdverder", ontwerp.verderLeft)),
      shpstip(stippen()), lnetot10(been("lnetot10", ontwerp.beenLinks, -1)),
      lneverder10(been("lneverder10", ontwerp.beenRechts, 1)), lblmult1(somLabel("lblmult1", 0)),
      lblplus(somLabel("lblplus", 1, ontwerp.aftrekken ? "-" : "+")), lblmult2(somLabel("lblmult2", 2)),
      lblgelijk(somLabel("lblgelijk", 3, "=")), lblgetal1b(somLabel("lblgetal1b", 4)),
      lblplus2(somLabel("lblplus2", 5, lblplus.caption())), lblgetal2b(somLabel("lblgetal2b", 6)),
      lblplus3(somLabel("lblplus3", 7, lblplus.caption())), lblgetal2c(somLabel("lblgetal2c", 8)),
      lblgelijk2(somLabel("lblgelijk2", 9, "=")), lbluitkomst(somLabel("lbluitkomst", 10)),
      lbltot10b(splitsLabel("lbltot10b", ontwerp.tot10Left)),
      lblverder10b(splitsLabel("lblverder10b", ontwerp.verder10Left)),
      Image2(maak_.image("Image2", {ontwerp.logoLeft, 7440, 480, 420})
                 .picture("logo")
                 .tip(ontwerp.logoTip ? common::logoTip : QString())),
      Shpdraad(kralen()), lblcif(maakCijfers()), Line1(maak_.line("Line1", 240, 4440, 11520, 4440).lineWidth(3)),
      Shape1(staaf("Shape1", 0, 3960)), Shape2(staaf("Shape2", 5640, 4080)), Shape3(staaf("Shape3", 11280, 3960)),
      imghum(maak_.array<forms::Image>("imghum", 0, 20, figuurPlaats)),
      Shape4(maak_.shape("Shape4", {0, 5760, 11895, 2175}).opaque().back(groeneBand).borderColour(groeneBand)),
      Shape5(maak_.shape("Shape5", {0, 0, 11895, 2535}).opaque().back(band).borderColour(band))
{
    for (const auto& figuur : imghum)
        figuur.second->picture(ontwerp.aftrekken ? "figuurmin" : "figuurplus").hidden();

    cmdstart.onClick([this] { cmdstart_Click(); });
    cmdnaar10.onClick([this] { cmdnaar10_Click(); });
    cmdverder.onClick([this] { cmdverder_Click(); });
    cmdstop2.onClick([this] { cmdstop2_Click(); });
}

forms::CommandButton& Kralenbord::knop(const QString& naam, int left, std::uint32_t kleur, const QString& prent,
                                       const QString& tip)
{
    return maak_.button(naam, {left, ontwerp_.knopTop, 1815, 855}).graphical(kleur).picture(prent).tip(tip);
}

// The two step buttons show a bird in flight, and no caption.
forms::CommandButton& Kralenbord::stapknop(const QString& naam, int left)
{
    const QString tip = !ontwerp_.knopTips ? QString() : ontwerp_.aftrekken ? "min" : "plus";
    return knop(naam, left, common::kleur::wit, ontwerp_.aftrekken ? "stapknopmin" : "stapknopplus", tip).hidden();
}

forms::Label& Kralenbord::somLabel(const QString& naam, int plaats, const QString& teken)
{
    // plaats runs from 0 to 10 over the eleven columns of the sum row and picks both the left and
    // the width.
    const auto i = std::size_t(plaats);
    return maak_.label(naam, {ontwerp_.somLeft[i], ontwerp_.somTop, ontwerp_.somWidth[i], somHoogte})
        .font("Arial", somGrootte)
        .centre()
        .back(band)
        .caption(teken);
}

forms::Label& Kralenbord::splitsLabel(const QString& naam, int left)
{
    return maak_.label(naam, {left, ontwerp_.splitsTop, 615, 615})
        .font("Arial", somGrootte)
        .centre()
        .back(band)
        .hidden();
}

// A leg of the split: from its start 240 outwards (richting -1 to the left, 1 to the right) and 360 down.
forms::Line& Kralenbord::been(const QString& naam, Punt begin, int richting)
{
    return maak_.line(naam, begin.left, begin.top, begin.left + 240 * richting, begin.top + 360).lineWidth(3).hidden();
}

forms::ControlArray<forms::Shape> Kralenbord::stippen()
{
    forms::ControlArray<forms::Shape> stip;
    const auto maakStip = [&](int index, Punt plaats) {
        stip.add(maak_.shape("shpstip", index, {plaats.left, plaats.top, 135, 255}, forms::ShapeKind::Oval)
                     .opaque()
                     .back(stipRood)
                     .borderColour(stipRood)
                     .borderWidth(6)
                     .hidden());
    };
    // The dot in the split lies in front of the one in the sum row; they never overlap.
    maakStip(stipSplitsing(), ontwerp_.stipSplitsing);
    // Index 1 is always the dot in the sum row; the dot in the split is 0 when adding and 2 when
    // subtracting.
    maakStip(1, ontwerp_.stipRij);
    return stip;
}

forms::ControlArray<forms::Shape> Kralenbord::kralen()
{
    forms::ControlArray<forms::Shape> kralen;
    for (int i = 0; i <= 20; ++i)
        kralen.add(
            maak_.shape("Shpdraad", i, {kraalLeft(i), 4320, 195, 195}, forms::ShapeKind::Circle).opaque().back(zilver));
    return kralen;
}

forms::ControlArray<forms::Label> Kralenbord::maakCijfers()
{
    const auto cijferlabel = [](forms::Label& label, double grootte) -> forms::Label& {
        return label.back(donkerrood).fore(common::kleur::wit).font("Arial", grootte).centre();
    };
    forms::ControlArray<forms::Label> cijfers;
    // In the window up to 20 the labels stay out of the returned array, so lblcif is empty there
    // and only cijfers_ records them.
    if (ontwerp_.getallen == Getallen::TotTwintig) {
        for (int i = 0; i <= 20; ++i) {
            // Two digits at this size need a little more than the bead's own room to show whole.
            const int breedte = i < 10 ? 255 : 435;
            const Twips plaats{kraalMidden(i) - breedte / 2, 4560, breedte, 495};
            cijfers_.at(std::size_t(i)) = &cijferlabel(maak_.label(vastLabel(i), plaats), 18).caption(getal(i));
        }
        return cijfers;
    }
    // Three-digit numbers get small type in wide cells, and two-digit numbers get large type in
    // narrower cells.
    const double grootte = ontwerp_.groteCijfers ? 14.25 : 9.75;
    const int breedte = ontwerp_.groteCijfers ? 375 : 555;
    for (int i = 0; i <= 20; ++i) {
        forms::Label& label = cijferlabel(maak_.label("lblcif", i, cijferPlaats(i, breedte)), grootte);
        cijfers.add(label);
        cijfers_.at(std::size_t(i)) = &label;
    }
    return cijfers;
}

forms::Shape& Kralenbord::staaf(const QString& naam, int left, int top)
{
    return maak_.shape(naam, {left, top, 615, 2055}, forms::ShapeKind::RoundedRectangle)
        .opaque()
        .back(donkerrood)
        .borderColour(donkerrood);
}

// ---- the board's procedures

void Kralenbord::wisoefening()
{
    // Resetting every bead to silver wipes out the green trail that springNaar leaves. The signs
    // are hidden rather than cleared, so toonsomrij can show them again.
    verbergFiguren();
    for (const auto& kraal : Shpdraad)
        kraal.second->setBackColor(zilver);
    for (forms::Label* label : {&lblgetal1b, &lblgetal2b, &lblgetal2c, &lbluitkomst})
        label->setCaption({});
    for (forms::Label* label : {&lblmult1, &lblmult2, &lblplus, &lblgelijk, &lblplus2, &lblplus3, &lblgelijk2})
        label->hide();
}

void Kralenbord::toonsomrij()
{
    for (forms::Label* label : {&lblgetal2b, &lblgetal2c, &lbluitkomst})
        label->setCaption({});
    for (forms::Label* label : {&lblmult1, &lblmult2, &lblplus, &lblgelijk, &lblplus2, &lblplus3, &lblgelijk2})
        label->show();
}

void Kralenbord::wisbogen()
{
    lnetot10.hide();
    lneverder10.hide();
    // The split labels are emptied but keep their visibility; cmdnaar10_Click shows them again.
    lbltot10b.setCaption({});
    lblverder10b.setCaption({});
}

void Kralenbord::vulgetallenlijn()
{
    // Example: H = 3 and T = 4 number the beads 340 to 360, so bead 10 reads 350, the ten the bird
    // jumps to.
    for (auto& [i, label] : lblcif)
        label->setCaption(getal(100 * H + 10 * T + i));
}

void Kralenbord::brugcorrectie()
{
    // The caller must set s = e + d first. The tests run from high to low, so the last one that
    // holds wins: s = 9 ends with d = 9, s = 10 with 8, s = 11 with 7, s = 12 with 6, and 13 or
    // more leaves d unchanged.
    const int som = s;
    if (som <= 12)
        d = 6;
    if (som <= 11)
        d = 7;
    if (som <= 10)
        d = 8;
    if (som <= 9)
        d = 9;
}

// ---- the handlers

void Kralenbord::cmdstart_Click()
{
    wisbogen();
    cmdnaar10.show();
    cmdstart.hide();
    cmdstop2.hide();
    // wisoefening hides the signs and toonsomrij shows them again, so this order leaves a cleared
    // sum row with its signs visible.
    wisoefening();
    toonsomrij();
    common::Randomize();
    trekGetallen();

    // When subtracting, the first number is M, the larger one where the bird starts; when adding,
    // it is N.
    lblgetal1b.setCaption(getal(ontwerp_.aftrekken ? M : N));
    lblmult1.setCaption(lblgetal1b.caption());
    lblmult2.setCaption(getal(d));
    // When subtracting, the bird starts on bead s, because M = 100·H + 10·T + s; when adding, it
    // starts on bead e.
    springNaar(ontwerp_.aftrekken ? s : e);
    geefFocus(cmdnaar10);
}

// Draws the numbers and corrects the units so that every sum crosses exactly one ten.
void Kralenbord::trekGetallen()
{
    if (ontwerp_.getallen == Getallen::HTE)
        H = std::int16_t(Int(Rnd() * 8) + 1);
    if (ontwerp_.getallen != Getallen::TotTwintig)
        T = std::int16_t(Int(Rnd() * 8) + 1);
    e = std::int16_t(Int(Rnd() * 9) + 1);
    if (ontwerp_.getallen != Getallen::TotTwintig)
        vulgetallenlijn();
    d = std::int16_t(Int(Rnd() * 9) + 1);

    // These fixes raise small units before the correction: e = 1 always becomes 7, and e = 2, 3 or
    // 4 is replaced unless d is at least 9, 8 or 7 respectively.
    if (e == 1)
        e = 7;
    if (e == 2 && d <= 8)
        e = 8;
    if (e == 3 && d <= 7)
        e = 5;
    if (e == 4 && d <= 6)
        e = 9;
    // Example: e = 7 and d = 2 give s = 9, so the first brugcorrectie sets d = 9 and s becomes 16;
    // the second pass then leaves d alone, since 16 > 12.
    s = std::int16_t(e + d);
    brugcorrectie();
    s = std::int16_t(e + d);
    brugcorrectie();

    honderdtal = std::int16_t(100 * H);
    tiental = std::int16_t(10 * T);
    s = std::int16_t(e + d);
    if (!ontwerp_.aftrekken) {
        // Adding example with T = 4, e = 7 and d = 9: N = 47, k = 3 and R = 56, and the bird goes
        // from bead 7 to bead 10 to bead 16.
        N = std::int16_t(honderdtal + tiental + e);
        k = std::int16_t(10 - e);
        R = std::int16_t(N + d);
        return;
    }
    // Subtracting example with T = 4, e = 3 and d = 8: N = 43, M = 51 and r = 7, and d − r = 1. Up
    // to 20, H and T stay 0, so u = s − 10 gives that same part.
    N = std::int16_t(honderdtal + tiental + e);
    M = std::int16_t(N + d);
    if (ontwerp_.getallen == Getallen::TotTwintig)
        u = std::int16_t(s - 10);
    else
        r = std::int16_t(10 - e);
}

void Kralenbord::cmdnaar10_Click()
{
    // Bead 10 is the ten being crossed because the beads are numbered from the drawn tens; for 51
    // − 8 it reads 50.
    springNaar(10);
    if (!ontwerp_.aftrekken)
        lblgetal2b.setCaption(getal(k));
    else
        lblgetal2b.setCaption(getal(ontwerp_.getallen == Getallen::TotTwintig ? u : d - r));
    lbltot10b.setCaption(lblgetal2b.caption()).show();
    lnetot10.show();
    lblverder10b.show();
    lneverder10.show();
    shpstip(stipSplitsing()).show();
    shpstip(1).show();
    cmdnaar10.hide();
    cmdverder.show();
    geefFocus(cmdverder);
}

void Kralenbord::cmdverder_Click()
{
    if (!ontwerp_.aftrekken) {
        // Adding ends on bead s with the rest d − k. Subtracting ends on bead e, whose number is
        // the result N, with the rest r, or d − u up to 20.
        springNaar(s);
        lblgetal2c.setCaption(getal(d - k));
        lbluitkomst.setCaption(getal(R));
    } else {
        springNaar(e);
        lblgetal2c.setCaption(getal(ontwerp_.getallen == Getallen::TotTwintig ? d - u : r));
        lbluitkomst.setCaption(getal(N));
    }
    lblverder10b.setCaption(lblgetal2c.caption());
    shpstip(stipSplitsing()).hide();
    shpstip(1).hide();
    cmdverder.hide();
    cmdstart.show();
    cmdstop2.show();
    geefFocus(cmdstart);
}

void Kralenbord::cmdstop2_Click()
{
    // Stop shows frmkiesbasis, hides this window and clears the board, so the board reopens empty.
    forms::show("frmkiesbasis");
    maak_.form().Hide();
    wisoefening();
    wisbogen();
}

void Kralenbord::springNaar(int kraal)
{
    verbergFiguren();
    imghum(kraal).show();
    Shpdraad(kraal).setBackColor(common::kleur::juist);
}

void Kralenbord::verbergFiguren()
{
    for (const auto& figuur : imghum)
        figuur.second->hide();
}

void Kralenbord::geefFocus(forms::CommandButton& knop)
{
    if (ontwerp_.focusVolgt)
        knop.setFocus();
}

} // namespace bridging
