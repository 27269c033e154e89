#pragma once

#include "bridging/kralenbord.h"
#include "forms/form.h"

namespace bridging {

// Taking a one-digit number from a two-digit number back across a ten, on the bead string.
class frmbrugdraad2minb : public forms::Form {
public:
    frmbrugdraad2minb();

private:
    void Form_Load() override;
    void Form_Activate() override;

    Kralenbord bord;
};

} // namespace bridging
