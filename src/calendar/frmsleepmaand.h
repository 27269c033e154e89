#pragma once

#include "calendar/ordenbord.h"
#include "forms/form.h"

namespace calendar {

// The months of the year, scattered over the window, dragged onto two rows of six slots: the second
// row's slots are numbered from right to left, but the months on it still read from left to right.
class frmsleepmaand : public forms::Form {
public:
    frmsleepmaand();

private:
    Ordenbord bord;

    void Form_Load() override;
    void Form_DragOver(forms::Control& source, double x, double y, forms::DragState state) override;
};

} // namespace calendar
