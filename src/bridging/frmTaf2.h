#pragma once

#include "bridging/aftrektientallen.h"

namespace bridging {

// One hundred and some tens minus more tens, with an instruction line for every step.
class frmTaf2 : public AftrekTientallen {
public:
    frmTaf2();

private:
    void trekGetallen() override;
    void cmdbijTien_Click() override;
    void img100H_Click() override { wissel(); }
    // A hundred let go over the H area stays loose through the rest step and the verdict; stopping puts
    // it away, so that the reopened board is clean.
    void naStop() override { img100H(0).hide(); }
};

} // namespace bridging
