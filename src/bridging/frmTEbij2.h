#pragma once

#include "bridging/optelte.h"

namespace bridging {

// Two-digit plus two-digit numbers whose tens pass a hundred and whose ones pass a ten, with an
// instruction line for every step.
class frmTEbij2 : public OptelTE {
public:
    frmTEbij2();

private:
    void trekGetallen() override;
    void img100H_Click() override { nieuwHonderd(); }
};

} // namespace bridging
