#pragma once

#include "common/getallenveld.h"
#include "common/oefenpaneel.h"
#include "forms/form.h"

#include <cstdint>

namespace fields {

// Finding a number of 101 … 1000 on the thousand field: open its hundred, click its cell.
class frmduizendveld : public forms::Form {
public:
    frmduizendveld();

private:
    common::Duizendveld veld;
    common::Oefenpaneel paneel;
    forms::Label& lblzoek = *paneel.lblzoek;
    forms::Label& lblstart = paneel.lblstart;
    forms::Image& Image1 = *paneel.Image1;
    forms::CommandButton& cmdstop = paneel.cmdstop;
    forms::CommandButton& cmdstart = paneel.cmdstart;

    std::int16_t rest = 0;
    std::int16_t honderdtal = 0;
    std::int16_t zoekgetal = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void cmdstart_Click();
    void cmdstop_Click();
    void lbl100veld_Click(int index);
};

} // namespace fields
