#pragma once

#include "common/getallenveld.h"
#include "forms/form.h"

#include <cstdint>

namespace fields {

// Counting on and back from a start number: the pointer over a cell shows the sum that leads there,
// a click fixes it together with its inverse.
class frmhonderdveldtel : public forms::Form {
public:
    frmhonderdveldtel();

private:
    common::Honderdveld veld;
    forms::Label& lblstart = label("lblstart", {720, 2880, 2775, 975})
                                 .back(common::veldkleur::oefening)
                                 .fore(common::veldkleur::oefentekst)
                                 .font("Arial", 36)
                                 .centre();
    forms::Label& lbljuist = label("lbljuist", {720, 4680, 2775, 1575})
                                 .back(common::veldkleur::oefening)
                                 .fore(common::veldkleur::oefentekst)
                                 .font("Arial", 21.75)
                                 .centre();
    forms::Image& Image1 = image("Image1", {4200, 6240, 750, 750}).picture("sierprenttel");
    forms::Label& lblmemo2 = label("lblmemo2", {3600, 1320, 2055, 5655})
                                 .back(common::veldkleur::kader)
                                 .fore(0xFFFFFF)
                                 .font("Arial", 12)
                                 .centre();
    forms::Shape& Shape3 = shape("Shape3", 0, {720, 1320, 2775, 5655}, forms::ShapeKind::RoundedRectangle)
                               .opaque()
                               .back(0x6A6A00)
                               .borderColour(0x6A6A00);
    forms::Shape& Shape2 = shape("Shape2", {0, 7080, 12015, 975}).opaque().back(0x76EC).borderColour(0x76EC);
    forms::CommandButton& cmdstop =
        button("cmdstop", {960, 7200, 1335, 615}).graphical(0x80).picture("stopknop").tip("STOP");
    forms::CommandButton& cmdstart =
        button("cmdstart", {3960, 7200, 1335, 615}).graphical(0xC000C0).picture("startknop").tip("start");

    std::int16_t startgetal = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void toonUitleg();
    void cmdstart_Click();
    void cmdstop_Click();
    void lbl100veld_MouseMove(int index);
    void lbl100veld_Click(int index);
};

} // namespace fields
