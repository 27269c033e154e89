#pragma once

#include "forms/form.h"
#include "sequences/eindbeloning.h"

#include <cstdint>

namespace sequences {

// The four buttons of the cycle, each a window's own control.
struct Cyclusknoppen {
    forms::CommandButton& cmdstart;
    forms::CommandButton& cmdcontrole;
    forms::CommandButton& cmdnieuw;
    forms::CommandButton& cmdstop;
};

// What the sequence windows share around one exercise: start offers the check, the check ends in the
// score with its flowers, butterflies and evaluation text, new clears them for the next exercise and
// stop hands the child back to the chooser. The boards and their answers stay the windows' own.
class Controlecyclus {
public:
    Controlecyclus(forms::Form& venster, Cyclusknoppen knoppen, forms::Label& lblteller, forms::Label& lblbeloning,
                   const Eindbeloning& beloning, int uitTotaal);

    // The number of right boxes of the last check.
    std::int16_t score = 0;
    // The evaluation text of that score.
    QString oordeel;

    // The exercise runs: only the check button is offered and the evaluation is emptied.
    void begin();
    // The score starts again and the child sees "0".
    void scoreNul();
    // After the boxes are judged: new is offered, then the score, the first `score` flowers and
    // butterflies and the evaluation text; the focus goes to new.
    void uitslag();
    // Rewards hidden, "nog eens ?", the score "0", start and stop back.
    void nogEens();
    // Empties the evaluation, shows the chooser and then hides the window.
    void naarkeuzebord();

private:
    forms::Form& venster_;
    Cyclusknoppen knoppen_;
    forms::Label& lblteller_;
    forms::Label& lblbeloning_;
    const Eindbeloning& beloning_;
    int uitTotaal_;
};

} // namespace sequences
