#pragma once

#include "fields/duizendveldstappen.h"

namespace fields {

// Subtracting a three-digit number on the thousand field, without borrowing.
class frmduizendveldmin : public DuizendveldStappen {
public:
    frmduizendveldmin();

private:
    void trekSom() override;
    void cmdstop_Click() override;
};

} // namespace fields
