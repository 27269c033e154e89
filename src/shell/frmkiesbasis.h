/*
 * Builds the chooser window from member initialisers: each reference is bound to the control that
 * the form's builder calls create, with its name, area and look set by chained calls. The private
 * methods cover what happens on clicks and pointer moves, and openoefening takes the name of a
 * window to open.
 */
#pragma once

#include "forms/form.h"

#include <array>

namespace shell {

// The chooser: 28 picture buttons open the exercises, the board tells what each one practises.
class frmkiesbasis : public forms::Form {
    Q_OBJECT
public:
    frmkiesbasis();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    forms::CommandButton& cmdeinde = button("cmdeinde", {120, 6480, 1815, 735}).graphical(0x000080).picture("stopknop");
    // The board's text sits inside the board picture: it runs from 5640 to 5640 + 4575 = 10215
    // across, within imgbord's 5280 to 5280 + 5310 = 10590, so the text shows on the picture.
    forms::Label& lblbord =
        label("lblbord", {5640, 360, 4575, 3015}).back(0x008000).fore(0xFFFFFF).font("Arial", 12).centre();
    forms::Image& imgbord = image("imgbord", {5280, 0, 5310, 3750}).picture("bord");
    forms::Label& lbldrie = label("lbldrie", {3720, 3840, 8175, 4095}).back(0x009B00);
    // Of the six pictures, only this first one is created without hidden(), so it is the one seen
    // when the chooser opens.
    forms::Image& imgmeisje = image("imgmeisje", {120, 0, 3000, 6465}).picture("prentmeisje").tip("klik");
    forms::Image& imgwit = image("imgwit", {240, 1920, 3180, 4125}).picture("prentwit").tip("klik").hidden();
    forms::Image& imgchinees = image("imgchinees", {480, 480, 2250, 5820}).picture("prentchinees").tip("klik").hidden();
    forms::Image& imgkleur = image("imgkleur", {0, 1920, 3750, 4155}).picture("prentkleur").tip("klik").hidden();
    forms::Image& imgkleur2 = image("imgkleur2", {720, 1200, 1500, 4785}).picture("prentkleur2").tip("klik").hidden();
    forms::Image& imgkleur3 = image("imgkleur3", {120, 120, 3405, 6000}).picture("prentkleur3").tip("klik").hidden();
    forms::Image& Image2 = image("Image2", {3000, 6600, 480, 420}).picture("logo");

    // The pictures that take turns on the left, each click showing the next.
    const std::array<forms::Image*, 6> prenten{&imgmeisje, &imgwit, &imgchinees, &imgkleur, &imgkleur2, &imgkleur3};

    void toonstandaardtekst();
    void openoefening(const QString& venster);
    void cmd100veldtellen_Click();
    void cmdeinde_Click();
    void lbldrie_MouseMove();
    void prent_Click(std::size_t nummer);

    void openduizendveld();
    void openhakselaarTE();
    void openautoteller2();
    void opendelen4();
    void leeg();
};

} // namespace shell
