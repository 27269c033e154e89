/*
 * Makes two sets of reward pictures, flowers and butterflies, each placed from a list of roles and
 * positions. It can show the first n of each and hide all of them again. Each picture starts
 * hidden with its role's image.
 */
#include "sequences/eindbeloning.h"

namespace sequences {

namespace {

forms::ControlArray<forms::Image> maakSet(forms::Builder& maak, const char* naam,
                                          const std::vector<Eindbeloning::Prent>& prenten, int maat)
{
    // Indexes run 0 … size − 1, matching the vector positions. Each picture is a square of side
    // `maat` at its Prent's left/top.
    auto set = maak.array<forms::Image>(naam, 0, int(prenten.size()) - 1, [&](int i) {
        const auto& p = prenten.at(std::size_t(i));
        return forms::Twips{p.left, p.top, maat, maat};
    });
    // Each picture gets the image named by its role and is hidden before the window first shows.
    for (auto& [i, prent] : set)
        prent->picture(prenten.at(std::size_t(i)).rol).hide();
    return set;
}

} // namespace

// The member initialisers build the flowers before the butterflies. This fixes their order among
// the window's controls.
Eindbeloning::Eindbeloning(forms::Builder maak, const std::vector<Prent>& bloemen, const std::vector<Prent>& vlinders,
                           int maat)
    : imgbloem(maakSet(maak, "imgbloem", bloemen, maat)), imgvlinder(maakSet(maak, "imgvlinder", vlinders, maat))
{
}

void Eindbeloning::toon(int n) const
{
    // The loop stops at n or at the first index missing from `imgbloem`, so any n above the number
    // of flowers shows every flower. Each index shows one flower and the butterfly with the same
    // index.
    for (int i = 0; i < n && imgbloem.contains(i); ++i) {
        imgbloem(i).show();
        imgvlinder(i).show();
    }
}

void Eindbeloning::verberg() const
{
    // Hides every picture, regardless of how many `toon` showed.
    for (auto& [i, prent] : imgbloem)
        prent->hide();
    for (auto& [i, prent] : imgvlinder)
        prent->hide();
}

} // namespace sequences
