#pragma once

#include "bridging/kralenbord.h"
#include "forms/form.h"

namespace bridging {

// Adding a one-digit number to a three-digit number across the next ten, on the bead string.
class frmbrugdraad2 : public forms::Form {
public:
    frmbrugdraad2();

private:
    void Form_Load() override;
    void Form_Activate() override;

    Kralenbord bord;
};

} // namespace bridging
