#pragma once

#include "forms/builder.h"

#include <array>

namespace muldiv {

// The group display: ten grey group frames in a band of five columns and two rows, filled column by
// column (top, then bottom), each with ten places for a blue butterfly in two rows of five, the places
// also numbered down each column. Showing the balls only adds pictures and showing the frames only
// adds frames: hiding them again is the window's work.
class Groepjes {
public:
    explicit Groepjes(forms::Form& form);

    forms::ControlArray<forms::Image> imgbolgroen;

    // Group g (1 … 10): frameeen … frametien.
    forms::Frame& kader(int g) const { return *kaders_.at(std::size_t(g - 1)); }

    // Places 0 … d − 1 of all ten frames visible (d = 1 … 10); every other ball and every frame as it was.
    void toongroepjesvan(int d);
    // The first `aantal` frames visible, the others as they were.
    void toonkaders(int aantal);
    // The ten frames hidden; the balls keep their own visibility.
    void verberggroepjes();

private:
    std::array<forms::Frame*, 10> kaders_{};
};

} // namespace muldiv
