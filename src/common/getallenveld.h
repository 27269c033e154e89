#pragma once

#include "forms/builder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace common {

// Colours of the number fields (&H00BBGGRR).
namespace veldkleur {
constexpr std::uint32_t cel = 0x808080;      // an unmarked cell
constexpr std::uint32_t celtekst = 0xFFFFFF; // the numbers on the cells
constexpr std::uint32_t kader = 0x959595;    // the frame of a hundred
constexpr std::uint32_t merk = 0x336600;     // a marked cell or square of the step windows
constexpr std::uint32_t gevonden = 0x6400;   // a found or counted cell
constexpr std::uint32_t vakje = 0xC28585;    // a square of the hundreds bar at rest
constexpr std::uint32_t band = 0xFFC0C0;     // the band behind the hundreds pictures
constexpr std::uint32_t oefening = 0xC0FFFF; // the exercise labels
constexpr std::uint32_t oefentekst = 0x6A6A00;
} // namespace veldkleur

// One reward picture of a window: its role and its place (twips).
struct Beloningsprent {
    const char* rol;
    int left;
    int top;
};
using Beloningsprenten = std::array<Beloningsprent, 10>;

// What a click on a cell came to. A cell without a number is not judged at all.
enum class Oordeel { Geen, Juist, Fout };

// What the hundred and the thousand field share: the cells lbl100veld, the squares ShpHkies, the reward
// pictures imgok, marks, and judging a click on a cell against the window's target.
class Getallenveld {
public:
    forms::ControlArray<forms::Label> lbl100veld;
    forms::ControlArray<forms::Shape> ShpHkies;
    forms::ControlArray<forms::Image> imgok;

    // The number of the last judged cell, and the index of the last reward picture drawn.
    std::int16_t antwoord = 0;
    std::int16_t beloningnr = 0;

    // The number a cell shows, if it shows one.
    std::optional<std::int16_t> getal(int cel) const;
    // Gives a cell a back colour; a number without a cell on the board is left alone.
    void kleur(int cel, std::uint32_t kleur);
    // Every cell of van … tot shows its own number, in bold at the given size.
    void nummer(int van, int tot, double grootte);
    // Every cell unmarked; the captions stay.
    void grijs();
    // Every cell unmarked and without a caption.
    void leeg();
    void verbergBeloningen();
    // Shows one reward picture out of the first nine, drawn right after seeding.
    void toonbeloning();

    // Judges a click on a cell against the target: right marks the target's cell, turns the exercise
    // label green (its text black when asked) and shows a reward; wrong turns the label and the cell red.
    Oordeel beoordeel(int cel, std::int16_t doel, forms::Label& lblstart, std::uint32_t merkkleur, bool zwarteTekst);

    // The recipes of the parts built later keep pointing at the board: it stays where it was made.
    Getallenveld(const Getallenveld&) = delete;
    Getallenveld& operator=(const Getallenveld&) = delete;

protected:
    Getallenveld() = default;
    void maakBeloningen(forms::Builder& maak, const Beloningsprenten* prenten);
    static forms::Label& maakCel(forms::Builder& maak, int n, const forms::Twips& plaats);

    // Whether cells built from now on start without their design numbers: leeg() cleared the board.
    bool latereLeeg_ = false;
};

// One hundred field in its frame frame100, cells 0 … 100, with the decoration picture on its square.
class Honderdveld : public Getallenveld {
public:
    struct Ontwerp {
        int left;
        int top;
        bool instructie = true; // "klik op de juiste plaats" above the top row
        bool uitgeschakeld = false;
    };
    Honderdveld(forms::Form& form, const Ontwerp& ontwerp, const Beloningsprenten* beloningen);

    forms::Image& imgveld1;

private:
    // The square under the picture, made between the picture and the band so that it lies behind the
    // one and in front of the other; ShpHkies(1) is this square.
    forms::Shape& vakje1;

public:
    forms::Shape& Shape1;
    forms::Frame& frame100;
    forms::Label* lblmemo2 = nullptr;

    // The cells 0 … 10 and 20, 30 … 100 show their numbers, the others nothing.
    void ontwerpgetallen();

private:
    Honderdveld(forms::Builder maak, const Ontwerp& ontwerp, const Beloningsprenten* beloningen);
};

// Ten hundred fields stacked at one place, at most one of them shown, opened through a bar of ten
// hundred pictures that lie on squares (ShpHkies 1 … 10) or on a band (Shape1).
class Duizendveld : public Getallenveld {
public:
    enum class Balk { Vakjes, Band };
    Duizendveld(forms::Form& form, Balk balk, const Beloningsprenten& beloningen);

    // Hundred k (1 … 10): its frame, its instruction label and its picture in the bar.
    forms::Frame& kader(int k) const;
    forms::Label& instructie(int k) const;
    forms::Image& prent(int k) const { return *prenten_.at(std::size_t(k - 1)); }
    forms::Shape* Shape1 = nullptr;

    // The handler receives the hundred whose picture was clicked.
    void onPrentKlik(const std::function<void(int)>& handler);

    void verbergvelden();
    // Shows hundred k with the numbers of its cells written; marks made earlier show again.
    void openHonderd(int k);
    // Every square of the bar back at rest.
    void wishkies();

private:
    Duizendveld(forms::Builder maak, Balk balk, const Beloningsprenten& beloningen);
    // Hundred k in its frame, as the design has it and the operations on the whole board since left it.
    void maakHonderd(forms::Builder& maak, int k);
    std::array<forms::Later*, 10> honderden_{};
    std::array<forms::Image*, 10> prenten_{};
    std::array<forms::Frame*, 10> kaders_{};
    std::array<forms::Label*, 10> instructies_{};
};

} // namespace common
