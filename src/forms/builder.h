#pragma once

#include "forms/form.h"

namespace forms {

// Creates controls on a window from outside its class, with the same design values and in the same
// design order as the window's own: a board that several windows share builds its controls with it.
class Builder {
public:
    explicit Builder(Form& form) : form_(form) {}

    Form& form() const { return form_; }
    // A builder whose controls lie in the frame from the start, as `.in(frame)` would put them.
    Builder in(Frame& frame) const
    {
        Builder inside(form_);
        inside.container_ = &frame;
        return inside;
    }

    Label& label(const QString& name, const Twips& place) { return target().label(name, place); }
    Label& label(const QString& name, int index, const Twips& place) { return target().label(name, index, place); }
    CommandButton& button(const QString& name, const Twips& place) { return target().button(name, place); }
    CommandButton& button(const QString& name, int index, const Twips& place)
    {
        return target().button(name, index, place);
    }
    Image& image(const QString& name, const Twips& place) { return target().image(name, place); }
    Image& image(const QString& name, int index, const Twips& place) { return target().image(name, index, place); }
    TextBox& textBox(const QString& name, const Twips& place) { return target().textBox(name, place); }
    TextBox& textBox(const QString& name, int index, const Twips& place)
    {
        return target().textBox(name, index, place);
    }
    Frame& frame(const QString& name, const Twips& place) { return target().frame(name, place); }
    Frame& frame(const QString& name, int index, const Twips& place) { return target().frame(name, index, place); }
    Shape& shape(const QString& name, const Twips& place, ShapeKind kind = ShapeKind::Rectangle)
    {
        return target().shape(name, place, kind);
    }
    Shape& shape(const QString& name, int index, const Twips& place, ShapeKind kind = ShapeKind::Rectangle)
    {
        return target().shape(name, index, place, kind);
    }
    Line& line(const QString& name, int x1, int y1, int x2, int y2) { return target().line(name, x1, y1, x2, y2); }

    template <class T, class PlaceOf> ControlArray<T> array(const QString& name, int lo, int hi, PlaceOf placeOf)
    {
        ControlArray<T> result;
        for (int i = lo; i <= hi; ++i)
            result.add(target().template add<T>(name, i, placeOf(i)));
        return result;
    }

    // A part of the design that build makes only when the window's lookup by name or a control array first
    // reaches one of its count controls, named below. They have to come out as if made here: build makes
    // them with their design values, in the state the window's operations since left the others in.
    Later& later(int count, std::function<void()> build) { return form_.later(count, std::move(build)); }
    // Elements lo … hi of an array, or one control, that the recipe makes.
    template <class T> void later(Later& recipe, ControlArray<T>& array, const QString& name, int lo, int hi)
    {
        form_.nameLater(recipe, name, lo, hi);
        array.addLater(lo, hi, recipe);
    }
    void later(Later& recipe, const QString& name) { form_.nameLater(recipe, name, -1, -1); }

private:
    // The window, told where the control it builds next lies.
    Form& target() const
    {
        form_.buildingIn_ = container_;
        return form_;
    }

    Form& form_;
    Frame* container_ = nullptr;
};

} // namespace forms
