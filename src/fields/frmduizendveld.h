#pragma once

#include "common/getallenveld.h"
#include "forms/form.h"

#include <cstdint>

namespace fields {

// Finding a number of 101 … 1000 on the thousand field: open its hundred, click its cell.
class frmduizendveld : public forms::Form {
public:
    frmduizendveld();

private:
    common::Duizendveld veld;
    forms::Label& lblzoek = label("lblzoek", {480, 1800, 1935, 615})
                                .caption("zoek")
                                .back(0x6A6A00)
                                .fore(0xC0FFFF)
                                .font("Arial", 21.75)
                                .centre();
    forms::Label& lblstart = label("lblstart", {120, 3000, 2775, 975})
                                 .back(common::veldkleur::oefening)
                                 .fore(common::veldkleur::oefentekst)
                                 .font("Arial", 36)
                                 .centre();
    forms::Image& Image1 = image("Image1", {11280, 7440, 480, 420}).picture("logo");
    forms::Shape& Shape3 = shape("Shape3", 0, {120, 1320, 2775, 5655}, forms::ShapeKind::RoundedRectangle)
                               .opaque()
                               .back(0x6A6A00)
                               .borderColour(0x6A6A00);
    forms::Shape& Shape4 = shape("Shape4", {10320, 1200, 1695, 5895}).opaque().back(0x9F6B00).borderColour(0x9F6B00);
    forms::Shape& Shape2 = shape("Shape2", {0, 7080, 12015, 975}).opaque().back(0x76EC).borderColour(0x76EC);
    forms::CommandButton& cmdstop =
        button("cmdstop", {840, 7200, 1335, 615}).graphical(0x80).picture("stopknop").tip("STOP");
    forms::CommandButton& cmdstart =
        button("cmdstart", {4920, 7200, 1335, 615}).graphical(0xC000C0).picture("startknop").tip("start");

    std::int16_t rest = 0;
    std::int16_t honderdtal = 0;
    std::int16_t zoekgetal = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void cmdstart_Click();
    void cmdstop_Click();
    void lbl100veld_Click(int index);
};

} // namespace fields
