#pragma once

#include "forms/form.h"

namespace forms {

// Creates controls on a window from outside its class, with the same design values and in the same
// design order as the window's own: a board that several windows share builds its controls with it.
class Builder {
public:
    explicit Builder(Form& form) : form_(form) {}

    Form& form() const { return form_; }

    Label& label(const QString& name, const Twips& place) { return form_.label(name, place); }
    Label& label(const QString& name, int index, const Twips& place) { return form_.label(name, index, place); }
    CommandButton& button(const QString& name, const Twips& place) { return form_.button(name, place); }
    CommandButton& button(const QString& name, int index, const Twips& place)
    {
        return form_.button(name, index, place);
    }
    Image& image(const QString& name, const Twips& place) { return form_.image(name, place); }
    Image& image(const QString& name, int index, const Twips& place) { return form_.image(name, index, place); }
    TextBox& textBox(const QString& name, const Twips& place) { return form_.textBox(name, place); }
    TextBox& textBox(const QString& name, int index, const Twips& place) { return form_.textBox(name, index, place); }
    Frame& frame(const QString& name, const Twips& place) { return form_.frame(name, place); }
    Frame& frame(const QString& name, int index, const Twips& place) { return form_.frame(name, index, place); }
    Shape& shape(const QString& name, const Twips& place, ShapeKind kind = ShapeKind::Rectangle)
    {
        return form_.shape(name, place, kind);
    }
    Shape& shape(const QString& name, int index, const Twips& place, ShapeKind kind = ShapeKind::Rectangle)
    {
        return form_.shape(name, index, place, kind);
    }
    Line& line(const QString& name, int x1, int y1, int x2, int y2) { return form_.line(name, x1, y1, x2, y2); }

    template <class T, class PlaceOf> ControlArray<T> array(const QString& name, int lo, int hi, PlaceOf placeOf)
    {
        return form_.template array<T>(name, lo, hi, placeOf);
    }

private:
    Form& form_;
};

} // namespace forms
