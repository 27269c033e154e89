#pragma once

#include "bridging/blokbord.h"

namespace bridging {

// Hundreds and tens minus more tens: take the first number's tens away, exchange a hundred for ten
// tens, take the rest away. The windows differ in their draw and in what a click on a hundred does.
class AftrekTientallen : public Blokbord {
protected:
    AftrekTientallen(const QString& name, const Opzet& opzet);

    // Computes the sum from the drawn H, T1 and T2 and shows its blocks.
    void rekenUit();
    // The hundred goes into the T area as ten tens.
    void wissel();

    void naOordeel() override;
    void cmdbijTien_Click() override;
    void cmdrestT_Click() override;
    void img100H_DragDrop() override { wissel(); }
    void lblH_DragOver() override;
    void lblT_DragOver() override;

private:
    void biedRestAan();
    // Whether a button is shown that lets the child go on.
    bool wachtEenKnop() const;
};

} // namespace bridging
