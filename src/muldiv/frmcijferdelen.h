#pragma once

#include "muldiv/cijferdeelbord.h"

namespace muldiv {

// Column division without a remainder: a two-digit quotient, so the hundreds step is written for
// the child and the division starts at the tens.
class frmcijferdelen : public Cijferdeelbord {
public:
    frmcijferdelen();

private:
    std::int16_t quotientT = 0;
    std::int16_t quotientE = 0;
    std::int32_t quotient = 0;

    void trek() override;
};

} // namespace muldiv
