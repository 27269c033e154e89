/*
 * Declares the welcome window, in which every control is placed inside Frame1 through .in(Frame1):
 * a heading, a tinted shape behind the big picture button, pictures and logos at the sides, and
 * coloured bands of text at the bottom. Only cmdkombinnen has a handler; Frame1 is shown on load
 * and on activation.
 */
#pragma once

#include "forms/form.h"

namespace shell {

// The welcome window inside the frame: one big button leads to the chooser.
class frmmecenaat1 : public forms::Form {
    Q_OBJECT
public:
    frmmecenaat1();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // Declared first because every later initialiser passes it to .in(), and members are bound in
    // declaration order. Its 11520 by 19530 area is larger than the form's 11160 by 6720, so it
    // covers the whole window.
    forms::Frame& Frame1 = frame("Frame1", 1, {0, 0, 11520, 19530}).back(0xC0FFFF).noBorder();
    forms::Label& Label11 = label("Label11", {1320, 360, 8415, 255})
                                .caption("Educatieve software voor de  basisschool.")
                                .font("Arial", 11.25, true)
                                .back(0xC0FFFF)
                                .centre()
                                .in(Frame1);
    // Lies behind the button: the shape spans 1920 to 9375 across and 720 to 4935 down, and the
    // button spans 3600 to 7455 and 1080 to 4575.
    forms::Shape& Shape3 = shape("Shape3", {1920, 720, 7455, 4215}).opaque().back(0x80FFFF).in(Frame1);
    forms::CommandButton& cmdkombinnen = button("cmdkombinnen", {3600, 1080, 3855, 3495})
                                             .caption("Klik hier en start !")
                                             .font("MS Sans Serif", 18, true)
                                             .graphical(0xFFFFFF)
                                             .picture("welkomknop")
                                             .mask(0x00FFFF)
                                             .in(Frame1);
    // Image1 is one name shared by indexes 0 to 3, told apart by the number passed before the
    // area.
    forms::Image& Image1_0 = image("Image1", 0, {120, 3960, 1635, 1710}).picture("welkomprent").in(Frame1);
    forms::Image& Image1_1 = image("Image1", 1, {9480, 3960, 1635, 1710}).picture("welkomprent").in(Frame1);
    forms::Label& lblpartner2 = label("lblpartner2", {1920, 4920, 7455, 615})
                                    .caption("Vonkelaar ")
                                    .font("MS Sans Serif", 24)
                                    .fore(0xFFFFFF)
                                    .back(0x800000)
                                    .centre()
                                    .in(Frame1);
    forms::Label& Label4 = label("Label4", {1920, 5520, 7455, 495})
                               .caption("Gratis te verspreiden software")
                               .font("MS Sans Serif", 13.5)
                               .fore(0xFFFFFF)
                               .back(0x800000)
                               .centre()
                               .in(Frame1);
    forms::Image& Image1_2 = image("Image1", 2, {10560, 5640, 480, 420}).picture("logo").in(Frame1);
    forms::Image& Image1_3 = image("Image1", 3, {0, 5640, 480, 420}).picture("logo").in(Frame1);
    forms::Label& Label5 = label("Label5", {0, 6120, 11415, 375})
                               .caption("Gemaakt in Vlaanderen door het Vonkelaar-team, 2024 - 2025")
                               .font("MS Sans Serif", 13.5)
                               .fore(0xFFFFFF)
                               .back(0x800000)
                               .centre()
                               .in(Frame1);

    void cmdkombinnen_Click();
};

} // namespace shell
