#pragma once

#include "bridging/blokbord.h"

namespace bridging {

// Tens and ones plus tens and ones past a hundred and past a ten: fill the hundred, move the new
// hundred into the H column, add the rest of the tens, fill the ten, move the new ten into the T
// column, add the rest of the ones. The windows differ in their draw and in what a click on a hundred does.
class OptelTE : public Blokbord {
protected:
    OptelTE(const QString& name, const Opzet& opzet);

    // Computes the sum from the drawn digits and shows its blocks.
    void rekenUit();
    // The new hundred lands in the H column.
    void nieuwHonderd();

private:
    // The new ten lands in the T column, below the rest of the tens.
    void nieuwTien();
    // The number reached after the tens, read back from the sum row as every step does.
    int naTientallen() const;

    void naOordeel() override;
    void wisVenster() override;
    void cmdbijTien_Click() override;
    void cmdrestT_Click() override;
    void cmdbijEen_Click() override;
    void cmdrestEen_Click() override;
    void img100H_DragDrop() override { nieuwHonderd(); }
    void lblH_DragOver() override { nieuwHonderd(); }
    void img10T_DragDrop() override { nieuwTien(); }
    void lblT_DragOver() override { nieuwTien(); }
};

} // namespace bridging
