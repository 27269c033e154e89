#pragma once

#include "exchange/roosterbord.h"

namespace exchange {

// Grids of three-digit numbers plus and minus hundreds and ones.
class frmroosterHE : public Roosterbord {
public:
    frmroosterHE();

private:
    std::array<int16_t, 3> kolomE{};
    std::array<int16_t, 3> kolombE{};

    void vulkolommenplus() override;
    void vulkolommenmin() override;
    int kolomgetal(int j) const override { return 100 * kolomH[j] + kolomE[j]; }
    int kolomgetalb(int j) const override { return 100 * kolombH[j] + kolombE[j]; }
};

} // namespace exchange
