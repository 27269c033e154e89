#pragma once

#include "forms/form.h"

#include <array>
#include <cstdint>

namespace sequences {

// The odometer: a sum and a counter that starts at its first number; the child adds the second number
// place by place with step buttons, copies the counter into the sum and has it judged.
class frmautoteller2 : public forms::Form {
public:
    frmautoteller2();

private:
    // Made front to back: the stroke through "=" lies on the sum row, the marks and labels lie on the
    // bands, the arrows run between the labels over the bands.
    forms::Line& linefout;
    forms::ControlArray<forms::Image> imggroen;
    forms::ControlArray<forms::Image> imgrood;
    forms::Label& lblgetal1;
    forms::Label& lblteken;
    forms::Label& lblgetal2;
    forms::Label& lblgelijk;
    forms::Label& lbluitkomst;
    forms::Label& lblhonderden;
    forms::Label& lbltienen;
    forms::Label& lblenen;
    forms::Label& lblgetal1kopie;
    forms::Label& lblteken4;
    forms::Label& lblhonderden2;
    forms::Label& lblteken2;
    forms::Label& lbltienen2;
    forms::Label& lblteken3;
    forms::Label& lblenen2;
    forms::Label& lblgelijk2;
    forms::Label& lblautoteller;
    forms::Label& lblgt;
    forms::Label& lbltest;
    forms::Image& Image2;
    std::array<forms::Line*, 18> pijlen;
    forms::Shape& Shape2;
    forms::Shape& Shape1;
    forms::Shape& Shape4;
    forms::CommandButton& cmdplus;
    forms::CommandButton& cmdmin;
    forms::CommandButton& cmdstop;
    forms::CommandButton& cmdplus100;
    forms::CommandButton& cmdplus10;
    forms::CommandButton& cmdplus1;
    forms::CommandButton& cmdmin10;
    forms::CommandButton& cmdmin1;
    forms::CommandButton& cmdcontrole;
    forms::CommandButton& cmdcontrol;

    std::int16_t getal1 = 0;
    std::int16_t getal2 = 0;
    std::int16_t uitkomst = 0;
    // The counter and the place totals move on with every step, also outside an exercise: hundreds of
    // presses of +100 must not take them out of range.
    std::int32_t stand = 0;
    std::int32_t bijH = 0;
    std::int32_t bijT = 0;
    std::int32_t bijE = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void cmdplus_Click();
    void cmdmin_Click();
    void cmdplus100_Click();
    void cmdplus10_Click();
    void cmdplus1_Click();
    void cmdmin10_Click();
    void cmdmin1_Click();
    void cmdcontrole_Click();
    void cmdcontrol_Click();
    void cmdstop_Click();
    void verbergknoppen();
    void wisoefening();

    // Starts an addition or a subtraction of the drawn numbers.
    void begin(const QString& teken, const QString& tekenHonderden);
    // One step: the place total and the counter move by the amount and are shown.
    void stap(std::int32_t& totaal, std::int32_t bedrag, forms::Label& plaats, forms::Label& plaats2,
              forms::Label& teken);
    void toonStapknoppen();
    std::array<forms::Line*, 18> maakPijlen();
    void kleurSom(std::uint32_t kleur);
};

} // namespace sequences
