#pragma once

#include "bridging/aftrekte.h"

namespace bridging {

// The older window of hundreds, tens and ones minus tens and ones: one to eight hundreds, digits drawn
// once with fixed numbers in their place when no exchange would be needed. Only a drag into the T area
// exchanges the hundred and only a drag into the E area exchanges a ten; a drop on a hundred or a ten
// brings its loose picture back.
class frmTEaf : public AftrekTE {
public:
    frmTEaf();

private:
    void trekGetallen() override;
    void wisVenster() override;

    void lblT_DragOver() override;
    void img100H_DragDrop() override { img100H(0).show(); }
    void img10T_DragDrop() override { img10T(0).show(); }
};

} // namespace bridging
