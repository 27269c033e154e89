#pragma once

#include "common/getallenveld.h"
#include "common/oefenpaneel.h"
#include "fields/somstappen.h"
#include "forms/form.h"

#include <cstdint>

namespace fields {

// A sum of two two-digit numbers worked on the hundred field in a tens step and a units step, each
// marking the number reached; the child answers by clicking the result's cell. The subtraction and the
// addition window bring their own texts, places, reward pictures and draws.
class HonderdveldStappen : public forms::Form {
protected:
    struct Soort {
        QString naam;
        QString titel;
        QString zoek;
        int zoekLeft;
        int juistTop;
        int hulpTop;
        int teken; // -1 takes away, +1 adds
        common::Beloningsprenten beloningen;
    };
    explicit HonderdveldStappen(const Soort& soort);

    // Draws the digits T1, T2, E1, E2 of a new sum (the generator is already seeded).
    virtual void trekSom() = 0;

    common::Honderdveld veld;
    // The panel around the field, made after it; the controls under the window's own names.
    common::Oefenpaneel paneel;
    forms::Label& lblzoek = *paneel.lblzoek;
    forms::Label& lblstart = paneel.lblstart;
    forms::Label& lbljuist = *paneel.lbljuist;
    forms::Label& lblHweg = *paneel.lblHweg;
    forms::Label& lblTweg = *paneel.lblTweg;
    forms::Label& lblEweg = *paneel.lblEweg;
    forms::Label& lblhulp = *paneel.lblhulp;
    forms::CommandButton& cmdHweg = *paneel.cmdHweg;
    forms::CommandButton& cmdTweg = *paneel.cmdTweg;
    forms::CommandButton& cmdstop = paneel.cmdstop;
    forms::CommandButton& cmdstart = paneel.cmdstart;
    // The sum (getal1, getal2, uitkomst) and its steps on the panel's step column.
    Somstappen stappen;

    std::int16_t T1 = 0, E1 = 0;
    std::int16_t T2 = 0, E2 = 0;

private:
    void Form_Load() override;
    void Form_Activate() override;
    void cmdstart_Click();
    void cmdHweg_Click();
    void cmdTweg_Click();
    void cmdstop_Click();
    void lbl100veld_Click(int index);
    void wisoefening();
};

} // namespace fields
