#pragma once

#include "bridging/optelte.h"

namespace bridging {

// The older window of hundreds, tens and ones plus tens and ones: one to eight hundreds, digits drawn
// once with fixed numbers in their place when they would not pass the hundred or the ten.
class frmTEbij : public OptelTE {
public:
    frmTEbij();

private:
    void trekGetallen() override;
    // A hundred of the H column only brings the loose hundred back.
    void img100H_Click() override { img100H(0).show(); }
};

} // namespace bridging
