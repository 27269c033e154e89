#pragma once

#include "calendar/ordenbord.h"
#include "forms/form.h"

namespace calendar {

// The days of the week, scattered over the window, dragged one by one onto the row of slots.
class frmsleepdag : public forms::Form {
public:
    frmsleepdag();

private:
    Ordenbord bord;

    void Form_Load() override;
    void Form_DragOver(forms::Control& source, double x, double y, forms::DragState state) override;
};

} // namespace calendar
