#include "calendar/ordenbord.h"

#include "common/kleuren.h"
#include "common/logo.h"
#include "common/random.h"
#include "forms/registry.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace calendar {

namespace {

constexpr std::uint32_t achtergrond = 0x80FFFF;
constexpr int knopBreedte = 1500;
constexpr int knopHoogte = 750;
// Pixels kept free on both sides of a name together: the button's raised edge and a little air.
constexpr int marge = 8;

// The name buttons are made from the last to the first: the later names lie above the earlier ones
// until a press brings one to the front.
forms::ControlArray<forms::CommandButton> naamknoppen(forms::Builder b, int aantal)
{
    forms::ControlArray<forms::CommandButton> knoppen;
    for (int i = aantal - 1; i >= 0; --i)
        knoppen.add(b.button("cmdcijfer", i, {0, 0, knopBreedte, knopHoogte}).graphical(0x0080FF).font("Arial", 8.25));
    return knoppen;
}

forms::ControlArray<forms::Label> sleuven(forms::Builder b, const std::vector<QPoint>& plaatsen)
{
    forms::ControlArray<forms::Label> sleuf;
    for (int i = 0; i < int(plaatsen.size()); ++i)
        sleuf.add(b.label("lbllegneer", i, {plaatsen[i].x(), plaatsen[i].y(), knopBreedte, knopHoogte}).back(0xFF0000));
    return sleuf;
}

// One band is a single shape; two bands form an array.
forms::ControlArray<forms::Shape> banden(forms::Builder b, const std::vector<forms::Twips>& plaatsen)
{
    forms::ControlArray<forms::Shape> band;
    const bool reeks = plaatsen.size() > 1;
    for (int i = 0; i < int(plaatsen.size()); ++i)
        band.add((reeks ? b.shape("Shape1", i, plaatsen[i]) : b.shape("Shape1", plaatsen[i]))
                     .opaque()
                     .back(0x80000005)
                     .borderColour(0xC00000)
                     .borderWidth(4));
    return band;
}

// Int(Rnd * bereik) + 1, drawn again until it lies above the floor and differs from every earlier draw.
std::int16_t trek(int bereik, int boven, const std::vector<std::int16_t>& eerder)
{
    for (;;) {
        const int waarde = common::Int(common::Rnd() * bereik) + 1;
        if (waarde > boven && std::find(eerder.begin(), eerder.end(), waarde) == eerder.end())
            return std::int16_t(waarde);
    }
}

int twips(double waarde)
{
    return int(std::lround(waarde));
}

} // namespace

