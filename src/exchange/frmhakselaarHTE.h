/*
 * Lays out the window where a hundred is exchanged for tens, and then one ten for ones. Members
 * are made in declaration order, which fixes the stacking and the tab order. The first minus step
 * runs the shared tens exchange, then toonTweedeWissel shows the second arrow set and the second
 * chopper in place of the first. Dragging onto imghakselaar2 trades the top tens bar for ones,
 * which cmdminE then strikes out.
 */
#pragma once

#include "exchange/hakselaarbord.h"

namespace exchange {

// Hundreds minus tens and ones: a hundred is exchanged for ten tens, then a ten for ten ones.
class frmhakselaarHTE : public Hakselaarbord {
public:
    // Besides the shared handlers, the constructor chains toonTweedeWissel after cmdmin's base
    // click, so the ones step can only follow the tens step.
    frmhakselaarHTE();

private:
    // Made front to back: the two arrows over the block area, the verdict panel and the chopper; the
    // strokes over the ones, the ones over their tray.
    forms::Line& lijnpijl1 = pijl("lijnpijl1", {6960, 2760}, {7440, 2520});
    forms::Line& lijnpijl2 = pijl("lijnpijl2", {7320, 2040}, {7440, 2520});
    forms::Line& lijnpijl3 = pijl("lijnpijl3", {2280, 1560}, {7440, 2520});
    // The second arrow set meets at 7560, 2040, 120 right of and 480 above the first set's point.
    // It is shown by toonTweedePijl(true) after the tens step and hidden again once the ten
    // reaches the second chopper.
    forms::Line& lijnpijlT = pijllijn("lijnpijlT", {4800, 1200}, {7560, 2040});
    forms::Line& lijnpijlT2 = pijllijn("lijnpijlT2", {7440, 1560}, {7560, 2040});
    forms::Line& lijnpijlT3 = pijllijn("lijnpijlT3", {7200, 2280}, {7560, 2040});
    // The strokes are made before the ones and the ones before the tray Shape2, so the strokes lie
    // over the ones and the ones over the tray.
    forms::ControlArray<forms::Line> lijnmin1 = strepen(5400);
    forms::ControlArray<forms::Shape> shp1 = blokjes(5400);
    forms::Shape& Shape2 = bak({7320, 5160, 4455, 1575});
    forms::Label& lblgetal1 = somgetal("lblgetal1", {120, 120, 1575, 615});
    forms::Label& lblmin = somteken("lblmin", {1560, 120, 855, 615}, "-");
    forms::Label& lblgetal2 = somgetal("lblgetal2", {2400, 120, 1590, 630});
    forms::Label& lblgelijk = somteken("lblgelijk", {3960, 120, 855, 615}, "=");
    forms::Label& lblgetal2b = somgetal("lblgetal2b", {4680, 120, 1575, 615});
    // Here the second operator stays visible as "-". After the tens step the bar reads getal1 -
    // tientallen - eenheden; for example, with getal1 300 and tientallen 40, lblgetal2b shows 260.
    forms::Label& lblmin2 = somteken("lblmin2", {6120, 120, 1095, 615}, "-");
    forms::Label& lblgetal2c = somgetal("lblgetal2c", {7200, 120, 1590, 630});
    forms::Label& lblgelijk2 = somteken("lblgelijk2", {8760, 120, 1215, 615}, "=");
    forms::TextBox& txtuitkomst = antwoordvak();
    forms::Label& lblmemo = memo({5400, 3480, 1575, 1455});
    forms::ControlArray<forms::Image> imgpop = beloningen({5400, 2040}, {5640, 2400});
    forms::Shape& shppop = pop({5280, 1200, 1815, 3855});
    // Both choppers take the same rectangle, and the code shows one of them at a time:
    // toonTweedeWissel hides the first and shows the second.
    forms::Image& imghakselaar = hakselaar("imghakselaar", {7440, 1440, 3750, 3135});
    forms::Image& imghakselaar2 = hakselaar("imghakselaar2", {7440, 1440, 3750, 3135});
    forms::Shape& Shape1 = kader({7080, 1200, 4695, 3855});
    forms::Image& Image1 = logo("Image1", {11280, 7320});
    forms::Shape& Shape3 = sombalk(0);
    forms::Shape& Shape5 = blokvlak();
    forms::Shape& Shape6 = knoppenbalk("Shape6", {0, 6960, 12975, 975}, 0x6000BF);
    // The buttons lie in front of all of the above; their order is the tab order, the answer box first.
    forms::ControlArray<forms::CommandButton> cmd100 = honderdknoppen({{120, 6960},
                                                                       {1200, 1080},
                                                                       {120, 1080},
                                                                       {120, 2160},
                                                                       {1200, 2160},
                                                                       {120, 3240},
                                                                       {1200, 3240},
                                                                       {120, 4320},
                                                                       {1200, 4320},
                                                                       {120, 5400},
                                                                       {1200, 5400}});
    // Entry 10, the top bar at 2520, 1080, is the ten that the second chopper exchanges for ones.
    forms::ControlArray<forms::CommandButton> cmd10 = staven({{0, 7320},
                                                              {2520, 5520},
                                                              {2520, 5025},
                                                              {2520, 4530},
                                                              {2520, 4035},
                                                              {2520, 3540},
                                                              {2520, 3045},
                                                              {2520, 2565},
                                                              {2520, 2070},
                                                              {2520, 1560},
                                                              {2520, 1080}},
                                                             {0, 10});
    // cmdmin and cmdminE share one place. cmdmin takes away the tens, and cmdminE strikes out the
    // eenheden ones.
    forms::CommandButton& cmdmin = minknop({5400, 5760, 1815, 975});
    forms::CommandButton& cmdminE = stapknop("cmdminE", {5400, 5760, 1815, 975});
    forms::CommandButton& cmdstop = stopknop({3000, 7080, 1815, 735});
    forms::CommandButton& cmdcontrole = controleknop({5160, 7080, 1815, 735}, "controleknop", 0xC0FFC0);
    forms::CommandButton& cmdstart = startknop("cmdstart", {7320, 7080, 1815, 735});

    // Fills in lblgetal2b and lblgetal2c with the remainder and the ones, then switches arrows and
    // choppers.
    void toonTweedeWissel();
    // Hides cmd100(1) and the second arrows, then exchanges cmd10(10) with cmdminE labelled "-"
    // and the ones count.
    void imghakselaar2_DragOver();
    void cmdminE_Click();
    // Sets all three lines of the second arrow set at once.
    void toonTweedePijl(bool zichtbaar);
};

} // namespace exchange
