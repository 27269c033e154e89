#pragma once

#include "forms/form.h"
#include "sequences/controlecyclus.h"
#include "sequences/eindbeloning.h"

#include <array>
#include <cstdint>

namespace sequences {

// Three number lines, each a sequence of seven numbers with a constant step; the child types the
// nine missing numbers, and an arrow button beside each line shows that line's step on request.
class frmgetalreeks : public forms::Form {
public:
    frmgetalreeks();

private:
    // Made in design order, front to back: the rewards lie in front of the rows and lines.
    Eindbeloning beloning;
    forms::Label& lblinfo1 = hint("lblinfo1", 2040);
    forms::Label& lblinfo2 = hint("lblinfo2", 3960);
    forms::Label& lblinfo3 = hint("lblinfo3", 5760);
    forms::ControlArray<forms::Label> lblgetalrij = rij("lblgetalrij", 0);
    forms::ControlArray<forms::Label> lblreeks2 = rij("lblreeks2", 1);
    forms::ControlArray<forms::Label> lblreeks3 = rij("lblreeks3", 2);
    forms::ControlArray<forms::TextBox> txtinvul = vakken();
    forms::CommandButton& cmdpijl1 = pijlknop("cmdpijl1", 2160);
    forms::CommandButton& cmdpijl2 = pijlknop("cmdpijl2", 4080);
    forms::CommandButton& cmdpijl3 = pijlknop("cmdpijl3", 5880);
    forms::Label& lblteller =
        label("lblteller", {10800, 120, 975, 735}).back(achtergrond).fore(0x383872).font("Arial", 27.75).centre();
    forms::Label& Label1 = label("Label1", {10800, 1080, 975, 735})
                               .back(achtergrond)
                               .fore(lijnkleur)
                               .font("Arial", 27.75)
                               .centre()
                               .caption("9");
    forms::Label& lblbeloning = label("lblbeloning", {2640, 120, 6375, 495})
                                    .back(achtergrond)
                                    .fore(0x383872)
                                    .font("Arial", 21.75, false, true)
                                    .centre();
    forms::CommandButton& cmdstop =
        button("cmdstop", {2400, 6720, 1215, 735}).graphical(0x80).picture("stopknop").tip("STOP");
    forms::CommandButton& cmdstart =
        button("cmdstart", {3915, 6720, 1215, 735}).graphical(0xC000C0).picture("startknop").tip("START");
    forms::CommandButton& cmdnieuw =
        button("cmdnieuw", {5445, 6720, 1215, 735}).graphical(0x70E8EB).picture("prentje02").tip("NIEUW").hidden();
    forms::CommandButton& cmdcontrole = button("cmdcontrole", {6960, 6720, 1215, 735})
                                            .graphical(0xE28E1D)
                                            .picture("prentje01")
                                            .tip("CONTROLE")
                                            .hidden();
    Controlecyclus cyclus{*this, {cmdstart, cmdcontrole, cmdnieuw, cmdstop}, lblteller, lblbeloning, beloning, 9};

    static constexpr std::uint32_t achtergrond = 0x75FBF1;
    static constexpr std::uint32_t lijnkleur = 0x121C70;

    // The centre and step of each row, and the answer of each box in box order.
    std::array<std::int16_t, 3> midden{};
    std::array<std::int16_t, 3> stap{};
    std::array<std::int16_t, 9> antwoord{};

    forms::Label& hint(const char* naam, int top);
    forms::ControlArray<forms::Label> rij(const char* naam, int r);
    forms::ControlArray<forms::TextBox> vakken();
    forms::CommandButton& pijlknop(const char* naam, int top);
    void maakGetallenlijnen();
    // The cells of row r (0 … 2), and the cell that box b lies over.
    const forms::ControlArray<forms::Label>& cellen(int r) const;
    forms::Label& celOnder(int b) const;

    void Form_Load() override;
    void cmdstart_Click();
    void cmdcontrole_Click();
    void cmdnieuw_Click();
    void cmdstop_Click();
    void toonStap(int r, forms::Label& lblinfo);
    void txtinvul_Change();
    void txtinvul_Click(int index);

    void begrensmidden();
    void vulreeksen();
    void controleer();
    void wisRijen();
};

} // namespace sequences
