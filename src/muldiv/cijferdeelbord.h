#pragma once

#include "forms/form.h"

#include <array>
#include <cstdint>

namespace muldiv {

// What sets the two column-division windows apart besides their draw.
struct CijferdeelOntwerp {
    QString naam;
    int omlaag = 0;                                 // how much lower the division stands
    std::array<int, 3> ordeLinks{2160, 2880, 3600}; // the column letters above the dividend
    int primaTop = 4800;
    int knoppenLinks = 5760; // start, CONTROLE and NIEUW share one place
    QPoint stop{9600, 6120};
    QString startTip;
    QString controleBeeld;
    bool memoStrook = false;
    // The remainder is judged too; the verdict leaves the counters until NIEUW, which resets them
    // before it hides the verdict; the remainder box has no click of its own.
    bool metRest = false;
};

// A written column division of a three-digit number by a digit, one digit per box down the page.
// Each box that changes reveals the next box or line and moves the focus there; the remainder joins
// the quotient's digits and offers CONTROLE, which judges the quotient in a series of 10.
class Cijferdeelbord : public forms::Form {
protected:
    explicit Cijferdeelbord(const CijferdeelOntwerp& ontwerp);

    // Draws the exercise and writes the divisor, the dividend and the quotient's text.
    virtual void trek() = 0;
    // Whether the remainder typed is the right one; windows that ignore it take any.
    virtual bool restJuist() const { return true; }

    std::int16_t deler = 0;
    std::int16_t deeltal = 0;
    std::int16_t deeltalH = 0;
    std::int16_t deeltalT = 0;
    std::int16_t deeltalE = 0;
    std::int16_t teller = 0;
    std::int16_t totaal = 0;

private:
    const CijferdeelOntwerp o;
    // While the board is cleared, emptying a box reveals nothing and moves no focus.
    bool wissen = false;

    forms::Twips vak(int left, int top) const { return {left, top + o.omlaag, 735, 735}; }
    forms::Line& lijn(const QString& naam, int index, int x1, int y1, int x2, int y2);

protected:
    forms::ControlArray<forms::TextBox> txtorde = array<forms::TextBox>("txtorde", 0, 5, [this](int i) {
        return i < 3 ? forms::Twips{o.ordeLinks[i], 120, 735, 735} : vak(5400 + 720 * (i - 3), 3240);
    });
    forms::ControlArray<forms::TextBox> txtdeeltal =
        array<forms::TextBox>("txtdeeltal", 0, 2, [this](int i) { return vak(2160 + 720 * i, 1080); });
    forms::TextBox& txtdeler = textBox("txtdeler", vak(5400, 1080));
    forms::ControlArray<forms::TextBox> txtquotient =
        array<forms::TextBox>("txtquotient", 0, 2, [this](int i) { return vak(5400 + 720 * i, 2400); });
    forms::ControlArray<forms::TextBox> txtHx =
        array<forms::TextBox>("txtHx", 0, 0, [this](int) { return vak(2160, 1920); });
    forms::TextBox& txtHr = textBox("txtHr", vak(2160, 2880));
    forms::ControlArray<forms::TextBox> txtT = array<forms::TextBox>(
        "txtT", 0, 2, [this](int i) { return i == 0 ? vak(2880, 2880) : vak(2160 + 720 * (i - 1), 3720); });
    forms::TextBox& txtTr = textBox("txtTr", vak(2880, 4680));
    forms::ControlArray<forms::TextBox> txtE = array<forms::TextBox>(
        "txtE", 0, 2, [this](int i) { return i == 0 ? vak(3600, 4680) : vak(2880 + 720 * (i - 1), 5520); });
    forms::TextBox& txtrest = textBox("txtrest", vak(3600, 6480));

    forms::CommandButton& cmdstart =
        button("cmdstart", {o.knoppenLinks, 6120, 1815, 855}).graphical(0xC000C0).picture("startknop").tip(o.startTip);
    forms::CommandButton& Command1 = button("Command1", {o.knoppenLinks, 6120, 1815, 855})
                                         .graphical(0xFFFF80)
                                         .picture(o.controleBeeld)
                                         .tip("CONTROLE")
                                         .hidden();
    forms::CommandButton& cmdnieuw = button("cmdnieuw", {o.knoppenLinks, 6120, 1815, 855})
                                         .graphical(0x80FF80)
                                         .picture("icoon03")
                                         .tip("NIEUW")
                                         .hidden();
    forms::CommandButton& cmdstop2 = button("cmdstop2", {o.stop.x(), o.stop.y(), 1815, 855})
                                         .graphical(0x000080)
                                         .picture("stopknop")
                                         .tip("stop !")
                                         .hidden();

