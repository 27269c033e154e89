#include "calendar/frmsleepmaand.h"

namespace calendar {

namespace {

OrdenOntwerp ontwerp()
{
    OrdenOntwerp o;
    o.namen = {"januari", "februari", "maart",     "april",   "mei",      "juni",
               "juli",    "augustus", "september", "oktober", "november", "december"};
    o.letter = 11;
    const int rij[] = {600, 2424, 4248, 6072, 7896, 9720};
    // The second row's slots were laid out by hand, a few twips beside the first row's columns.
    const int tweedeRij[] = {9720, 7890, 6075, 4245, 2430, 600};
    for (int left : rij)
        o.sleuven.push_back({left, 480});
    for (int left : tweedeRij)
        o.sleuven.push_back({left, 2040});
    for (int i = 0; i < 12; ++i)
        o.orde.push_back({rij[i % 6], i < 6 ? 480 : 2040});
    // July belongs on the leftmost slot of the second row, which is slot 11.
    for (int i = 0; i < 12; ++i)
        o.juist.push_back(o.sleuven[i < 6 ? i : 17 - i]);
    o.banden = {{120, 240, 11610, 1455}, {120, 1800, 11610, 1455}};
    o.topBereik = 4920;
    o.topBoven = 3480;
    o.leftBereik = 9720;
    o.leftBoven = 240;
    return o;
}

} // namespace

frmsleepmaand::frmsleepmaand()
    : Form("frmsleepmaand", "orden maanden van het jaar", 11820, 8025, 0x80FFFF), bord(*this, ontwerp())
{
    // The check button takes the focus from start while the names lie scattered; stop comes last.
    setTabOrder({&bord.cmdverbeter, &bord.cmdstart, &bord.cmdstop});
}

void frmsleepmaand::Form_Load()
{
    centreer();
    bord.laad();
}

void frmsleepmaand::Form_DragOver(forms::Control& source, double x, double y, forms::DragState)
{
    bord.Form_DragOver(source, x, y);
}

} // namespace calendar
