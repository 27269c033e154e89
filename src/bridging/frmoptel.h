#pragma once

#include "forms/form.h"

namespace bridging {

// An addition exercise that was never finished: a choice button brings a start button, and start writes
// the signs of the sum row. Nothing is drawn, typed or judged, and there is no way back to the chooser.
class frmoptel : public forms::Form {
public:
    frmoptel();

private:
    void Form_Load() override { centreer(); }
    void Form_Activate() override { centreer(); }

    void cmdkeuze_Click(int index);
    void cmdstart_Click(int index);

    // Buttons lie in front of everything; the sum row lies on its band.
    forms::ControlArray<forms::CommandButton> cmdkeuze;
    forms::ControlArray<forms::CommandButton> cmdstart;
    forms::CommandButton& cmdnverder;
    forms::CommandButton& cmdstop;
    forms::ControlArray<forms::Label> lblreken;
    forms::Shape& Shape2;
    forms::Shape& Shape6;
};

} // namespace bridging
