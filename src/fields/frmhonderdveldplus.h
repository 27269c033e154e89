#pragma once

#include "fields/honderdveldstappen.h"

namespace fields {

// Adding two two-digit numbers on the hundred field, without carrying.
class frmhonderdveldplus : public HonderdveldStappen {
public:
    frmhonderdveldplus();

private:
    void trekSom() override;
};

} // namespace fields
