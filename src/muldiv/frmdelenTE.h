/*
 * Declares the worked-example form: four coloured labels for the whole division, its tens part,
 * its ones part and the result, plus a bottom band with stop, a hidden check button and start. Its
 * five numbers are set together by cmdstart_Click.
 */
#pragma once

#include "forms/form.h"

#include <cstdint>

namespace muldiv {

// A worked example: a division split into ten times the divisor and the rest, 84 : 6 = 10 + 4 = 14.
// It only shows; start is its one working button.
class frmdelenTE : public forms::Form {
public:
    frmdelenTE();

private:
    forms::Label& lblgetal1 = voorbeeld("lblgetal1", {1800, 480, 6975, 1335}, 0x80C0FF);
    // The tens part and the ones part sit side by side under the whole division: 1800 + 3375 ends
    // before 5400.
    forms::Label& lblgetalT = voorbeeld("lblgetalT", {1800, 1920, 3375, 1335}, 0x8080FF);
    forms::Label& lbldeelrest = voorbeeld("lbldeelrest", {5400, 1920, 3375, 1335}, 0x8080FF);
    forms::Label& lbluitkomst = voorbeeld("lbluitkomst", {1800, 3360, 6975, 1335}, 0x80C0FF);
    forms::Shape& Shape6 = shape("Shape6", {0, 6600, 12975, 1335}).opaque().back(0xFFA74F).borderColour(0xFFA74F);
    forms::CommandButton& cmdstop =
        button("cmdstop", {1440, 6960, 1815, 855}).graphical(0x000080).picture("stopknop").tip("stop !");
    forms::CommandButton& cmdcontrole = button("cmdcontrole", {3840, 6960, 1815, 855})
                                            .graphical(0xC0FFC0)
                                            .picture("controleknop")
                                            .tip("controle")
                                            .hidden();
    forms::CommandButton& cmdstart =
        button("cmdstart", {6360, 6960, 1815, 855}).graphical(0xC000C0).picture("startknop").tip("start");

    // deeltal = deler × (10 + eenheden), deelT = 10 × deler and deelE = eenheden × deler.
    std::int16_t eenheden = 0;
    std::int16_t deler = 0;
    std::int16_t deeltal = 0;
    std::int16_t deelT = 0;
    std::int16_t deelE = 0;

    forms::Label& voorbeeld(const QString& naam, const forms::Twips& plaats, std::uint32_t kleur);
    void cmdstart_Click();
};

} // namespace muldiv
