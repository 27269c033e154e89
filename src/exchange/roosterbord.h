#pragma once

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

// Two grids of four rows by three columns: on the left every cell is its row number plus its column
// number, on the right its row number minus its column number. Each grid has its own start and check;
// the windows decide the column numbers.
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

    forms::Image& Image1 = image("Image1", {11280, o.logoTop, 480, 420}).picture("logo");
    forms::Shape& Shape1 = shape("Shape1", {0, 0, 6135, 7935}).back(o.linkerkleur).borderColour(o.linkerkleur).opaque();
    forms::Shape& Shape2 =
        shape("Shape2", {6120, 0, 5775, 7935}).back(o.rechterkleur).borderColour(o.rechterkleur).opaque();

    forms::Frame& frmplus = frame("frmplus", {600, 840, 4815, 5175});
    forms::Label& Label1 = label("Label1", {480, 480, 975, 855}).in(frmplus).font("Arial", 48).centre().caption("+");
    forms::ControlArray<forms::Label> lblkolom = kolomLabels("lblkolom", frmplus, 0xC0FFFF);
    forms::ControlArray<forms::Label> lblrij = rijLabels("lblrij", frmplus, 0xC0FFFF);
    forms::ControlArray<forms::TextBox> txtroost = cellen("txtroost", frmplus);
    forms::CommandButton& cmdstart =
        button("cmdstart", {600, 6120, 1815, 855}).graphical(0xC000C0).picture("startknop").tip("start");
    forms::CommandButton& cmdcontrole = button("cmdcontrole", {3600, 6120, 1815, 855})
                                            .graphical(0xC0FFC0)
                                            .picture("controleknop")
                                            .tip("controle")
                                            .hidden();

    forms::Frame& frmmin = frame("frmmin", {6480, 840, 4815, 5175});
    forms::Label& Label2 = label("Label2", {360, 480, 1095, 855}).in(frmmin).font("Arial", 48).centre().caption("-");
    forms::ControlArray<forms::Label> lblkolomb = kolomLabels("lblkolomb", frmmin, 0xC0FFC0);
    forms::ControlArray<forms::Label> lblrijb = rijLabels("lblrijb", frmmin, 0xC0FFC0);
    forms::ControlArray<forms::TextBox> txtroostmin = cellen("txtroostmin", frmmin);
    forms::CommandButton& cmdstart2 =
        button("cmdstart2", {6480, 6120, 1815, 855}).graphical(0xC000C0).picture("startknop").tip("start");
    forms::CommandButton& cmdcontrole2 = button("cmdcontrole2", {9480, 6120, 1815, 855})
                                             .graphical(0xC0FFC0)
                                             .picture("controleknop")
                                             .tip("controle")
                                             .hidden();
    forms::CommandButton& cmdstop =
        button("cmdstop", {5280, 7080, 1815, 795}).graphical(0x000080).picture("stopknop").tip("STOP");

    forms::ControlArray<forms::Label> kolomLabels(const QString& naam, forms::Frame& kader, std::uint32_t kleur);
    forms::ControlArray<forms::Label> rijLabels(const QString& naam, forms::Frame& kader, std::uint32_t kleur);
    forms::ControlArray<forms::TextBox> cellen(const QString& naam, forms::Frame& kader);

    int rijgetal(int r) const { return 100 * rijH[r] + 10 * rijT[r] + rijE[r]; }
    int rijgetalb(int r) const { return 100 * rijbH[r] + 10 * rijbT[r] + rijbE[r]; }

    void cmdstart_Click();
    void cmdstart2_Click();
    void controleerplus();
    void controleermin();
    void cmdstop_Click();
    static void wisrooster(const forms::ControlArray<forms::TextBox>& vakken);
    static void wislabels(const forms::ControlArray<forms::Label>& labels);
    static void controleer(const forms::ControlArray<forms::TextBox>& vakken, const std::array<int, 12>& juist);
};

} // namespace exchange
