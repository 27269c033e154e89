/*
 * A weekday quiz window: a day and one of four moments are drawn, the child clicks a day name, and
 * the check colours the answer and counts it. The controls are built by the member initialisers in
 * the order they are declared, so moving a declaration changes both their creation order and which
 * one lies on top. The five 16-bit fields carry the state between the handlers: start sets dag and
 * moment, a day click sets antwoord, and the check needs both and raises teller and totaal. At the
 * seventh check the animals for the right answers appear.
 */
#pragma once

#include "forms/form.h"

#include <cstdint>

namespace calendar {

// Day arithmetic: today is a given day, which day is it tomorrow, the day after tomorrow, yesterday or
// the day before yesterday? A series of seven checks ends with animal pictures for the right answers.
class frmtijdsdag : public forms::Form {
public:
    frmtijdsdag();

private:
    // The new-series, check and start buttons share one place: made in this order, the earlier lies on top.
    forms::CommandButton& cmdstop =
        button("cmdstop", {1680, 5880, 1935, 975}).graphical(0x000080).picture("stopknop").tip("STOP");
    forms::CommandButton& cmdnieuw =
        button("cmdnieuw", {1680, 4800, 1935, 975}).graphical(0xC0C0C0).picture("beest4").hidden();
    forms::CommandButton& cmdcontrole =
        button("cmdcontrole", {1680, 4800, 1935, 975}).graphical(0x0069D2).picture("controleknop3").hidden();
    forms::CommandButton& cmdstart =
        button("cmdstart", {1680, 4800, 1935, 975}).graphical(0xC000C0).picture("startknop");
    forms::Image& Image6 = image("Image6", {10680, 7440, 480, 420}).picture("logo");
    // Twenty animal pictures, 0 to 19; at the end of a series the check shows indices 0 to 2 *
    // teller - 2, so 7 right answers show 13 of them, 1 right answer shows only picture 0, and
    // none shows nothing.
    forms::ControlArray<forms::Image> imgbeest = maakBeesten();
    forms::Line& Line2 = line("Line2", 5520, 1440, 9960, 1440).colour(0xCC0066).lineWidth(6);
    forms::Label& Label1 = label("Label1", {6120, 720, 3375, 495})
                               .caption("kies en klik je antwoord")
                               .back(0x7DE9EE)
                               .fore(0xD9006C)
                               .border()
                               .font("Arial", 14.25, false, true)
                               .centre();
    forms::Label& lblteller =
        label("lblteller", {10440, 1080, 1095, 855}).back(0xFF8AC5).fore(0xCC0066).font("Arial", 27.75).centre();
    forms::Line& Line1 = line("Line1", 10320, 2280, 11640, 2280).colour(0xCC0066).lineWidth(6);
    forms::Label& lbltotaal =
        label("lbltotaal", {10440, 2520, 1095, 855}).back(0xFF8AC5).fore(0xCC0066).font("Arial", 27.75).centre();
    forms::Label& lbluitkomst =
        label("lbluitkomst", {600, 4080, 4575, 615}).back(0xFFFFFF).fore(0xC60063).font("Arial", 26.25).centre();
    forms::Label& lblmorgen =
        label("lblmorgen", {600, 3480, 4575, 615}).back(0x1ED6DF).fore(0xD9006C).font("Arial", 24).centre();
    forms::Label& lblmult1 =
        label("lblmult1", {600, 2640, 4575, 615}).back(0xC60063).fore(0xFFFFFF).font("Arial", 26.25).centre();
    forms::Label& lblishet = label("lblishet", {600, 2040, 4575, 615})
                                 .caption("is het ")
                                 .back(0x1ED6DF)
                                 .fore(0xD9006C)
                                 .font("Arial", 26.25)
                                 .centre();
    forms::Label& lblmoment = label("lblmoment", {600, 1440, 4575, 615})
                                  .caption("vandaag ")
                                  .back(0x1ED6DF)
                                  .fore(0xD9006C)
                                  .font("Arial", 26.25)
                                  .centre();
    // Seven day labels, index 0 being Sunday; a click copies the label's caption into lbluitkomst,
    // and antwoord becomes that caption's position in the day list plus one, so Sunday gives 1.
    forms::ControlArray<forms::Label> lbldag = maakDagen();
    forms::Shape& Shape1 = shape("Shape1", {5520, 480, 4455, 6615}, forms::ShapeKind::RoundedRectangle)
                               .opaque()
                               .back(0xFF8AC5)
                               .borderColour(0xCC0066)
                               .borderWidth(5);
    forms::Shape& Shape2 = shape("Shape2", {10200, 840, 1575, 2775}, forms::ShapeKind::RoundedRectangle)
                               .opaque()
                               .back(0xFF8AC5)
                               .borderColour(0xCC0066)
                               .borderWidth(5);
    forms::Shape& Shape3 = shape("Shape3", {480, 480, 4815, 6615}, forms::ShapeKind::RoundedRectangle)
                               .opaque()
                               .back(0xDB6C75)
                               .borderColour(0xCC0066)
                               .borderWidth(5);

    // 1 to 7 after a start, 0 before; the check skips any value outside that range. The right
    // answer is dag - 1 plus the shift, kept within 0 to 6, plus 1: dag 1 (Sunday) with moment 2
    // (shift -1) gives ((0 - 1) % 7 + 7) % 7 + 1 = 7, Saturday.
    std::int16_t dag = 0;
    // 1 to 4; moment - 1 picks both the phrase and the shift.
    std::int16_t moment = 0;
    std::int16_t antwoord = 0;
    std::int16_t teller = 0;
    // Checks made in this series; the series ends only when this equals 7 exactly.
    std::int16_t totaal = 0;

    forms::ControlArray<forms::Image> maakBeesten();
    forms::ControlArray<forms::Label> maakDagen();

    void Form_Load() override;
    void Form_Activate() override;
    void nieuweReeks();
    void verbergBeesten();
    void cmdstart_Click();
    void toondag();
    void toonmoment();
    void lbldag_Click(int index);
    void cmdcontrole_Click();
    void controleer();
    void telop();
    void cmdnieuw_Click();
    void cmdstop_Click();
};

} // namespace calendar
