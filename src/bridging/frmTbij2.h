#pragma once

#include "bridging/blokbord.h"

namespace bridging {

// Tens plus tens past a hundred: fill the hundred, move the new hundred into the H column, add the rest.
class frmTbij2 : public Blokbord {
public:
    frmTbij2();

private:
    void trekGetallen() override;
    void naOordeel() override;
    void cmdbijTien_Click() override;
    void cmdrestT_Click() override;
    void img100H_Click() override { nieuwHonderd(); }
    void img100H_DragDrop() override { nieuwHonderd(); }
    void lblH_DragOver() override { nieuwHonderd(); }

    void nieuwHonderd();
};

} // namespace bridging
