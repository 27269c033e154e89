#pragma once

#include "bridging/kralenbord.h"
#include "forms/form.h"

namespace bridging {

// Adding a one-digit number to a two-digit number across the next ten, on the bead string.
class frmbrugdraad2b : public forms::Form {
public:
    frmbrugdraad2b();

private:
    void Form_Load() override;
    void Form_Activate() override;

    Kralenbord bord;
};

} // namespace bridging
