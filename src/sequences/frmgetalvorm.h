#pragma once

#include "sequences/getalvormbord.h"

namespace sequences {

// Reading a three-digit number: blocks show it, the child types it and sees its digits and words.
class frmgetalvorm : public Getalvormbord {
public:
    frmgetalvorm();

private:
    void cmdstart_Click();
    void cmdcontrole_Click();
    void cmdstop_Click();
};

} // namespace sequences
