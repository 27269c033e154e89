#pragma once

#include "bridging/blokbord.h"

namespace bridging {

// A hundred, tens and ones minus more tens and more ones: take the first number's tens away,
// exchange the hundred for ten tens, take the rest of the tens away, take the first number's ones
// away, exchange a ten for ten ones, take the rest of the ones away. The windows differ in their draw
// and in which moves make the exchanges.
class AftrekTE : public Blokbord {
protected:
    AftrekTE(const QString& name, const Opzet& opzet);

    // Computes the sum from the drawn digits and shows its blocks.
    void rekenUit();
    // What every exchange of the hundred does: ten tens stand in the T area and the rest step waits.
    void wisselHonderd();
    // A ten goes into the E area as ten ones.
    void wisselTien();

    void wisVenster() override;
    void lblH_DragDrop() override { img100H(0).show(); }
    void lblshape2_DragOver() override { wisselTien(); }

private:
    // The number reached after the tens, read back from the sum row as every step does.
    int naTientallen() const;

    void naOordeel() override;
    void cmdbijTien_Click() override;
    void cmdrestT_Click() override;
    void cmdbijEen_Click() override;
    void cmdrestEen_Click() override;
};

} // namespace bridging
