#pragma once

#include "bridging/kralenbord.h"
#include "forms/form.h"

namespace bridging {

// Taking a one-digit number from a number up to 20 back across the ten, on a string numbered 0 to 20.
class frmbrugdraadmin : public forms::Form {
public:
    frmbrugdraadmin();

private:
    void Form_Load() override;

    Kralenbord bord;
};

} // namespace bridging
