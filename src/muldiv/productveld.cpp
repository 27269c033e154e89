/*
 * Builds a hundred field of 101 number cells inside frameveld, writes the table products into
 * their cells and greys out the rest. The public constructor hands the form to a private one that
 * takes a Builder. That constructor makes all cells inside the `lblklik` initialiser, so they
 * exist before the instruction label. `vulproductveld` fills the field and `wisnummers` undoes it,
 * so the window can alternate between the two.
 */
#include "muldiv/productveld.h"

namespace muldiv {

namespace {

// Cells are 555 wide but placed 480 apart, so neighbouring cells overlap by 75 twips.
constexpr int celBreedte = 555;
constexpr int celHoogte = 495;
constexpr int stap = 480;

// Cell 0 has its own spot at the top right; cells 1 … 100 fill ten rows of ten, left to right and
// then downward.
forms::Twips plaatsVan(int n)
{
    if (n == 0)
        return {4800, 120, celBreedte, celHoogte};
    // Example: n = 23 gives column (22 % 10) = 2 and row 22 / 10 = 2, so left = 480 + 960 = 1440
    // and top = 600 + 960 = 1560; n = 100 lands in column 9 of row 9.
    return {480 + stap * ((n - 1) % 10), 600 + stap * ((n - 1) / 10), celBreedte, celHoogte};
}

} // namespace

Productveld::Productveld(forms::Form& form) : Productveld(forms::Builder(form))
{
}

Productveld::Productveld(forms::Builder maak)
    : frameveld(maak.frame(QStringLiteral("frameveld"), {6240, 0, 5535, 5535}).caption(QStringLiteral("productveld"))),
      lblklik([&]() -> forms::Label& {
          // The cells before the instruction: where its lower edge touches the top row, the cells are in front.
          forms::Builder inVeld = maak.in(frameveld);
          // The loop runs up to and including 100, so `lbl100veld` holds 101 cells, indexed 0 …
          // 100.
          for (int n = 0; n <= 100; ++n)
              lbl100veld.add(maakCel(inVeld, n, plaatsVan(n)));
          return inVeld.label(QStringLiteral("lblklik"), {480, 240, 4215, 375})
              .caption(QStringLiteral("klik op een getal"))
              .font(QStringLiteral("Arial"), 14.25);
      }())
{
}

bool Productveld::isProduct(int n)
{
    // Tries every table t; n counts when t divides it with a quotient of at most 10. Example: 37
    // fails for every t, so it is false; 0 passes at t = 1.
    for (int t = 1; t <= 10; ++t)
        if (n % t == 0 && n / t <= 10)
            return true;
    return false;
}

void Productveld::vulproductveld()
{
    // Products reached in several ways, such as 12 = 2·6 = 3·4, are simply written again with the
    // same text. Cell 0 gets "0" from every table.
    for (int t = 1; t <= 10; ++t)
        for (int m = 0; m <= 10; ++m)
            lbl100veld(m * t).setCaption(QString::number(m * t));
    // Only 11 … 99 need the test: 1 … 10 are 1·n and 100 is 10·10. A disabled cell keeps whatever
    // caption it had.
    for (int n = 11; n <= 99; ++n)
        if (!isProduct(n))
            lbl100veld(n).setEnabled(false);
}

void Productveld::wisnummers()
{
    // Re-enables and shows every cell, so a field left greyed or with hidden cells starts over.
    for (auto& [n, cel] : lbl100veld) {
        cel->setCaption(QString());
        cel->setEnabled(true);
        cel->show();
    }
}

} // namespace muldiv
