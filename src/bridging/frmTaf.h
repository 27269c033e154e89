#pragma once

#include "bridging/aftrektientallen.h"

namespace bridging {

// The older subtraction of tens: one to eight hundreds, no instruction line, the answer box always open.
class frmTaf : public AftrekTientallen {
public:
    frmTaf();

private:
    void trekGetallen() override;
    void img100H_Click() override { img100H(0).show(); }
};

} // namespace bridging
