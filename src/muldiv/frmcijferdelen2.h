#pragma once

#include "muldiv/cijferdeelbord.h"

namespace muldiv {

// Column division of any number from 101 to 999, with a remainder that is judged with the quotient.
class frmcijferdelen2 : public Cijferdeelbord {
public:
    frmcijferdelen2();

private:
    std::int16_t rest = 0;

    void trek() override;
    bool restJuist() const override;
};

} // namespace muldiv
