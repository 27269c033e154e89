#pragma once

#include "forms/builder.h"

#include <optional>

namespace common {

// The exercise panel around a number field: the exercise (lblstart) on its rounded panel with the search
// tag above it (lblzoek) and the finished sum below it (lbljuist); the column of step labels and step
// buttons on a panel of its own with "hulp" under it; a picture; and the button bar with stop and start.
// Every window gives the places and sizes of its own design; the parts it has no place for are left out.
class Oefenpaneel {
public:
    struct Tekst {
        forms::Twips plaats;
        double grootte; // of the font
        bool verborgen = false;
    };
    struct Prent {
        const char* rol;
        forms::Twips plaats;
    };
    struct Stappen {
        int left;    // of the column: the labels, "hulp" and the panel Shape4; the buttons stand 600 further
        int knoppen; // how many steps the window takes: 2 (tens, units) or 3 (hundreds, tens, units)
        int hulpTop;
    };
    struct Ontwerp {
        std::optional<forms::Twips> zoek = std::nullopt;
        Tekst start{};
        std::optional<Tekst> juist = std::nullopt;
        std::optional<Stappen> stappen = std::nullopt;
        std::optional<Prent> prent = std::nullopt;
        int paneelLeft = 0; // Shape3 behind the exercise
        // Shape4, where it stands without steps or differs from the step column.
        std::optional<forms::Twips> kolom = std::nullopt;
        int stopLeft = 0;
        int startLeft = 0;
    };

    Oefenpaneel(forms::Form& form, const Ontwerp& ontwerp);

    // Made in this order, front to back; the parts a window has no place for are null.
    forms::Label* lblzoek;
    forms::Label& lblstart;
    forms::Label* lbljuist;
    forms::Label* lblHweg;
    forms::Label* lblTweg;
    forms::Label* lblEweg;
    forms::Label* lblhulp;
    forms::Image* Image1;
    forms::Shape& Shape3;
    forms::Shape* Shape4;
    forms::Shape& Shape2;
    forms::CommandButton* cmdHweg;
    forms::CommandButton* cmdTweg;
    forms::CommandButton* cmdEweg;
    forms::CommandButton& cmdstop;
    forms::CommandButton& cmdstart;

private:
    Oefenpaneel(forms::Builder maak, const Ontwerp& ontwerp);
};

} // namespace common
