#pragma once

#include "sequences/getalvormbord.h"

namespace sequences {

// Building a three-digit number: the number stands in digits and words, the child clicks H, T and E
// to lay plates, rods and cubes, and the check compares what was built.
class frmgetalvorm2 : public Getalvormbord {
public:
    frmgetalvorm2();

private:
    // The letter buttons lie over the second row of letters and hide it while they are shown.
    forms::CommandButton& cmdH =
        button("cmdH", {2040, 3960, 1335, 855}).graphical(0xFF8080).font("Arial", 36).caption("H");
    forms::CommandButton& cmdT =
        button("cmdT", {6720, 3960, 1335, 855}).graphical(0x80FF).font("Arial", 36).caption("T");
    forms::CommandButton& cmdE =
        button("cmdE", {9240, 3960, 1335, 855}).graphical(0xFFFFFF).font("Arial", 36).caption("E");

    std::int16_t aantalH = 0;
    std::int16_t aantalT = 0;
    std::int16_t aantalE = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void cmdstart_Click();
    void cmdH_Click();
    void cmdT_Click();
    void cmdE_Click();
    void cmdcontrole_Click();
    void cmdstop_Click();
    void leeg();
    // One more picture of a kind; the button goes once all ten are shown.
    void legBij(std::int16_t& aantal, forms::ControlArray<forms::Image>& prenten, forms::CommandButton& knop);
};

} // namespace sequences
