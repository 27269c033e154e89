#pragma once

#include "bridging/kralenbord.h"
#include "forms/form.h"

namespace bridging {

// Taking a one-digit number from a three-digit number back across a ten, on the bead string.
class frmbrugdraad2min : public forms::Form {
public:
    frmbrugdraad2min();

private:
    void Form_Load() override;
    void Form_Activate() override;

    Kralenbord bord;
};

} // namespace bridging
