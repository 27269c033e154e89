/*
 * Builds and runs the shared board of the base-ten block windows. The constructor lays out every
 * control from the Opzet flags, front to back, and then connects the events to virtual step
 * handlers that the subclasses fill in. A sum runs from start, which clears the board and draws
 * numbers through trekGetallen, through the step buttons, to openAntwoord and controle. Controle
 * judges txtuitkomst against uitkomst and then calls naOordeel. Stop shows frmkiesbasis and clears
 * the board through wisoefening and wisVenster. Block pictures sit in control arrays indexed 0 to
 * 10, where index 0 is the loose piece, and toon and verberg show or hide an inclusive range of
 * indices.
 */
#include "bridging/blokbord.h"

#include "common/antwoordvak.h"
#include "common/kleuren.h"
#include "common/logo.h"
#include "common/random.h"
#include "forms/registry.h"

#include <array>

namespace bridging {

using forms::CRLF;
using forms::Twips;

namespace {

// Shared by the sum row labels and the Shape3 band behind them, so the two read as one strip.
constexpr std::uint32_t somKleur = 0xD5006A;
// Shared by the side-panel labels, lbluitleg and the Shape4 panel behind them.
constexpr std::uint32_t paneelKleur = 0x9F6B00;
constexpr std::uint32_t vlakRood = 0x0000C0;
constexpr std::uint32_t vlakGroen = 0x006400;
constexpr std::uint32_t stapknopKleur = 0x80FF80;

// One straight line segment in twips; three segments make an arrow: the shaft first, then the two
// strokes of the head.
struct Pijl {
    int x1, y1, x2, y2;
};
using Pijlen = std::array<Pijl, 3>;

// The arrow of the hundred's move: into the H area when adding, out of it into the T area when subtracting.
constexpr Pijlen pijlNaarH{{{6720, 2280, 5400, 2280}, {5400, 2280, 5880, 2040}, {5400, 2280, 5880, 2520}}};
// The head strokes meet at (6600, 1800), the shaft's right end, so this arrow points from the H
// area towards the T column.
constexpr Pijlen pijlNaarT{{{6600, 1800, 5280, 1800}, {6240, 1440, 6600, 1800}, {6240, 2160, 6600, 1800}}};
// The shaft is the same as in pijlNaarH, but the head sits at x 6720 instead of 5400, so the arrow
// points the other way.
constexpr Pijlen pijlNaarTE{{{6720, 2280, 5400, 2280}, {6360, 2040, 6720, 2280}, {6360, 2520, 6720, 2280}}};

// Adding always uses pijlNaarH, with or without ones; only subtracting picks its arrow by
// eenheden.
const Pijlen& pijlVan(bool aftrekken, bool eenheden)
{
    if (!aftrekken)
        return pijlNaarH;
    return eenheden ? pijlNaarTE : pijlNaarT;
}

// The arrow of the ten's move: from the E column into the T column when adding, the other way when subtracting.
constexpr Pijlen pijlEnaarT{{{8520, 1440, 7920, 1440}, {7920, 1440, 8280, 1680}, {7920, 1440, 8280, 1200}}};
// Same shaft as pijlEnaarT, with the head moved to the right end at x 8520.
constexpr Pijlen pijlTnaarE{{{8520, 1440, 7920, 1440}, {8160, 1200, 8520, 1440}, {8160, 1680, 8520, 1440}}};

constexpr std::uint32_t kolomGrijs = 0x8C8C8C;

// The reward pictures of the tens windows; the tens-and-ones windows show them lower, beside their E column.
constexpr std::array<Twips, 8> beloningen{{{8400, 1440, 1185, 1290},
                                           {8280, 1440, 1230, 1320},
                                           {8280, 1680, 1185, 990},
                                           {8400, 1440, 1215, 1035},
                                           {8280, 1440, 1365, 1170},
                                           {8400, 1440, 1140, 1275},
                                           {8400, 1320, 1185, 1245},
                                           {8280, 1440, 1260, 1035}}};
// Used only by subtracting tens-and-ones windows, which replace both left and top and keep the
// size. Reward 4, for example, goes to left 8280, top 3600, at 1365 by 1170.
constexpr std::array<int, 8> beloningTopsTEaf{3480, 3480, 3480, 3480, 3600, 3480, 3600, 3600};
constexpr std::array<int, 8> beloningLeftsTEaf{8400, 8280, 8280, 8280, 8280, 8280, 8400, 8280};

} // namespace

// ---- the places of the block pictures; index 0 is the loose picture, or one never shown

Twips Blokbord::honderdPlaats(int k, const Opzet& o)
{
    // The loose hundred lies inside the H area when subtracting, at (4440, 1440), and right of it
    // at (6840, 1920) when adding.
    if (k == 0)
        return o.aftrekken ? Twips{4440, 1440, 900, 900} : Twips{6840, 1920, 900, 900};
    // When subtracting, hundreds 9 and 10 share the loose hundred's column: 10 sits exactly on the
    // loose one's place, and 9 sits below it at top 2640.
    if (o.aftrekken && k >= 9)
        return Twips{4440, k == 9 ? 2640 : 1440, 900, 900};
    // Hundreds go in pairs, one column per pair, 960 twips apart, with odd k in the top row. For
    // example k 5 lands at (2520, 1440) and k 8 at (3480, 2640).
    return Twips{600 + 960 * ((k - 1) / 2), k % 2 == 1 ? 1440 : 2640, 900, 900};
}

Twips Blokbord::tienPlaats(int k, const Opzet& o)
{
    // Without ones, the loose ten lies at the bottom left of the board, away from the T column.
    if (k == 0) {
        if (!o.eenheden)
            return Twips{120, 5760, 900, 90};
        return o.aftrekken ? Twips{6840, 1440, 900, 90} : Twips{8640, 1320, 900, 90};
    }
    // The subtracting tens-and-ones layout puts ten 10 on top at 1440 and stacks 1 to 9 below it
    // from 1680, so k 9 lands at 3600. In the other layout ten 10 lands at 1320 + 9 × 240 = 3480.
    if (o.eenheden && o.aftrekken)
        return Twips{6840, k == 10 ? 1440 : 1680 + 240 * (k - 1), 900, 90};
    return Twips{6840, 1320 + 240 * (k - 1), 900, 90};
}

Twips Blokbord::bijTienPlaats(int k, const Opzet&)
{
    // The same for every Opzet. The green area's tens run from top 4080 for k 1 to 6240 for k 10.
    return k == 0 ? Twips{1200, 6360, 900, 90} : Twips{6840, 4080 + 240 * (k - 1), 900, 90};
}

Twips Blokbord::beloningPlaats(int i, const Opzet& o)
{
    // Adding tens-and-ones windows keep each reward's left and move it down 2040 twips, beside
    // their E column.
    Twips plaats = beloningen[std::size_t(i)];
    if (o.eenheden && o.aftrekken) {
        plaats.left = beloningLeftsTEaf[std::size_t(i)];
        plaats.top = beloningTopsTEaf[std::size_t(i)];
    } else if (o.eenheden) {
        plaats.top += 2040;
    }
    return plaats;
}

// ---- making the board

// The controls are made front to back: within its layer, a control made earlier lies in front of one
// made later, and the buttons' order is the tab order.
Blokbord::Blokbord(const QString& name, const QString& caption, const Opzet& o)
    : forms::Form(name, caption, 11880, 7935, 0x8000000F), opzet(o)
{
    // The buttons come first, so they lie in front of everything and their order of making is the
    // tab order.
    maakKnoppen();
    maakBlokken();
    maakSomEnZijpaneel();
    // The areas and backgrounds come last so that every block, arrow and label lies in front of
    // them.
    maakVlakken();
    maakSleepbaar();
    // The three markers share one place: E lies in front of T, and both in front of H.
    if (opzet.eenheden)
        naarVoren({lbl1tje, lbl10tje});
    // Last, because it needs every control to exist, and it tests cmdbijEen, cmdrestEen and
    // lblshape2 for null.
    verbindHandlers();
}

void Blokbord::maakKnoppen()
{
    // The answer box shows "?" until openAntwoord empties it for the child's answer.
    txtuitkomst = &textBox("txtuitkomst", {9960, 0, 1815, 915}).font("Arial", 36).centre();
    txtuitkomst->setText("?");
    // Of step buttons shown at once, the first made lies in front.
    if (opzet.eenheden) {
        // These two exist only in tens-and-ones windows; everywhere else they stay null, and every
        // use checks for that.
        cmdrestEen = &stapknop("cmdrestEen");
        cmdbijEen = &stapknop("cmdbijEen");
    }
    // All step buttons share one place, set by stapknop, so when two are shown the one made
    // earlier hides the other.
    cmdrestT = &stapknop("cmdrestT");
    cmdbijTien = &stapknop("cmdbijTien");
    // Older windows swap the three main buttons around: start goes to 6360, controle to 3840 and
    // stop to 1440. Controle stays hidden until openAntwoord shows it.
    cmdstart = &hoofdknop("cmdstart", opzet.ouder ? 6360 : 4320, "startknop", "start", 0xC000C0);
    cmdcontrole = &hoofdknop("cmdcontrole", opzet.ouder ? 3840 : 6240, "controleknop", "controle", 0xC0FFC0).hidden();
    cmdstop = &hoofdknop("cmdstop", opzet.ouder ? 1440 : 8160, "stopknop", "stop !", 0x000080);
}

// The verdict text and the rewards, the markers, the block pictures and the arrows: all in front of the areas.
void Blokbord::maakBlokken()
{
    // The verdict text sits lower in tens-and-ones windows, 4800 against 2760, just as shppop
    // behind it sits at 3120 against 1080.
    lblmemo = &label("lblmemo", {8160, opzet.eenheden ? 4800 : 2760, 1575, 1455})
                   .fore(common::kleur::wit)
                   .back(0x0000FF)
                   .font("Arial", 15.75)
                   .centre()
                   .caption("fout")
                   .hidden();
    // Eight rewards, indices 0 to 7, which is the whole range that cmdcontrole_Click picks from
    // and that verberg clears.
    for (int i = 0; i <= 7; ++i)
        imgpop.add(image("imgpop", i, beloningPlaats(i, opzet)).picture(QStringLiteral("beloning%1").arg(i)).hidden());
    // Made before the H and T markers, so the E marker lies in front of both.
    if (opzet.eenheden)
        lbl1tje = &marker("lbl1tje", "E", common::kleur::zwart, 0xFFFFFF);
    lbl100tje = &marker("lbl100tje", "H", common::kleur::wit, 0xFF8080);
    lbl10tje = &marker("lbl10tje", "T", common::kleur::wit, 0x0080FF);
    // These arrays have indices 0 to 10. img1E has no index 0, and index 0 of imgbijE is never
    // shown; toon and verberg skip missing indices.
    img100H = blokken("img100H", "honderdplaat", honderdPlaats);
    img10T = blokken("img10T", "tienstaaf", tienPlaats);
    imgbijT = blokken("imgbijT", "tienstaaf", bijTienPlaats);
    img1E = blokjesE("img1E", 1, 1200);
    imgbijE = blokjesE("imgbijE", 0, 3960);
    // These are null without ones, and toonPijlE skips the nulls.
    lijnpijlE1 = pijlE("lijnpijlE1", 0);
    lijnpijlE2 = pijlE("lijnpijlE2", 1);
    lijnpijlE3 = pijlE("lijnpijlE3", 2);
    lijnpijl1 = &pijl("lijnpijl1", 0);
    lijnpijl2 = &pijl("lijnpijl2", 1);
    lijnpijl3 = &pijl("lijnpijl3", 2);
    // Made after the rewards and lblmemo, so this rounded panel lies behind the verdict text and
    // the reward picture.
    shppop = &shape("shppop", {8040, opzet.eenheden ? 3120 : 1080, 1815, 3375}, forms::ShapeKind::RoundedRectangle)
                  .opaque()
                  .back(common::kleur::wit)
                  .hidden();
}

void Blokbord::maakSomEnZijpaneel()
{
    // The same sign goes into both sum-row operators, and stap and stapCaption use it as well.
    const QString teken = opzet.aftrekken ? "-" : "+";
    lblgetal1 = &somLabel("lblgetal1", {120, 120, 1575, 615});
    lblmin = &somLabel("lblmin", {1560, 120, 855, 615}).caption(teken);
    lblgetal2 = &somLabel("lblgetal2", {2400, 120, 1590, 630});
    lblgelijk = &somLabel("lblgelijk", {3960, 120, 855, 615}).caption("=");
    lblgetal2b = &somLabel("lblgetal2b", {4680, 120, 1575, 615});
    lblmin2 = &somLabel("lblmin2", {6120, 120, 1095, 615}).caption(teken);
    lblgetal2c = &somLabel("lblgetal2c", {7200, 120, 1590, 630});
    lblgelijk2 = &somLabel("lblgelijk2", {8760, 120, 1215, 615}).caption("=");

    // With three more labels the side panel needs shorter ones: each is 615 high instead of 1095,
    // spaced 840 apart instead of 1080.
    const bool kort = opzet.eenheden; // the tens-and-ones windows have three more side-panel labels
    lblHbij = &zijLabel("lblHbij", kort ? 1200 : 1440, kort ? 615 : 1095);
    lblHerbij = &zijLabel("lblHerbij", kort ? 2040 : 2520, kort ? 615 : 1095);
    lbltotaal = &zijLabel("lbltotaal", kort ? 2880 : 3600, kort ? 615 : 1095);
    if (opzet.eenheden) {
        lblEbij = &zijLabel("lblEbij", 3720, 615);
        lblEtot = &zijLabel("lblEtot", 4560, 615);
        lblsom = &zijLabel("lblsom", 5400, 615);
    }
    // Only newer windows have the explanation label. In older ones lbluitleg stays null, and
    // zetUitleg then does nothing.
    if (!opzet.ouder)
        lbluitleg = &label("lbluitleg", {0, 6600, 4095, 1215})
                         .fore(common::kleur::wit)
                         .back(paneelKleur)
                         .font("Arial", 15.75, true)
                         .centre()
                         .tip("leg uit");
    Image1 = &image("Image1", {11160, 7320, 480, 420}).picture("logo").tip(common::logoTip);
}

// The areas and the backgrounds, behind everything above.
void Blokbord::maakVlakken()
{
    // The narrow layout insets the H area to the left at 360 and shortens its width to 5295.
    lblH = &label("lblH", opzet.smal ? Twips{360, 1080, 5295, 2775} : Twips{120, 1080, 5895, 2775}).back(vlakRood);
    // lblT and lblbijT share the same left and width, so the red and green tens columns line up.
    lblT = &label("lblT", {kolomLeft(), 1080, kolomWidth(), 2775}).back(vlakRood);
    lblbijT = &label("lblbijT", {kolomLeft(), 3840, kolomWidth(), 2655}).back(vlakGroen);
    // The E area is a drop target in the subtracting windows and a plain label in the adding ones.
    if (opzet.eenheden && !opzet.aftrekken)
        lblEent = &label("lblEent", {8280, 1080, 1335, 615}).back(vlakRood);
    // Only this E area gets a drag-over handler, which verbindHandlers connects when the area
    // exists.
    if (opzet.eenheden && opzet.aftrekken)
        lblshape2 = &label("lblshape2", {8280, 1080, 1335, 615}).back(vlakRood);
    if (opzet.eenheden)
        Shape5 = &shape("Shape5", {8280, 3840, 1335, 615}).opaque().back(vlakGroen);
    // Shape2 is made hidden and is never shown here.
    if (opzet.eenheden && opzet.aftrekken)
        Shape2 = &shape("Shape2", {8280, 1920, 1335, 615}).opaque().back(vlakRood).hidden();
    Shape7 = &shape("Shape7", {360, 4080, 5295, 2055}, forms::ShapeKind::RoundedRectangle)
                  .borderColour(common::kleur::wit)
                  .borderWidth(5);
    Shape3 = &shape("Shape3", {0, 0, 11895, 975}).opaque().back(somKleur);
    Shape4 = &shape("Shape4", {9960, 960, 1935, 5775}).opaque().back(paneelKleur);
    Shape6 = &shape("Shape6", {0, 6600, 12975, 1335}).opaque().back(0xFFA74F);
    Shape1 = &shape("Shape1", {0, 960, 6135, 5655}).opaque().back(0x808080);
    // The subtracting layout adds Shape9 as its column background and moves Shape8 further down.
    // Controle hides Shape8, and wisoefening shows it again.
    if (opzet.eenheden && opzet.aftrekken) {
        Shape8 = &shape("Shape8", {8400, 7080, 1935, 5655}).opaque().back(kolomGrijs);
        Shape9 = &shape("Shape9", {8040, 960, 1935, 5655}).opaque().back(kolomGrijs);
    } else if (opzet.eenheden) {
        Shape8 = &shape("Shape8", {8040, 960, 1935, 5655}).opaque().back(kolomGrijs);
    }
}

void Blokbord::maakSleepbaar()
{
    // Only loose pieces can be dragged: the loose hundred, the green tens 1 to 10 (not index 0),
    // and the loose ten in tens-and-ones windows.
    img100H(0).dragAutomatic();
    for (auto& [i, tien] : imgbijT)
        if (i > 0)
            tien->dragAutomatic();
    if (opzet.eenheden)
        img10T(0).dragAutomatic();
}

void Blokbord::verbindHandlers()
{
    // Each lambda calls a virtual handler, so a subclass's step runs whenever the base control
    // fires.
    cmdstart->onClick([this] { cmdstart_Click(); });
    cmdcontrole->onClick([this] { cmdcontrole_Click(); });
    cmdstop->onClick([this] { cmdstop_Click(); });
    txtuitkomst->onClick([this] { txtuitkomst_Click(); });
    cmdbijTien->onClick([this] { cmdbijTien_Click(); });
    cmdrestT->onClick([this] { cmdrestT_Click(); });
    if (cmdbijEen)
        cmdbijEen->onClick([this] { cmdbijEen_Click(); });
    if (cmdrestEen)
        cmdrestEen->onClick([this] { cmdrestEen_Click(); });

    // A loose picture can still lie on the board after stop; moving it then must leave the empty board alone.
    img100H.onClick([this](int) {
        if (somStaat())
            img100H_Click();
    });
    img100H.onDragDrop([this](int, forms::Control&, double, double) {
        if (somStaat())
            img100H_DragDrop();
    });
    img10T.onClick([this](int) {
        if (somStaat())
            img10T_Click();
    });
    img10T.onDragDrop([this](int, forms::Control&, double, double) {
        if (somStaat())
            img10T_DragDrop();
    });
    // Drag-over fires while something is dragged across the area, before any drop.
    lblH->onDragOver([this](forms::Control&, double, double, forms::DragState) {
        if (somStaat())
            lblH_DragOver();
    });
    lblH->onDragDrop([this](forms::Control&, double, double) {
        if (somStaat())
            lblH_DragDrop();
    });
    lblT->onDragOver([this](forms::Control&, double, double, forms::DragState) {
        if (somStaat())
            lblT_DragOver();
    });
    if (lblshape2)
        lblshape2->onDragOver([this](forms::Control&, double, double, forms::DragState) {
            if (somStaat())
                lblshape2_DragOver();
        });
}

// All three main buttons share top 6960 and one size; only left, picture, tip and colour differ
// between them.
forms::CommandButton& Blokbord::hoofdknop(const QString& name, int left, const QString& face, const QString& tip,
                                          std::uint32_t colour)
{
    return button(name, {left, 6960, 1815, 855}).graphical(colour).picture(face).tip(tip);
}

forms::CommandButton& Blokbord::stapknop(const QString& name)
{
    // Every step button takes this same place, at stapknopLeft and top 4560, and starts hidden.
    return button(name, {opzet.stapknopLeft, 4560, 1935, 975}).graphical(stapknopKleur).font("Arial", 14.25).hidden();
}

forms::Line& Blokbord::pijl(const QString& name, int deel)
{
    // deel 0 is the shaft and deel 1 and 2 the head strokes, taken from the arrow chosen by
    // pijlVan.
    const Pijl& p = pijlVan(opzet.aftrekken, opzet.eenheden)[std::size_t(deel)];
    return line(name, p.x1, p.y1, p.x2, p.y2).lineWidth(5).hidden();
}

forms::Line* Blokbord::pijlE(const QString& name, int deel)
{
    // Without ones there is no E column, so no arrow is made and the member stays null.
    if (!opzet.eenheden)
        return nullptr;
    const Pijl& p = (opzet.aftrekken ? pijlTnaarE : pijlEnaarT)[std::size_t(deel)];
    return &line(name, p.x1, p.y1, p.x2, p.y2).lineWidth(5).hidden();
}

// The ones of the E column, two rows of five; index 0 of the green ones is never shown.
forms::ControlArray<forms::Image> Blokbord::blokjesE(const QString& name, int van, int top)
{
    forms::ControlArray<forms::Image> result;
    if (!opzet.eenheden)
        return result;
    // Two rows of five, 240 apart: k 1 goes to (8400, top), k 2 just below it, k 3 to (8640, top),
    // and k 10 to (9360, top + 240).
    for (int k = van; k <= 10; ++k) {
        const Twips plaats = k == 0 ? Twips{1440, 6120, 150, 135}
                                    : Twips{8400 + 240 * ((k - 1) / 2), k % 2 == 1 ? top : top + 240, 150, 135};
        result.add(image(name, k, plaats).picture("eenheid").hidden());
    }
    return result;
}

forms::Label& Blokbord::somLabel(const QString& name, const Twips& place)
{
    return label(name, place).fore(common::kleur::wit).back(somKleur).font("Arial", 27.75).centre();
}

forms::Label& Blokbord::zijLabel(const QString& name, int top, int height)
{
    return label(name, {9960, top, 1935, height})
        .fore(common::kleur::wit)
        .back(paneelKleur)
        .font("Arial", 12, true)
        .centre();
}

forms::Label& Blokbord::marker(const QString& name, const QString& caption, std::uint32_t fore, std::uint32_t back)
{
    return label(name, {opzet.eenheden ? 840 : 600, 4560, 1335, 975})
        .caption(caption)
        .fore(fore)
        .back(back)
        .font("Arial", 36)
        .centre()
        .hidden();
}

forms::ControlArray<forms::Image> Blokbord::blokken(const QString& name, const QString& role,
                                                    Twips (*plaats)(int, const Opzet&))
{
    forms::ControlArray<forms::Image> result;
    // One picture per index from 0 to 10, each placed by the given placement function with this
    // board's Opzet.
    for (int k = 0; k <= 10; ++k)
        result.add(image(name, k, plaats(k, opzet)).picture(role).hidden());
    return result;
}

// ---- the window's life

void Blokbord::Form_Load()
{
    // Load and Activate do the same, so returning to the window also centres it and puts back the
    // start hint.
    centreer();
    zetUitleg(CRLF + " klik op start ");
}

void Blokbord::Form_Activate()
{
    centreer();
    zetUitleg(CRLF + " klik op start ");
}

void Blokbord::cmdstart_Click()
{
    // Clearing comes first so nothing of the previous sum survives. wisoefening leaves the answer
    // box enabled; newer windows then disable it here until openAntwoord.
    wisoefening();
    if (!opzet.ouder) {
        txtuitkomst->setEnabled(true);
        txtuitkomst->setText("?");
        txtuitkomst->setBackColor(common::kleur::wit);
        txtuitkomst->setEnabled(false);
    }
    lbl10tje->show();
    common::Randomize();
    // The subclass draws the digits and sets getal1, getal2, bijTien and uitkomst, which the next
    // lines show. getal1Terug later reads getal1 back from lblgetal1.
    trekGetallen();
    lblgetal1->setCaption(QString::number(getal1));
    lblgetal2->setCaption(QString::number(getal2));
    // For an adding board with bijTien 30 the first step reads "+ 30".
    cmdbijTien->setCaption(stapCaption(bijTien));
    cmdbijTien->show();
    // Start and stop are hidden, so the step button is the only way on until the verdict.
    cmdstart->hide();
    cmdstop->hide();
    zetUitleg(klikOp(*cmdbijTien));
}

void Blokbord::cmdcontrole_Click()
{
    if (Shape8)
        Shape8->hide();
    // The box is rewritten with what numeriekOfNul makes of it before it is judged, so the verdict
    // and the box show the same text.
    txtuitkomst->setText(common::numeriekOfNul(txtuitkomst->text()));
    const bool juist = common::isJuist(txtuitkomst->text(), uitkomst);
    txtuitkomst->setBackColor(juist ? common::kleur::juist : common::kleur::fout);
    txtuitkomst->setEnabled(false);
    // A sum can be judged again on the same board; only the newest reward may stand.
    verberg(imgpop, 0, 7);
    if (juist) {
        common::Randomize();
        // beloningnr picks one of the eight rewards made in maakBlokken.
        beloningnr = std::int16_t(common::Int(common::Rnd() * 8));
        imgpop(beloningnr).show();
    }
    const std::uint32_t kleur = juist ? common::kleur::oordeelJuistBlokken : common::kleur::oordeelFout;
    shppop->setBackColor(kleur);
    shppop->show();
    lblmemo->setBackColor(kleur);
    // A right answer to 43 - 17 reads "prima", then two line breaks, then "43 - 17 = 26".
    lblmemo->setCaption(QString(juist ? "prima" : "fout") + CRLF + CRLF + stap(getal1, getal2, uitkomst));
    lblmemo->show();
    // The subclass fills its last side-panel line after the verdict is shown and before start and
    // stop come back.
    naOordeel();
    cmdcontrole->hide();
    cmdstop->show();
    cmdstart->show();
    cmdstart->setFocus();
    zetUitleg("klik op start" + CRLF + CRLF + "of stop ");
}

void Blokbord::cmdstop_Click()
{
    // The chooser is shown and this board hidden before clearing. Then naStop runs its subclass
    // hook, and start and stop are shown so the board is ready when it is opened again.
    forms::show("frmkiesbasis");
    Hide();
    wisoefening();
    naStop();
    cmdstop->show();
    cmdstart->show();
}

void Blokbord::txtuitkomst_Click()
{
    txtuitkomst->setText("");
}

void Blokbord::wisoefening()
{
    // Only indices 1 to 10 are hidden, so the loose pieces at index 0 keep their state; the
    // rewards are all cleared below.
    verberg(img100H, 1, 10);
    verberg(img10T, 1, 10);
    verberg(imgbijT, 1, 10);
    toonPijl(false);
    lblT->show();
    lblbijT->show();
    txtuitkomst->setEnabled(true);
    // The E labels exist only in tens-and-ones windows, so the null ones are skipped.
    for (forms::Label* l : {lblHbij, lblHerbij, lbltotaal, lblEbij, lblEtot, lblsom})
        if (l)
            l->setCaption("");
    for (forms::Label* l : {lblgetal1, lblgetal2, lblgetal2b, lblgetal2c})
        l->setCaption("");
    txtuitkomst->setText("?");
    txtuitkomst->setBackColor(common::kleur::wit);
    verberg(imgpop, 0, 7);
    shppop->setBackColor(common::kleur::wit);
    shppop->hide();
    lblmemo->setCaption("");
    lblmemo->hide();
    // No step of an earlier sum may stay offered: it would lead to judging an empty sum.
    for (forms::CommandButton* knop : {cmdrestEen, cmdbijEen, cmdrestT, cmdbijTien, cmdcontrole})
        if (knop)
            knop->hide();
    // The ones of a sum before must not stand beside the next sum's ones.
    verberg(img1E, 1, 10);
    verberg(imgbijE, 1, 10);
    // Controle hides Shape8, so it must be shown again for the next sum.
    for (forms::Shape* s : {Shape5, Shape8})
        if (s)
            s->show();
    // The subclass hook runs last, after the base reset is done.
    wisVenster();
}

// ---- helpers for the steps

QString Blokbord::stapCaption(int bedrag) const
{
    // Gives, for example, "- 30" on a subtracting board and "+ 30" on an adding one.
    return (opzet.aftrekken ? "- " : "+ ") + QString::number(bedrag);
}

void Blokbord::biedAan(forms::CommandButton& knop, int bedrag)
{
    knop.setCaption(stapCaption(bedrag));
    knop.show();
    zetUitleg(klikOp(knop));
}

QString Blokbord::stap(int a, int b, int c) const
{
    // On a subtracting board stap(57, 30, 27) gives "57 - 30 = 27".
    return QString::number(a) + (opzet.aftrekken ? " - " : " + ") + QString::number(b) + " = " + QString::number(c);
}

int Blokbord::getal1Terug() const
{
    // The number is read back from the caption, which is empty before start, so toInt then gives
    // 0.
    return lblgetal1->caption().toInt();
}

void Blokbord::zetUitleg(const QString& tekst)
{
    if (lbluitleg)
        lbluitleg->setCaption(tekst);
}

QString Blokbord::klikOp(const forms::CommandButton& knop)
{
    // Starts with a line break, and puts two spaces before the button's caption.
    return CRLF + "klik op " + " " + knop.caption();
}

// For an adding bridge of tens: the loose hundred appears, the T column is hidden, and restT tens
// move into the green area. With T1 7 and bijTien 30 the side panel reads "70 + 30 = 100".
void Blokbord::vulAanTotHonderd(const QString& uitleg)
{
    img100H(0).show();
    lblT->hide();
    verberg(img10T, 0, 10);
    verberg(imgbijT, 0, 10);
    toon(imgbijT, 1, restT);
    cmdbijTien->hide();
    toonPijl(true);
    lblHbij->setCaption(stap(10 * T1, bijTien, 100));
    wisselMarker(*lbl10tje, *lbl100tje);
    zetUitleg(uitleg);
}

void Blokbord::wisselMarker(forms::Label& van, forms::Label& naar)
{
    van.hide();
    naar.show();
}

// Enables, empties and focuses the answer box, hides the marker of the finished step, and offers
// controle.
void Blokbord::openAntwoord(forms::Label& marker)
{
    txtuitkomst->setEnabled(true);
    txtuitkomst->setText("");
    txtuitkomst->setFocus();
    marker.hide();
    cmdcontrole->show();
    zetUitleg("vul je antwoord in" + CRLF + CRLF + "controleer je antwoord ");
}

void Blokbord::leegOuderAntwoord()
{
    // Only older windows empty and focus the answer box at this point; newer ones wait for
    // openAntwoord.
    if (!opzet.ouder)
        return;
    txtuitkomst->setText("");
    txtuitkomst->setFocus();
}

void Blokbord::toon(const forms::ControlArray<forms::Image>& plaatjes, int van, int tot)
{
    // The range is inclusive, and an empty range shows nothing: with H 1, toon(img100H, 1, H - 1)
    // shows no hundred.
    for (int i = van; i <= tot; ++i)
        if (plaatjes.contains(i))
            plaatjes(i).show();
}

void Blokbord::verberg(const forms::ControlArray<forms::Image>& plaatjes, int van, int tot)
{
    for (int i = van; i <= tot; ++i)
        if (plaatjes.contains(i))
            plaatjes(i).hide();
}

void Blokbord::toonPijl(bool zichtbaar)
{
    // No null check is needed here, because pijl always makes all three main arrow lines.
    for (forms::Line* l : {lijnpijl1, lijnpijl2, lijnpijl3})
        l->setVisible(zichtbaar);
}

void Blokbord::toonPijlE(bool zichtbaar)
{
    for (forms::Line* l : {lijnpijlE1, lijnpijlE2, lijnpijlE3})
        if (l)
            l->setVisible(zichtbaar);
}

void Blokbord::naarVoren(std::initializer_list<forms::Control*> vanVoorNaarAchter)
{
    // Walking the list backwards raises the last-listed control first, so the first in the list
    // ends up in front of the rest.
    for (auto it = std::rbegin(vanVoorNaarAchter); it != std::rend(vanVoorNaarAchter); ++it)
        (*it)->zOrder();
}

} // namespace bridging
