/*
 * Declares the closing window as a form whose controls are all made by member initialisers, so
 * they exist before the constructor body runs. The constructor then only adds tips, status panels
 * and the tick handler. Load and Activate reset the bar and start the timer, and each tick scrolls
 * a status panel and advances the bar until the window hides and ends the program.
 */
#pragma once

#include "forms/form.h"

#include <cstdint>

namespace shell {

// The closing window: who made the program, a scrolling status text and a bar that fills until the end.
class frminfo : public forms::Form {
    Q_OBJECT
public:
    // Relies on every control below already existing: it adds the logo tips, builds the five
    // status panels and binds the timer to Timer1_Timer.
    frminfo();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // Must stay declared first, because member initialisers run in declaration order and every
    // later item that calls in(Frame1) needs it made.
    forms::Frame& Frame1 = frame("Frame1", {1560, 360, 7080, 4050}).back(0xC0FFFF);
    forms::Label& lblmemo = label("lblmemo", {2355, 720, 3255, 330})
                                .caption("Voor jou gemaakt door ")
                                .font("Arial", 14.25, true)
                                .back(0xC0FFFF)
                                .in(Frame1);
    forms::Label& lblinstituut = label("lblinstituut", {2520, 1440, 4245, 660})
                                     .caption("VONKELAAR ")
                                     .font("Arial", 27.75, true)
                                     .back(0xC0FFFF)
                                     .in(Frame1);
    forms::Label& lblmening = label("lblmening", {3480, 2340, 3375, 360})
                                  .caption("software om te trainen")
                                  .font("Arial", 15.75, true)
                                  .back(0xC0FFFF)
                                  .right()
                                  .in(Frame1);
    forms::Image& Imgzon = image("Imgzon", {0, 720, 2520, 2610}).picture("zon").in(Frame1);
    forms::Image& imgpelko =
        image("imgpelko", {240, 3480, 480, 480}).picture("portret").tip("de makers van Vonkelaar").in(Frame1);
    forms::Label& Lblidee =
        label("Lblidee", {840, 3720, 1095, 255}).caption("Vonkelaar").font("Arial", 9.75).back(0xC0FFFF).in(Frame1);
    forms::Label& lbladres1 = label("lbladres1", {2640, 3240, 4335, 255})
                                  .caption("bedacht door leerkrachten van de basisschool")
                                  .font("Arial", 8.25)
                                  .back(0xC0FFFF)
                                  .in(Frame1);
    forms::Label& Lblwebinfo = label("Lblwebinfo", {4680, 3480, 2295, 255})
                                   .caption("ontstaan in de klas")
                                   .font("Arial", 8.25)
                                   .back(0xC0FFFF)
                                   .in(Frame1);
    forms::Label& lblmail = label("lblmail", {3840, 3720, 3135, 255})
                                .caption("uitgeprobeerd door echte rekenaars")
                                .font("Arial", 8.25)
                                .back(0xC0FFFF)
                                .in(Frame1);
    // Not placed in Frame1: it sits under the frame, whose box ends at 360 + 4050 = 4410, just
    // above this label's top at 4440.
    forms::Label& lblgeld =
        label("lblgeld", {1560, 4440, 7080, 735}).fore(0xFFFFFF).back(0x800000).font("Arial", 14.25).centre();
    forms::Image& Image4 = image("Image4", {120, 4080, 480, 420}).picture("logo");
    forms::Image& Image3 = image("Image3", {8760, 4080, 480, 420}).picture("logo");
    forms::StatusBar& StatusBar1 = statusBar("StatusBar1", 375).font("MS Sans Serif", 9.75);
    // This place is only its starting one, since balkinstatus moves it onto a status panel before
    // showing it.
    forms::ProgressBar& ProgressBar1 = progressBar("ProgressBar1", {3240, 5280, 2775, 255});
    // Its ticks drive both the scrolling text and the bar. Form_Load and Form_Activate enable it,
    // and Timer1_Timer turns it off after the last tick.
    forms::Timer& Timer1 = timer("Timer1", 75);

    // Ticks so far; at 151 the program ends.
    std::int32_t teller = 0;

    // With true it lays the bar over a status panel, brings it to the front and starts it at zero;
    // with false it only hides the bar.
    void balkinstatus(bool inleggen);
    void Timer1_Timer();
};

} // namespace shell
