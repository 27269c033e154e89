#pragma once

#include "exchange/roosterbord.h"

namespace exchange {

// Grids of three-digit numbers plus and minus hundreds and tens.
class frmroosterHT : public Roosterbord {
public:
    frmroosterHT();

private:
    std::array<int16_t, 3> kolomT{};
    std::array<int16_t, 3> kolombT{};

    void vulkolommenplus() override;
    void vulkolommenmin() override;
    int kolomgetal(int j) const override { return 100 * kolomH[j] + 10 * kolomT[j]; }
    int kolomgetalb(int j) const override { return 100 * kolombH[j] + 10 * kolombT[j]; }
};

} // namespace exchange
