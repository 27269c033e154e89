#pragma once

#include "forms/form.h"

#include <cstdint>

namespace muldiv {

// What sets the two splitting windows apart besides their numbers and texts: name, caption, the
// colours of the three bands and the tooltips of the task buttons.
struct SplitsOntwerp {
    QString naam;
    QString titel;
    std::uint32_t bovenband = 0;
    std::uint32_t middenband = 0;
    std::uint32_t onderband = 0;
    QString tipTE;
    QString tipT;
    QString tipE;
};

// A tens-and-ones task split into a tens task and a units task: the whole task on a wide button, the
// two partial tasks on buttons that check the answer typed under them, "+" for the whole equation.
// The windows draw the numbers and build the texts; the board holds the controls and the steps.
class Splitsbord : public forms::Form {
protected:
    explicit Splitsbord(const SplitsOntwerp& ontwerp);

    // Draws a new task into the window's own variables.
    virtual void trek() = 0;
    virtual QString taak() const = 0;
    virtual QString taakT() const = 0;
    virtual QString taakE() const = 0;
    // The right partial results, as the boxes must hold them.
    virtual std::int16_t uitkomstT() const = 0;
    virtual std::int16_t uitkomstE() const = 0;
    // The whole equation with the sum of the two partial results.
    virtual QString vergelijking() const = 0;

    std::int16_t antwoordT = 0;
    std::int16_t antwoordE = 0;
    std::int16_t uitkomst = 0;

private:
    const SplitsOntwerp o;

    // Pictures and labels first, so that they lie in front of the bands behind them.
    forms::Image& imgpijl1 = image("imgpijl1", {120, 360, 600, 915}).picture("pijl").hidden();
    forms::Image& imgpijl2 = image("imgpijl2", {120, 2040, 600, 915}).picture("pijl").hidden();
    forms::Image& imgpijl3 = image("imgpijl3", {120, 3720, 600, 915}).picture("pijl").hidden();
    forms::Label& lblT = label("lblT", {240, 3120, 975, 615}).hidden();
    forms::Label& lblE = label("lblE", {6480, 3720, 975, 855}).hidden();
    forms::Label& lbluitkomst = label("lbluitkomst", {1800, 5160, 7935, 855}).font("Arial", 36).centre();
    forms::Image& imgpijlstart = image("imgpijlstart", {120, 6600, 600, 915}).picture("pijl");
    forms::Shape& Shape1 = shape("Shape1", {0, 0, 11895, 1695}).opaque().back(o.bovenband).borderColour(o.bovenband);
    forms::Shape& Shape3 =
        shape("Shape3", {0, 3360, 11895, 1575}).opaque().back(o.middenband).borderColour(o.middenband);
    forms::Shape& Shape2 = shape("Shape2", {0, 6240, 11895, 1695}).opaque().back(o.onderband).borderColour(o.onderband);

    forms::CommandButton& cmdTE =
        button("cmdTE", {960, 360, 10695, 975}).graphical(0xFF93C9).font("Arial", 36).tip(o.tipTE).hidden();
    forms::CommandButton& cmdT =
        button("cmdT", {840, 2040, 5295, 975}).graphical(0x8000000F).font("Arial", 36).tip(o.tipT).hidden();
    forms::CommandButton& cmdE =
        button("cmdE", {6480, 2040, 5295, 975}).graphical(0x8000000F).font("Arial", 36).tip(o.tipE).hidden();
    forms::TextBox& txtT = textBox("txtT", {2040, 3690, 2295, 945}).back(0xFFFFFF).font("Arial", 36).centre();
    forms::CommandButton& cmdplus = button("cmdplus", {4800, 3720, 2295, 915})
                                        .graphical(0x8000000F)
                                        .font("Arial", 36)
                                        .caption("+")
                                        .tip(o.tipE)
                                        .hidden();
    forms::TextBox& txtE = textBox("txtE", {7680, 3690, 2295, 945}).back(0xFFFFFF).font("Arial", 36).centre();
    forms::CommandButton& cmdstop =
        button("cmdstop", {1680, 6600, 1815, 915}).graphical(0x000080).picture("stopknop").tip("STOP");
    forms::CommandButton& cmdstart =
        button("cmdstart", {5040, 6600, 1815, 915}).graphical(0xC000C0).picture("startknop");

    // Whether each box was judged right in the exercise on the board: "+" needs both.
    bool juistT = false;
    bool juistE = false;

    void Form_Load() override;
    void Form_Activate() override;
    void cmdstart_Click();
    void cmdTE_Click();
    void txtE_Change();
    void cmdT_Click();
    void cmdE_Click();
    void cmdplus_Click();
    void cmdstop_Click();
    void wisoefening();
    bool controleer(forms::TextBox& vak, forms::Label& juist, std::int16_t uitkomst, std::int16_t& antwoord);
    void beideJuist();
};

} // namespace muldiv
