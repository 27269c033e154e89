#pragma once

#include "exchange/hakselaarbord.h"

namespace exchange {

// Hundreds minus tens: one hundred is exchanged for ten tens on the chopper.
class frmhakselaarH : public Hakselaarbord {
public:
    frmhakselaarH();

private:
    forms::CommandButton& cmdmin = stap1;
    forms::CommandButton& cmdstart = startknop;

    int16_t honderdtal = 0;
    int16_t tiental = 0;
    int16_t getal1 = 0;
    int16_t getal2 = 0;
    int16_t uitkomst = 0;

    void cmdstart_Click();
    void imghakselaar_DragOver();
    void cmdmin_Click();
    void txtuitkomst_Change();
    void cmdcontrole_Click();
    void cmdstop_Click();
};

} // namespace exchange
