#pragma once

#include "fields/duizendveldstappen.h"

namespace fields {

// Adding two three-digit numbers on the thousand field, without carrying.
class frmduizendveldplus : public DuizendveldStappen {
public:
    frmduizendveldplus();

private:
    void trekSom() override;
    void cmdstop_Click() override;
};

} // namespace fields
