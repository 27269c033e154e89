#pragma once

#include "muldiv/splitsbord.h"

namespace muldiv {

// A division by a digit with a two-digit quotient, split into the part that gives the tens and the
// part that gives the ones.
class frmdeelTE : public Splitsbord {
public:
    frmdeelTE();

private:
    std::int16_t tientallen = 0;
    std::int16_t eenheden = 0;
    std::int16_t deeltal = 0;
    std::int16_t deler = 0;
    std::int16_t deelT = 0;
    std::int16_t deelE = 0;

    void trek() override;
    QString taak() const override;
    QString taakT() const override;
    QString taakE() const override;
    std::int16_t uitkomstT() const override { return std::int16_t(deelT / deler); }
    std::int16_t uitkomstE() const override { return std::int16_t(deelE / deler); }
    QString vergelijking() const override;
};

} // namespace muldiv
