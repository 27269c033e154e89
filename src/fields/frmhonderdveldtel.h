#pragma once

#include "common/getallenveld.h"
#include "common/oefenpaneel.h"
#include "forms/form.h"

#include <cstdint>

namespace fields {

// Counting on and back from a start number: the pointer over a cell shows the sum that leads there,
// a click fixes it together with its inverse.
class frmhonderdveldtel : public forms::Form {
public:
    frmhonderdveldtel();

private:
    common::Honderdveld veld;
    common::Oefenpaneel paneel;
    forms::Label& lblstart = paneel.lblstart;
    forms::Label& lbljuist = *paneel.lbljuist;
    forms::Image& Image1 = *paneel.Image1;
    forms::CommandButton& cmdstop = paneel.cmdstop;
    forms::CommandButton& cmdstart = paneel.cmdstart;
    // The explanation, behind the picture that stands on its lower edge.
    forms::Label& lblmemo2 = label("lblmemo2", {3600, 1320, 2055, 5655})
                                 .back(common::veldkleur::kader)
                                 .fore(0xFFFFFF)
                                 .font("Arial", 12)
                                 .centre();

    std::int16_t startgetal = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void toonUitleg();
    void cmdstart_Click();
    void cmdstop_Click();
    void lbl100veld_MouseMove(int index);
    void lbl100veld_Click(int index);
};

} // namespace fields
