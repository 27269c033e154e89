#pragma once

#include "exchange/hakselaarbord.h"

namespace exchange {

// Hundreds and tens minus tens and ones: the tens go first, then a ten is exchanged for ten ones.
class frmhakselaarTE : public Hakselaarbord {
public:
    frmhakselaarTE();

private:
    // Made front to back: the arrow over the block area, the verdict panel and the chopper; the strokes
    // over the ones, the ones over their tray.
    forms::Line& lijnpijl1 = pijl("lijnpijl1", {7080, 2400}, {7560, 2400});
    forms::Line& lijnpijl2 = pijl("lijnpijl2", {7440, 1920}, {7560, 2400});
    forms::Line& lijnpijl3 = pijl("lijnpijl3", {5040, 1200}, {7560, 2400});
    forms::ControlArray<forms::Line> lijnmin1 = strepen(5280);
    forms::ControlArray<forms::Shape> shp1 = blokjes(5280);
    forms::Shape& Shape2 = bak({7320, 5040, 4455, 1575});
    forms::Label& lblgetal1 = somgetal("lblgetal1", {120, 120, 1575, 615});
    forms::Label& lblmin = somteken("lblmin", {1560, 120, 855, 615}, "-");
    forms::Label& lblgetal2 = somgetal("lblgetal2", {2400, 120, 1590, 630});
    forms::Label& lblgelijk = somteken("lblgelijk", {3960, 120, 855, 615}, "=");
    forms::Label& lblgetal2b = somgetal("lblgetal2b", {4680, 120, 1575, 615});
    forms::Label& lblmin2 = somteken("lblmin2", {6120, 120, 1095, 615}, "-");
    forms::Label& lblgetal2c = somgetal("lblgetal2c", {7200, 120, 1590, 630});
    forms::Label& lblgelijk2 = somteken("lblgelijk2", {8760, 120, 1215, 615}, "=");
    // The right result as text; empty until the first start, so that a check before it is judged wrong.
    forms::Label& lbluitkomst =
        label("lbluitkomst", {10440, 120, 975, 615}).back(0xFF8080).font("Arial", 27.75).centre().caption("").hidden();
    forms::TextBox& txtuitkomst = antwoordvak();
    forms::Label& lblmemo = memo({5520, 3720, 1575, 1455});
    forms::ControlArray<forms::Image> imgpop = beloningen({5640, 2280}, {5760, 2640});
    forms::Shape& shppop = pop({5400, 2040, 1815, 3375});
    forms::Image& imghakselaar = hakselaar("imghakselaar", {7560, 1440, 3750, 3135});
    forms::Shape& Shape1 = kader({7320, 1200, 4455, 3735});
    forms::ControlArray<forms::Image> img100H = honderdprenten({{120, 6960},
                                                                {120, 1080},
                                                                {1080, 1080},
                                                                {120, 2220},
                                                                {1080, 2220},
                                                                {120, 3360},
                                                                {1080, 3360},
                                                                {120, 4500},
                                                                {1080, 4500},
                                                                {120, 5640},
                                                                {1080, 5640}},
                                                               900);
    forms::Image& Image6 = logo("Image6", {11160, 7320});
    forms::Shape& Shape3 = sombalk(-840);
    forms::Shape& Shape5 = blokvlak();
    forms::Shape& Shape4 = knoppenbalk("Shape4", {0, 6960, 11895, 975}, 0x008000);
    // The buttons lie in front of all of the above; the tab order is set apart, the start button first.
    forms::ControlArray<forms::CommandButton> cmd10 = staven(tienplaatsen(), {0});
    forms::CommandButton& cmdminT = stapknop("cmdminT", {5400, 5640, 1815, 975});
    forms::CommandButton& cmdmin = stapknop("cmdmin", {5400, 5640, 1815, 975});
    forms::CommandButton& cmdstop = stopknop({1560, 7080, 1815, 735});
    forms::CommandButton& cmdcontrole = controleknop({4260, 7080, 1815, 735}, "icoon03", 0x80FF80);
    forms::CommandButton& Command1 = startknop("Command1", {6960, 7080, 1815, 735});

    // What only this window keeps of the exercise (the board keeps the rest): the tens of the first
    // number besides the top ten, and what the tens step leaves.
    int16_t tiental1 = 0;
    int16_t tussenuitkomst = 0;

    static std::vector<QPoint> tienplaatsen();
    // Its own start, steps, check and stop: it starts from hundreds and tens, takes the tens away before
    // any exchange, and judges the answer as written. The handlers below named as the board's (the windows
    // that exchange a hundred) hide those; the board never calls a handler itself, so each window's own
    // constructor decides which ones its controls reach.
    void Command1_Click();
    void cmdminT_Click();
    void imghakselaar_DragOver();
    void cmdmin_Click();
    void txtuitkomst_Change();
    void cmdcontrole_Click();
    void cmdstop_Click();
    void verbergBord();
};

} // namespace exchange
