#pragma once

#include "muldiv/splitsbord.h"

namespace muldiv {

// Tens and ones times a digit, split into the tens times the digit and the ones times the digit.
class frmmaalTE : public Splitsbord {
public:
    frmmaalTE();

private:
    std::int16_t tientallen = 0;
    std::int16_t eenheden = 0;
    std::int16_t getal = 0;
    std::int16_t factor = 0;

    void trek() override;
    QString taak() const override;
    QString taakT() const override;
    QString taakE() const override;
    std::int16_t uitkomstT() const override { return std::int16_t(factor * tientallen); }
    std::int16_t uitkomstE() const override { return std::int16_t(factor * eenheden); }
    QString vergelijking() const override;
};

} // namespace muldiv