Ordenbord::Ordenbord(forms::Form& venster, const OrdenOntwerp& ontwerp)
    : cmdcijfer(naamknoppen(forms::Builder(venster), int(ontwerp.namen.size()))),
      cmdstart(
          forms::Builder(venster).button("cmdstart", {6120, 7080, 1815, 735}).graphical(0xC000C0).picture("startknop")),
      cmdstop(forms::Builder(venster)
                  .button("cmdstop", {8040, 7080, 1935, 735})
                  .graphical(0x000080)
                  .picture("stopknop")
                  .tip("nieuw")),
      cmdverbeter(forms::Builder(venster)
                      .button("cmdverbeter", {4080, 7080, 1935, 735})
                      .graphical(0x80FF80)
                      .picture("icoon03")
                      .hidden()),
      lbllegneer(sleuven(forms::Builder(venster), ontwerp.sleuven)),
      lblinfo(forms::Builder(venster)
                  .label("lblinfo", {4080, 6360, 5895, 615})
                  .caption("sleep op de juiste plaats")
                  .back(0x80000009)
                  .fore(0x008000)
                  .font("MS Sans Serif", 18)
                  .centre()),
      Image1(forms::Builder(venster).image("Image1", {11280, 7440, 480, 420}).picture("logo").tip(common::logoTip)),
      Shape1(banden(forms::Builder(venster), ontwerp.banden)),
      imgmuis(forms::Builder(venster).image("imgmuis", {600, 6000, 2250, 1605}).picture("muis")),
      shpmuis(forms::Builder(venster).shape("shpmuis", {240, 5760, 3135, 2055}).opaque().back(0x80000005)),
      boven(ontwerp.namen.size(), 0), links(ontwerp.namen.size(), 0), venster_(venster), ontwerp_(ontwerp)
{
    cmdstart.onClick([this] { cmdstart_Click(); });
    cmdverbeter.onClick([this] { cmdverbeter_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
    cmdcijfer.onMouseDown([this](int i, int button, int, double x, double y) { cmdcijfer_MouseDown(i, button, x, y); });
    cmdcijfer.onMouseMove([this](int i, int button, int, double x, double y) { cmdcijfer_MouseMove(i, button, x, y); });
    cmdcijfer.onMouseUp([this](int i, int, int, double, double) { cmdcijfer_MouseUp(i); });
    lbllegneer.onDragOver(
        [this](int i, forms::Control& source, double, double, forms::DragState) { lbllegneer_DragOver(i, source); });
}

void Ordenbord::laad()
{
    ordenknoppen();
    for (auto& [i, knop] : cmdcijfer)
        knop->setCaption(ontwerp_.namen[i]);
    // The longest name ("donderdag") would touch the button's edges at the full size: all names step
    // down together until every one reads whole, so that they keep looking alike.
    double letter = ontwerp_.letter;
    while (letter > 8 && !pastOpKnoppen(letter))
        letter -= 0.75;
    for (auto& [i, knop] : cmdcijfer)
        knop->setFontSize(letter);
}

bool Ordenbord::pastOpKnoppen(double letter) const
{
    for (auto& [i, knop] : cmdcijfer) {
        QFont f = knop->widget()->font();
        f.setPointSizeF(letter);
        if (QFontMetrics(f).horizontalAdvance(knop->caption()) > knop->widget()->width() - marge)
            return false;
    }
    return true;
}

void Ordenbord::ordenknoppen()
{
    for (auto& [i, knop] : cmdcijfer)
        knop->move(ontwerp_.orde[i].x(), ontwerp_.orde[i].y());
}

void Ordenbord::cmdstart_Click()
{
    venster_.setBackColor(achtergrond);
    common::Randomize();
    const int aantal = cmdcijfer.count();
    for (int i = 0; i < aantal; ++i) {
        boven[i] = trek(ontwerp_.topBereik, ontwerp_.topBoven, {boven.begin(), boven.begin() + i});
        links[i] = trek(ontwerp_.leftBereik, ontwerp_.leftBoven, {links.begin(), links.begin() + i});
    }
    for (int i = 0; i < aantal; ++i)
        cmdcijfer(i).move(links[i], boven[i]);
    cmdverbeter.show();
    cmdstart.hide();
    cmdstop.hide();
}

bool Ordenbord::opJuistePlaats() const
{
    for (auto& [i, knop] : cmdcijfer)
        if (knop->left() != ontwerp_.juist[i].x() || knop->top() != ontwerp_.juist[i].y())
            return false;
    return true;
}

void Ordenbord::cmdverbeter_Click()
{
    venster_.setBackColor(opJuistePlaats() ? common::kleur::juist : common::kleur::fout);
    cmdstart.show();
    cmdstop.show();
    cmdverbeter.hide();
}

void Ordenbord::cmdstop_Click()
{
    venster_.setBackColor(achtergrond);
    ordenknoppen();
    forms::show("frmkiesbasis");
    venster_.Hide();
}

void Ordenbord::cmdcijfer_MouseDown(int index, int button, double x, double y)
{
    if (button == forms::LeftButton) {
        grijpx = float(x);
        grijpy = float(y);
        cmdcijfer(index).zOrder();
    }
    cmdcijfer(index).drag(forms::DragAction::Begin);
}

// While a drag runs the pointer's moves arrive as drag-overs; this only moves a button that the
// left button holds outside a drag.
void Ordenbord::cmdcijfer_MouseMove(int index, int button, double x, double y)
{
    if (button != forms::LeftButton)
        return;
    forms::CommandButton& knop = cmdcijfer(index);
    knop.move(twips(knop.left() + x - grijpx), knop.top());
    knop.move(knop.left(), twips(knop.top() + y - grijpy));
}

void Ordenbord::cmdcijfer_MouseUp(int index)
{
    cmdcijfer(index).drag(forms::DragAction::End);
}

// A name taken beyond the window's edge stays where it last lay inside, within the child's reach.
void Ordenbord::Form_DragOver(forms::Control& source, double x, double y)
{
    if (x < 0 || y < 0 || x >= venster_.ScaleWidth() || y >= venster_.ScaleHeight())
        return;
    source.move(twips(x - source.width() / 2.0), twips(y - source.height() / 2.0));
}

void Ordenbord::lbllegneer_DragOver(int index, forms::Control& source)
{
    source.move(lbllegneer(index).left(), lbllegneer(index).top());
}

} // namespace calendar
