#pragma once

#include "forms/builder.h"

#include <array>
#include <cstdint>

namespace bridging {

// A bead string of 21 beads with their numbers, a bird that jumps over the beads, the sum row on the
// band above it and the buttons below. A bead window holds one board and keeps its own Load and
// Activate; the board brings the start, the two jumps and stop, which every bead window shares.
//
// Adding, the bird sits on the first number, jumps up to the next ten and then on by the rest:
// N + d = N + k + r = R. Subtracting, it sits on the first number M, jumps back to the ten below it
// and then down by the rest: M - d = M - u - r = N. The child types nothing and nothing is judged.
class Kralenbord {
public:
    // Which numbers a window draws: a three-digit first number, a two-digit one, or numbers up to 20
    // on a string whose numbers never change.
    enum class Getallen { HTE, TE, TotTwintig };

    struct Punt {
        int left;
        int top;
    };
    struct Ontwerp {
        Getallen getallen = Getallen::HTE;
        bool aftrekken = false;

        // The sum row: lblmult1 … lbluitkomst from left to right.
        int somTop = 360;
        std::array<int, 11> somLeft{};
        std::array<int, 11> somWidth{};

        // The split of the second number: where each leg starts (it runs 240 outwards and 360 down),
        // the two labels under the legs, and the dots on the places of the rest.
        Punt beenLinks{};
        Punt beenRechts{};
        int splitsTop = 1440;
        int tot10Left = 0;
        int verder10Left = 0;
        Punt stipSplitsing{};
        Punt stipRij{};

        int knopTop = 6480;
        int stopLeft = 480;
        int startLeft = 3280;
        int naar10Left = 6080;
        int verderLeft = 8880;

        // Small numbers under the beads (three digits) or large ones (two digits).
        bool groteCijfers = false;
        // Start and the step buttons carry tooltips; the logo names its maker.
        bool knopTips = true;
        bool logoTip = true;
        int logoLeft = 11280;
        // Every click hands the focus to the button that comes next.
        bool focusVolgt = false;
    };

    Kralenbord(forms::Form& venster, const Ontwerp& ontwerp);

private:
    // First, as every control below is made with them.
    forms::Builder maak_;
    const Ontwerp ontwerp_;
    std::array<forms::Label*, 21> cijfers_{};

public:
    void wisoefening();
    void wisbogen();
    void toonsomrij();
    void vulgetallenlijn();
    void brugcorrectie();

    // ---- the controls, in design order: within their layer earlier ones lie in front

    forms::CommandButton& cmdstop2;
    forms::CommandButton& cmdstart;
    forms::CommandButton& cmdnaar10;
    forms::CommandButton& cmdverder;

    // The dots lie over the labels of the rest, and the legs of the split over the sum row: they start
    // at the foot of the second number.
    forms::ControlArray<forms::Shape> shpstip;
    forms::Line& lnetot10;
    forms::Line& lneverder10;
    forms::Label& lblmult1;
    forms::Label& lblplus;
    forms::Label& lblmult2;
    forms::Label& lblgelijk;
    forms::Label& lblgetal1b;
    forms::Label& lblplus2;
    forms::Label& lblgetal2b;
    forms::Label& lblplus3;
    forms::Label& lblgetal2c;
    forms::Label& lblgelijk2;
    forms::Label& lbluitkomst;
    forms::Label& lbltot10b;
    forms::Label& lblverder10b;

    forms::Image& Image2;
    // The beads on the string, the numbers under them, the bars of the tens; the bird sits behind all
    // of them so that it seems to perch on the string.
    forms::ControlArray<forms::Shape> Shpdraad;
    // The numbers under the beads: the array lblcif, or in the window up to 20 the single labels
    // Label1 … Label21 with their fixed numbers. cijfer(i) is the label under bead i either way.
    forms::ControlArray<forms::Label> lblcif;
    forms::Label& cijfer(int kraal) const { return *cijfers_.at(std::size_t(kraal)); }
    forms::Line& Line1;
    forms::Shape& Shape1;
    forms::Shape& Shape2;
    forms::Shape& Shape3;
    forms::ControlArray<forms::Image> imghum;
    forms::Shape& Shape4;
    forms::Shape& Shape5;

    std::int16_t H = 0, T = 0, e = 0, d = 0, s = 0;
    std::int16_t honderdtal = 0, tiental = 0;
    // Adding: N the first number, k the part of d up to the ten, R the result.
    // Subtracting: M the first number, u the part of d down to the ten, r the rest, N the result.
    std::int16_t N = 0, M = 0, R = 0, k = 0, u = 0, r = 0;

private:
    forms::CommandButton& knop(const QString& naam, int left, std::uint32_t kleur, const QString& prent,
                               const QString& tip);
    forms::CommandButton& stapknop(const QString& naam, int left);
    forms::Label& somLabel(const QString& naam, int plaats, const QString& teken = {});
    forms::Label& splitsLabel(const QString& naam, int left);
    forms::Line& been(const QString& naam, Punt begin, int richting);
    forms::ControlArray<forms::Shape> stippen();
    forms::ControlArray<forms::Shape> kralen();
    forms::ControlArray<forms::Label> maakCijfers();
    forms::Shape& staaf(const QString& naam, int left, int top);

    void cmdstart_Click();
    void cmdnaar10_Click();
    void cmdverder_Click();
    void cmdstop2_Click();

    void trekGetallen();
    // The bird on one bead, which turns green and stays so until the next start.
    void springNaar(int kraal);
    void verbergFiguren();
    void geefFocus(forms::CommandButton& knop);
    int stipSplitsing() const { return ontwerp_.aftrekken ? 2 : 0; }
};

} // namespace bridging
