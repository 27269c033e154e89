/*
 * Lays out the window where a hundred is exchanged for ten tens. Every control is made by a
 * Hakselaarbord helper in its member initialiser. Because initialisers run in declaration order,
 * the order of these members is both the stacking order, front to back, and the tab order of the
 * buttons. The sum runs along the top as number, sign, number, "=" and then a second half. The
 * hundreds and tens bars fill the left side, the reward area sits in the middle, and the chopper
 * is on the right.
 */
#pragma once

#include "exchange/hakselaarbord.h"

namespace exchange {

// Hundreds minus tens: one hundred is exchanged for ten tens on the chopper.
class frmhakselaarH : public Hakselaarbord {
public:
    // The body runs after every member initialiser, so the handlers it attaches always find their
    // controls already built.
    frmhakselaarH();

private:
    // Made front to back, so that the arrow lies over the block area, the verdict panel and the chopper.
    forms::Line& lijnpijl1 = pijl("lijnpijl1", {6960, 2760}, {7440, 2520});
    forms::Line& lijnpijl2 = pijl("lijnpijl2", {7320, 2040}, {7440, 2520});
    forms::Line& lijnpijl3 = pijl("lijnpijl3", {2280, 1560}, {7440, 2520});
    forms::Label& lblgetal1 = somgetal("lblgetal1", {120, 120, 1575, 615});
    forms::Label& lblmin = somteken("lblmin", {1560, 120, 855, 615}, "-");
    forms::Label& lblgetal2 = somgetal("lblgetal2", {2400, 120, 1590, 630});
    forms::Label& lblgelijk = somteken("lblgelijk", {3960, 120, 855, 615}, "=");
    forms::Label& lblgetal2b = somgetal("lblgetal2b", {4680, 120, 1575, 615});
    // The second operator is made as "+" and starts hidden, unlike the "-" the ones-and-tens
    // window shows in the same place.
    forms::Label& lblmin2 = somteken("lblmin2", {6120, 120, 1095, 615}, "+").hidden();
    forms::Label& lblgetal2c = somgetal("lblgetal2c", {7200, 120, 1590, 630});
    forms::Label& lblgelijk2 = somteken("lblgelijk2", {8760, 120, 1215, 615}, "=");
    forms::TextBox& txtuitkomst = antwoordvak();
    forms::Label& lblmemo = memo({5400, 3480, 1575, 1455});
    // The two places of the reward pictures, inside the reward frame shppop made just after it.
    forms::ControlArray<forms::Image> imgpop = beloningen({5520, 2040}, {5760, 2400});
    forms::Shape& shppop = pop({5280, 1200, 1815, 3855});
    forms::Image& imghakselaar = hakselaar("imghakselaar", {7320, 1440, 3750, 3135});
    // This frame spans 7080 … 11535 and so encloses the chopper, which starts at 7320.
    forms::Shape& Shape1 = kader({7080, 1200, 4455, 3855});
    forms::Image& Image1 = logo("Image1", {11280, 7200});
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
    // As with cmd100 just above, entry 0 lies apart from the rest. cmd100's ten hundreds sit in
    // two columns, at 120 and 1200, in five rows 1080 apart from 1080 to 5400. The ten tens bars 1
    // … 10 stack in one column at 2520, from 5520 at the bottom up to 1080 at the top, about 493
    // apart.
    forms::ControlArray<forms::CommandButton> cmd10 = staven({{0, 7320},
                                                              {2520, 5520},
                                                              {2520, 5024},
                                                              {2520, 4531},
                                                              {2520, 4038},
                                                              {2520, 3545},
                                                              {2520, 3052},
                                                              {2520, 2559},
                                                              {2520, 2066},
                                                              {2520, 1573},
                                                              {2520, 1080}},
                                                             {0});
    // The minus button sits under the reward frame, within its width 5280 … 7095.
    forms::CommandButton& cmdmin = minknop({5400, 5400, 1815, 975});
    // The three bottom buttons stand 2160 apart: 3000, 5160 and 7320.
    forms::CommandButton& cmdstop = stopknop({3000, 7080, 1815, 735});
    forms::CommandButton& cmdcontrole = controleknop({5160, 7080, 1815, 735}, "controleknop", 0xC0FFC0);
    forms::CommandButton& cmdstart = startknop("cmdstart", {7320, 7080, 1815, 735});

    // Attached to the answer box's change event in the constructor.
    void txtuitkomst_Change();
};

} // namespace exchange
