#pragma once

#include "exchange/roosterbord.h"

namespace exchange {

// Grids of three-digit numbers plus and minus whole hundreds.
class frmroosterH : public Roosterbord {
public:
    frmroosterH();

private:
    void vulkolommenplus() override;
    void vulkolommenmin() override;
    int kolomgetal(int j) const override { return 100 * kolomH[j]; }
    int kolomgetalb(int j) const override { return 100 * kolombH[j]; }
};

} // namespace exchange
