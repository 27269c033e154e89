#pragma once

#include "forms/builder.h"

#include <vector>

namespace sequences {

// The reward after a check of many boxes: the first n flowers (imgbloem) and the first n butterflies
// (imgvlinder) for n right boxes, hidden again for the next exercise.
class Eindbeloning {
public:
    // One picture of the set: its role and its place (twips).
    struct Prent {
        const char* rol;
        int left;
        int top;
    };

    // The pictures are made in the window's design order: flowers first, then butterflies, all of
    // the given size and hidden.
    Eindbeloning(forms::Builder maak, const std::vector<Prent>& bloemen, const std::vector<Prent>& vlinders, int maat);

    forms::ControlArray<forms::Image> imgbloem;
    forms::ControlArray<forms::Image> imgvlinder;

    // Shows the first n of each set; n = 0 shows none.
    void toon(int n) const;
    void verberg() const;
};

} // namespace sequences
