#pragma once

#include "fields/honderdveldstappen.h"

namespace fields {

// Subtracting a two-digit number on the hundred field: the tens never borrow, the units may cross a ten.
class frmhonderdveldmin : public HonderdveldStappen {
public:
    frmhonderdveldmin();

private:
    void trekSom() override;
};

} // namespace fields
