#pragma once

#include "common/getallenveld.h"
#include "forms/builder.h"

namespace muldiv {

// The product field: a hundred field in the frame frameveld on which only the products of the tables
// 1 … 10 carry a number; cell 0 sits above cell 10, left of it the instruction "klik op een getal".
// The cells are those of the number fields (one look, one hit test: where two cells overlap, the
// cell made first lies in front).
class Productveld : public common::Getallenveld {
public:
    explicit Productveld(forms::Form& form);

    forms::Frame& frameveld;
    forms::Label& lblklik;

    // Writes the products of the tables into their cells and disables every other cell.
    void vulproductveld();
    // Every cell as the window first showed it: visible, enabled, without a number.
    void wisnummers();

    // Whether n is a product m · t of the tables (t = 1 … 10, m = 0 … 10).
    static bool isProduct(int n);

private:
    Productveld(forms::Builder maak);
};

} // namespace muldiv
