#pragma once

#include "forms/form.h"
#include "sequences/controlecyclus.h"
#include "sequences/eindbeloning.h"

#include <array>
#include <cstdint>

namespace sequences {

// Five two-digit numbers in a column; for each the child types the ten below it on the left and the
// ten above it on the right. An answer counts only as the ten's own digits: "030" or " 30" is wrong.
class frm100veldtiental : public forms::Form {
public:
    frm100veldtiental();

private:
    // Made in design order, front to back: the numbers and the rewards lie in front of the strips.
    forms::ControlArray<forms::Label> lblgetal = getallen();
    Eindbeloning beloning;
    forms::ControlArray<forms::TextBox> txtinvul = vakken();
    // Lies over the top strip; the strip shows through around the text.
    forms::Label& lblbeloning = label("lblbeloning", {2280, 120, 7215, 495})
                                    .back(achtergrond)
                                    .transparent()
                                    .fore(geel)
                                    .font("Arial", 21.75, false, true)
                                    .centre();
    forms::Label& lbltienvoor = kop("lbltienvoor", 1200, "vorige tiental");
    forms::Label& lbltienvolg = kop("lbltienvolg", 7800, "volgende tiental");
    forms::ControlArray<forms::Image> imglijnkuiken = stroken();
    forms::Label& lblteller =
        label("lblteller", {10440, 1560, 975, 735}).back(achtergrond).fore(0xFFFF).font("Arial", 27.75).centre();
    forms::Line& Line1 = line("Line1", 10320, 2400, 11520, 2400).colour(geel).lineWidth(5);
    forms::Label& Label1 = label("Label1", {10440, 2520, 975, 735})
                               .back(achtergrond)
                               .fore(geel)
                               .font("Arial", 27.75)
                               .centre()
                               .caption("10");
    forms::CommandButton& cmdstop = button("cmdstop", {1800, 6600, 1455, 735}).graphical(0x80).picture("stopknop");
    forms::CommandButton& cmdnieuw =
        button("cmdnieuw", {3915, 6600, 1455, 735}).graphical(0x70E8EB).picture("bloem5").tip("NIEUW").hidden();
    forms::CommandButton& cmdstart =
        button("cmdstart", {5925, 6600, 1455, 735}).graphical(0xC000C0).picture("startknop").tip("START");
    forms::CommandButton& cmdcontrole =
        button("cmdcontrole", {7920, 6600, 1455, 735}).graphical(0xE28E1D).picture("vlinder5").tip("CONTROLE").hidden();
    Controlecyclus cyclus{*this, {cmdstart, cmdcontrole, cmdnieuw, cmdstop}, lblteller, lblbeloning, beloning, 10};

    static constexpr std::uint32_t achtergrond = 0x528E4F;
    static constexpr std::uint32_t geel = 0x2CEAEF;

    // The tens digit and the ones digit of each of the five numbers.
    std::array<std::int16_t, 5> tiental{};
    std::array<std::int16_t, 5> eenheid{};

    forms::ControlArray<forms::Label> getallen();
    forms::ControlArray<forms::TextBox> vakken();
    forms::ControlArray<forms::Image> stroken();
    forms::Label& kop(const char* naam, int left, const char* tekst);

    void Form_Load() override;
    void Form_Activate() override;
    void cmdstart_Click();
    void cmdcontrole_Click();
    void cmdnieuw_Click();
    void cmdstop_Click();
    void txtinvul_Click(int index);
};

} // namespace sequences
