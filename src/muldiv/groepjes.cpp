/*
 * Builds ten hidden frames in a grid of five columns and two rows, each holding ten hidden green
 * balls. toongroepjesvan shows balls, toonkaders shows frames, and verberggroepjes hides the
 * frames but leaves the balls' own state as it is.
 */
#include "muldiv/groepjes.h"

#include <QStringList>

namespace muldiv {

namespace {

const QStringList kadernamen{"frameeen", "frametwee",  "framedrie", "framevier",  "framevijf",
                             "framezes", "framezeven", "frameacht", "framenegen", "frametien"};

} // namespace

Groepjes::Groepjes(forms::Form& form)
{
    forms::Builder maak(form);
    for (int g = 1; g <= 10; ++g) {
        // Group g sits in column (g − 1) / 2 and row (g − 1) % 2: g = 1 at 0, 720, g = 2 at 0,
        // 1560 and g = 3 at 2040, 720.
        forms::Frame& kader =
            maak.frame(kadernamen[g - 1], {2040 * ((g - 1) / 2), 720 + 840 * ((g - 1) % 2), 2055, 855})
                .caption(QString())
                .back(0xE0E0E0)
                .hidden();
        kaders_[std::size_t(g - 1)] = &kader;
        forms::Builder inKader = maak.in(kader);
        for (int j = 0; j < 10; ++j)
            imgbolgroen.add(inKader
                                .image(QStringLiteral("imgbolgroen"), 10 * (g - 1) + j,
                                       {120 + 360 * (j / 2), 120 + 360 * (j % 2), 240, 240})
                                .picture(QStringLiteral("bolgroen"))
                                .hidden());
    }
}

void Groepjes::toongroepjesvan(int d)
{
    // d = 3 shows indices 0, 1, 2, 10, 11, 12 and so on in all ten frames.
    for (int j = 0; j < d; ++j)
        for (int g = 0; g < 10; ++g)
            imgbolgroen(10 * g + j).show();
}

void Groepjes::toonkaders(int aantal)
{
    for (int g = 1; g <= aantal; ++g)
        kader(g).show();
}

void Groepjes::verberggroepjes()
{
    for (forms::Frame* k : kaders_)
        k->hide();
}

} // namespace muldiv
