#pragma once

#include "forms/mdiframe.h"

class QAction;

namespace shell {

// The program's frame: it greets the child with the welcome window and later holds the closing window.
class MDIForm2 : public forms::MdiFrame {
    Q_OBJECT
public:
    MDIForm2();

    QAction& aftrek2() const { return *aftrek2_; }

protected:
    void Form_Load() override;

private:
    void aftrek2_Click();

    QAction* aftrek2_ = nullptr;
};

} // namespace shell
