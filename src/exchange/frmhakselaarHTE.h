#pragma once

#include "exchange/hakselaarbord.h"

namespace exchange {

// Hundreds minus tens and ones: a hundred is exchanged for ten tens, then a ten for ten ones.
class frmhakselaarHTE : public Hakselaarbord {
public:
    frmhakselaarHTE();

private:
    forms::CommandButton& cmdmin = stap1;
    forms::CommandButton& cmdminE = *stap2;
    forms::CommandButton& cmdstart = startknop;

    int16_t honderdtal = 0;
    int16_t tiental = 0;
    int16_t tientallen = 0;
    int16_t eenheden = 0;
    int16_t getal1 = 0;
    int16_t getal2 = 0;
    int16_t uitkomst = 0;

    void cmdstart_Click();
    void imghakselaar_DragOver();
    void cmdmin_Click();
    void imghakselaar2_DragOver();
    void cmdminE_Click();
    void cmdcontrole_Click();
    void cmdstop_Click();
};

} // namespace exchange
