#include "calendar/frmsleepdag.h"

namespace calendar {

namespace {

OrdenOntwerp ontwerp()
{
    OrdenOntwerp o;
    o.namen = {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"};
    o.letter = 15;
    for (int i = 0; i < 7; ++i)
        o.sleuven.push_back({120 + 1680 * i, 480});
    o.orde = o.sleuven;
    o.juist = o.sleuven;
    o.banden = {{0, 240, 11850, 1455}};
    o.topBereik = 5700;
    o.topBoven = 2400;
    o.leftBereik = 10080;
    o.leftBoven = 240;
    return o;
}

} // namespace

frmsleepdag::frmsleepdag()
    : Form("frmsleepdag", "orden dagen van de week", 11880, 8025, 0x80FFFF), bord(*this, ontwerp())
{
    // The check button takes the focus from start while the names lie scattered; stop comes last.
    setTabOrder({&bord.cmdverbeter, &bord.cmdstart, &bord.cmdstop});
}

void frmsleepdag::Form_Load()
{
    centreer();
    bord.laad();
}

void frmsleepdag::Form_DragOver(forms::Control& source, double x, double y, forms::DragState)
{
    bord.Form_DragOver(source, x, y);
}

} // namespace calendar