    // The quotient joined, the series verdict, the counters and the hidden stores, in front of the
    // sheet and the counter panel.
    forms::Label& lbluitkomst =
        label("lbluitkomst", {5400, 2400 + o.omlaag, 2175, 735}).back(0x00FFFF).font("Arial", 27.75).centre().hidden();
    forms::Label& lblprima = label("lblprima", {5400, o.primaTop, 3495, 735})
                                 .back(0x008000)
                                 .fore(0xFFFFFF)
                                 .font("MS Sans Serif", 24)
                                 .centre()
                                 .hidden();
    forms::Label& lblteller = teller_("lblteller", 840);
    forms::Line& Line3 = line("Line3", 10800, 2040, 11880, 2040).colour(0xE0E0E0).lineWidth(6);
    forms::Label& lbltotaal = teller_("lbltotaal", 2280);
    forms::Label& lblmemo2 = label("lblmemo2", {10800, 3240, 1095, 615})
                                 .back(0x808000)
                                 .fore(0xFFFFFF)
                                 .font("Arial", 14.25)
                                 .centre()
                                 .caption("juist");
    forms::Label& Label1 = label("Label1", {10800, 0, 1095, 4095}).back(0x808000);
    forms::Label* lblmemo = o.memoStrook ? &label("lblmemo", {10680, 0, 1095, 15}).back(0x808000) : nullptr;
    forms::Label& lblQ = verborgen("lblQ", 5640);
    forms::Label& lbldeler = verborgen("lbldeler", 6360);
    forms::Label& lbldeeltal = verborgen("lbldeeltal", 7080);
    forms::Image& Image2 = image("Image2", {11280, 7440, 480, 420}).picture("logo");

    // The lines of the written record.
    forms::Line& Line1 = lijn("Line1", -1, 5160, 1080, 5160, 7200).lineWidth(10);
    forms::Line& Line2 = lijn("Line2", -1, 5160, 2160, 8880, 2160).lineWidth(10);
    forms::Line& lneHT = line("lneHT", 2160, 960, 3600, 960).colour(0xC00000).lineWidth(5).hidden();
    std::array<forms::Line*, 3> lnemin{&lijn("lnemin", 0, 1440, 2520, 1920, 2520).hidden(),
                                       &lijn("lnemin", 1, 1440, 4200, 1920, 4200).hidden(),
                                       &lijn("lnemin", 2, 2160, 6120, 2640, 6120).hidden()};
    std::array<forms::Line*, 4> lneHT1{
        &lijn("lneHT1", 0, 2040, 2760, 3000, 2760).hidden(), &lijn("lneHT1", 1, 2040, 2760, 3720, 2760).hidden(),
        &lijn("lneHT1", 2, 2160, 4560, 4200, 4560).hidden(), &lijn("lneHT1", 3, 2880, 6360, 4320, 6360).hidden()};
    std::array<forms::Line*, 6> lneE{
        &lijn("lneE", 0, 3240, 1920, 3240, 2400).hidden(), &lijn("lneE", 1, 3240, 2520, 3240, 3000).hidden(),
        &lijn("lneE", 2, 3960, 2040, 3960, 2520).hidden(), &lijn("lneE", 3, 3960, 2640, 3960, 3120).hidden(),
        &lijn("lneE", 4, 3960, 3240, 3960, 3720).hidden(), &lijn("lneE", 5, 3960, 3840, 3960, 4320).hidden()};
    forms::Shape& Shape1 = shape("Shape1", {1080, 0, 8055, 7935}).opaque().back(0xFFFFFF).borderColour(0);

private:
    forms::Label& teller_(const QString& naam, int top);
    forms::Label& verborgen(const QString& naam, int top);

    void Form_Load() override;
    void Form_Activate() override;
    void cmdstart_Click();
    void txtquotient_Change(int i);
    void txtHx_Change();
    void txtHr_Change();
    void txtT_Change(int i);
    void txtTr_Change();
    void txtE_Change(int i);
    void txtrest_Change();
    void Command1_Click();
    void cmdnieuw_Click();
    void cmdstop2_Click();
    void wisoefening();
    void wisbord();
    void verbergOordeel();
    void nulTellers();
    void reeksEinde();
};

} // namespace muldiv
