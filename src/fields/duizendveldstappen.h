#pragma once

#include "common/getallenveld.h"
#include "common/oefenpaneel.h"
#include "fields/somstappen.h"
#include "forms/form.h"

#include <cstdint>

namespace fields {

// A sum of two three-digit numbers worked on the thousand field in a hundreds, a tens and a units step,
// each marking the number reached; the child answers by clicking the result's cell. The subtraction and
// the addition window bring their own texts, reward pictures, draws and stop.
class DuizendveldStappen : public forms::Form {
protected:
    struct Soort {
        QString naam;
        QString titel;
        QString zoek;
        int teken; // -1 takes away, +1 adds
        common::Beloningsprenten beloningen;
    };
    explicit DuizendveldStappen(const Soort& soort);

    // Draws the six digits of a new sum.
    virtual void trekSom() = 0;
    virtual void cmdstop_Click() = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void wisoefening();
    void wisveld();
    void naarkeuzebord();

    common::Duizendveld veld;
    // The panel around the field, made after it; the controls under the window's own names.
    common::Oefenpaneel paneel;
    forms::Label& lblzoek = *paneel.lblzoek;
    forms::Label& lblstart = paneel.lblstart;
    forms::Label& lbljuist = *paneel.lbljuist;
    forms::Label& lblHweg = *paneel.lblHweg;
    forms::Label& lblTweg = *paneel.lblTweg;
    forms::Label& lblEweg = *paneel.lblEweg;
    forms::Label& lblhulp = *paneel.lblhulp;
    forms::Image& Image1 = *paneel.Image1;
    forms::CommandButton& cmdHweg = *paneel.cmdHweg;
    forms::CommandButton& cmdTweg = *paneel.cmdTweg;
    forms::CommandButton& cmdEweg = *paneel.cmdEweg;
    forms::CommandButton& cmdstop = paneel.cmdstop;
    forms::CommandButton& cmdstart = paneel.cmdstart;
    // The sum (getal1, getal2, uitkomst) and its steps on the panel's step column.
    Somstappen stappen;

    std::int16_t H1 = 0, T1 = 0, E1 = 0;
    std::int16_t H2 = 0, T2 = 0, E2 = 0;

private:
    void cmdstart_Click();
    void cmdHweg_Click();
    void cmdTweg_Click();
    void cmdEweg_Click();
    void lbl100veld_Click(int index);
    void imgveld_Click(int k);
    void toonhonderdknop();
    void merkVakje();
};

} // namespace fields
