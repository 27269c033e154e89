#pragma once

#include "forms/form.h"
#include "sequences/controlecyclus.h"
#include "sequences/eindbeloning.h"

#include <array>
#include <cstdint>

namespace sequences {

// Five rows of consecutive numbers of which two neighbours are given; the child types the ten
// numbers asked further along each row, counting forward or back.
class frmgetalrij : public forms::Form {
public:
    frmgetalrij();

private:
    // Made in design order, front to back: the rewards lie in front of the cells they sit in.
    Eindbeloning beloning;
    forms::ControlArray<forms::Label> lblgetalrij = cellen();
    forms::ControlArray<forms::TextBox> txtinvul = vakken();
    forms::Label& lblteller =
        label("lblteller", {9000, 120, 975, 735}).back(achtergrond).fore(tekstkleur).font("Arial", 27.75).centre();
    forms::Line& Line1 = line("Line1", 10080, 720, 10320, 120).colour(tekstkleur).lineWidth(5);
    forms::Label& Label1 = label("Label1", {10200, 120, 975, 735})
                               .back(achtergrond)
                               .fore(tekstkleur)
                               .font("Arial", 27.75)
                               .centre()
                               .caption("10");
    forms::Label& lblbeloning = label("lblbeloning", {2160, 120, 6375, 495})
                                    .back(achtergrond)
                                    .fore(tekstkleur)
                                    .font("Arial", 21.75, false, true)
                                    .centre();
    forms::CommandButton& cmdstop =
        button("cmdstop", {2640, 6720, 1215, 735}).graphical(0x80).picture("stopknop").tip("STOP");
    forms::CommandButton& cmdstart =
        button("cmdstart", {4155, 6720, 1215, 735}).graphical(0xC000C0).picture("startknop").tip("START");
    forms::CommandButton& cmdnieuw =
        button("cmdnieuw", {5685, 6720, 1215, 735}).graphical(0x70E8EB).picture("prentje06").tip("NIEUW").hidden();
    forms::CommandButton& cmdcontrole = button("cmdcontrole", {7200, 6720, 1215, 735})
                                            .graphical(0xE28E1D)
                                            .picture("prentje08")
                                            .tip("CONTROLE")
                                            .hidden();
    Controlecyclus cyclus{*this, {cmdstart, cmdcontrole, cmdnieuw, cmdstop}, lblteller, lblbeloning, beloning, 10};

    static constexpr std::uint32_t achtergrond = 0xCCD955;
    static constexpr std::uint32_t tekstkleur = 0xBC362C;

    // The start number of each row and the number after it; the answer of each box in box order.
    std::array<std::int32_t, 5> start{};
    std::array<std::int32_t, 5> tweede{};
    std::array<std::int16_t, 10> antwoord{};

    forms::ControlArray<forms::Label> cellen();
    forms::ControlArray<forms::TextBox> vakken();

    void Form_Load() override;
    void Form_Activate() override;
    void cmdstart_Click();
    void cmdcontrole_Click();
    void cmdnieuw_Click();
    void cmdstop_Click();
    void txtinvul_Click(int index);

    void begrensstart();
    void vulrijen();
    void controleer();
};

} // namespace sequences
