#pragma once

#include "exchange/hakselaarbord.h"

namespace exchange {

// Hundreds and tens minus tens and ones: the tens go first, then a ten is exchanged for ten ones.
class frmhakselaarTE : public Hakselaarbord {
public:
    frmhakselaarTE();

private:
    forms::CommandButton& cmdminT = stap1;
    forms::CommandButton& cmdmin = *stap2;
    forms::CommandButton& Command1 = startknop;

    int16_t honderdtal = 0;
    int16_t tiental1 = 0;
    int16_t tiental = 0;
    int16_t tientallen = 0;
    int16_t eenheden = 0;
    int16_t getal1 = 0;
    int16_t getal2 = 0;
    int16_t tussenuitkomst = 0;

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
