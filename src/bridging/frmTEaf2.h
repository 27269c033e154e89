#pragma once

#include "bridging/aftrekte.h"

namespace bridging {

// One hundred, tens and ones minus a two-digit number with more tens and more ones, with an
// instruction line for every step. A click or a drop on a hundred or a ten, or a drag over the area
// it goes to, makes its exchange.
class frmTEaf2 : public AftrekTE {
public:
    frmTEaf2();

private:
    void trekGetallen() override;
    void honderdInTientallen();

    void img100H_Click() override { honderdInTientallen(); }
    void img100H_DragDrop() override { honderdInTientallen(); }
    void lblT_DragOver() override { honderdInTientallen(); }
    void img10T_Click() override { wisselTien(); }
    void img10T_DragDrop() override { wisselTien(); }
};

} // namespace bridging
