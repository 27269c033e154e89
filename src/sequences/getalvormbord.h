#pragma once

#include "forms/form.h"

#include <cstdint>

namespace sequences {

// What the reading and the building window share: a three-digit number as hundred plates, ten rods and
// unit cubes on their panels under H, T and E, its words in two labels, the box with the number and
// the verdict on both sides of it. Each window gives the steps; the board holds the pieces.
class Getalvormbord : public forms::Form {
protected:
    // The building window has an arrow and "maak :" as well, lying on the bands like the other labels.
    enum class Soort { Lezen, Bouwen };
    Getalvormbord(const QString& naam, const QString& titel, Soort soort);

    void Form_Load() override { centreer(); }
    void Form_Activate() override { centreer(); }

    // The board's reset: no pictures, the letters back, an empty white box, the blue band.
    void wisoefening();
    // Seeds the generator and draws the three digits 1 … 9, then the number they make.
    void trekGetal();
    void toonhonderdtalwoord();
    void toongetalwoord();
    // The verdict on both sides of the box, the box itself and, when wrong, the whole band.
    void toonJuist();
    void toonFout();
    // After a verdict the box is closed, and start and stop come back.
    void sluitOefening();
    // Clears the board, then hands the child back to the chooser.
    void naarkeuzebord();

private:
    const bool bouwen_;

protected:
    // Made front to back: the pictures and labels lie on the panels, the panels on the bands.
    forms::ControlArray<forms::Image> img100H;
    forms::ControlArray<forms::Image> img10T;
    forms::ControlArray<forms::Image> img1E;
    forms::Label& lblH;
    forms::Label& lblT;
    forms::Label& lblE;
    forms::Label& lblcontroH;
    forms::Label& lblcontroT;
    forms::Label& lblcontroE;
    forms::Image* imgpijl = nullptr;
    forms::Label* lblmaak = nullptr;
    forms::Label& lblhonderd;
    forms::Label& lblleesgetal;
    forms::ControlArray<forms::Label> lblmemo;
    forms::Image& Image1;
    forms::Shape& Shape2;
    forms::Shape& Shape1;
    forms::Shape& Shape3;
    forms::Shape& Shape4;
    forms::Shape& Shape7;
    forms::Shape& Shape8;
    forms::Shape& Shape5;
    forms::Shape& Shape6;
    forms::TextBox& txtsom;
    forms::CommandButton& cmdstop;
    forms::CommandButton& cmdcontrole;
    forms::CommandButton& cmdstart;

    std::int16_t cijferH = 0;
    std::int16_t cijferT = 0;
    std::int16_t cijferE = 0;
    std::int16_t getalTE = 0;
    std::int16_t getal = 0;
    QString honderdtalwoord;

private:
    void zetOordeel(const QString& tekst, std::uint32_t tekstkleur, std::uint32_t achtergrond);
};

} // namespace sequences
