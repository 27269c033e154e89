#pragma once

#include "forms/builder.h"
#include "forms/form.h"

#include <array>
#include <cstdint>

namespace exchange {

// The colours and the logo's place of one grid window.
struct RoosterOntwerp {
    QString naam;
    QString titel;
    std::uint32_t linkerkleur = 0;
    std::uint32_t rechterkleur = 0;
    int logoTop = 7440;
};

// One grid of four rows by three columns in its frame: the sign, the column and row numbers, twelve
// answer cells, and its own start and check buttons below the frame. A window makes two, each with
// its own names and colours.
class Roosterhelft {
public:
    struct Ontwerp {
        QString kader, teken, kolommen, rijen, vakken, start, controle;
        int left;                 // of the frame; start stands under its left edge, check 3000 further
        forms::Twips tekenplaats; // of the sign, in the frame
        QString tekst;            // the sign
        std::uint32_t labelkleur; // behind the column and row numbers
    };
    Roosterhelft(forms::Builder maak, const Ontwerp& o);

    forms::Frame& kader;
    forms::Label& teken;
    forms::ControlArray<forms::Label> lblkolom;
    forms::ControlArray<forms::Label> lblrij;
    forms::ControlArray<forms::TextBox> vakken;
    forms::CommandButton& cmdstart;
    forms::CommandButton& cmdcontrole;

    // Empty white cells and no numbers.
    void wis();
    void toongetallen(const std::array<int, 4>& rijen, const std::array<int, 3>& kolommen);
    // Every cell rewritten as a number (an empty or non-numeric one as 0), then green or red.
    void controleer(const std::array<int, 4>& rijen, const std::array<int, 3>& kolommen, int teken);
};

// Two grids: on the left every cell is its row number plus its column number, on the right its row
// number minus its column number. Each grid has its own start and check; the windows decide the column
// numbers.
class Roosterbord : public forms::Form {
protected:
    explicit Roosterbord(const RoosterOntwerp& ontwerp);

    void Form_Load() override { centreer(); }
    void Form_Activate() override { centreer(); }

    // The column numbers of the two grids: the windows set the hundreds and draw any second digit.
    virtual void vulkolommenplus() = 0;
    virtual void vulkolommenmin() = 0;
    virtual int kolomgetal(int j) const = 0;
    virtual int kolomgetalb(int j) const = 0;
    // A digit drawn from 1 … n, for the rows and for the columns the windows draw.
    static int16_t trek(int n);

    std::array<int16_t, 4> rijH{}, rijT{}, rijE{};
    std::array<int16_t, 3> kolomH{};
    std::array<int16_t, 4> rijbH{}, rijbT{}, rijbE{};
    std::array<int16_t, 3> kolombH{};

private:
    const RoosterOntwerp o;

    // Made in this order: the halves lie in front of the coloured backgrounds.
    forms::Image& Image1 = image("Image1", {11280, o.logoTop, 480, 420}).picture("logo");
    forms::Shape& Shape1 = shape("Shape1", {0, 0, 6135, 7935}).back(o.linkerkleur).borderColour(o.linkerkleur).opaque();
    forms::Shape& Shape2 =
        shape("Shape2", {6120, 0, 5775, 7935}).back(o.rechterkleur).borderColour(o.rechterkleur).opaque();
    Roosterhelft plus{forms::Builder(*this),
                      {"frmplus",
                       "Label1",
                       "lblkolom",
                       "lblrij",
                       "txtroost",
                       "cmdstart",
                       "cmdcontrole",
                       600,
                       {480, 480, 975, 855},
                       "+",
                       0xC0FFFF}};
    Roosterhelft min{forms::Builder(*this),
                     {"frmmin",
                      "Label2",
                      "lblkolomb",
                      "lblrijb",
                      "txtroostmin",
                      "cmdstart2",
                      "cmdcontrole2",
                      6480,
                      {360, 480, 1095, 855},
                      "-",
                      0xC0FFC0}};
    forms::CommandButton& cmdstop =
        button("cmdstop", {5280, 7080, 1815, 795}).graphical(0x000080).picture("stopknop").tip("STOP");

    std::array<int, 4> rijgetallen() const;
    std::array<int, 4> rijgetallenb() const;
    std::array<int, 3> kolomgetallen() const;
    std::array<int, 3> kolomgetallenb() const;

    void cmdstart_Click();
    void cmdstart2_Click();
    void cmdstop_Click();
};

} // namespace exchange
