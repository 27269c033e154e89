#pragma once

#include "forms/form.h"

#include <QPoint>
#include <QString>

// Acts as a child at the computer: the pointer and the keyboard on the real widgets of a window.
namespace child {

// Shows the window registered under that name, as the chooser does, and returns it.
forms::Form& open(const QString& name);
// Registers a plain window as the chooser: exercise windows only show it by name when the child stops.
void registerStandInChooser();

// The control with that name and index ("lbl100veld(37)"); the test fails at once if it is missing.
forms::Control& find(const forms::Form& form, const QString& objectName);
template <class T> T& find(const forms::Form& form, const QString& objectName)
{
    return dynamic_cast<T&>(find(form, objectName));
}

// The centre of a control, in the window's pixels.
QPoint centreOf(const forms::Control& control);

// Presses and releases the left button at a point of the window (pixels) or on a control.
void click(forms::Form& form, QPoint pixels);
void click(const forms::Control& control);
// Two quick clicks of the left button at the same place: the window system makes the second a double click.
void doubleClick(forms::Form& form, QPoint pixels);
void doubleClick(const forms::Control& control);
void press(forms::Form& form, QPoint pixels, Qt::MouseButton button = Qt::LeftButton);
void release(forms::Form& form, QPoint pixels, Qt::MouseButton button = Qt::LeftButton);
// Moves the pointer to a point of the window, with the left button held or not; the point may lie outside
// the window, where a held button keeps sending the moves to the window.
void moveTo(forms::Form& form, QPoint pixels);
void moveOver(const forms::Control& control);
// Presses on one control, moves in steps to another and releases there (unless told not to).
void drag(const forms::Control& from, const forms::Control& to, bool releaseAtEnd = true);
void drag(forms::Form& form, QPoint from, QPoint to, bool releaseAtEnd = true);
// Presses on a control, moves the pointer in steps of a few pixels to a point of the window and releases
// there: a slow hand, which every control on the way sees.
void dragSlowly(forms::Form& form, const forms::Control& from, QPoint to, Qt::MouseButton button = Qt::LeftButton);
// Types text into a text box, key by key.
void type(forms::TextBox& box, const QString& text);
// Clicks a text box, which puts the focus there, and types the text.
void clickAndType(forms::TextBox& box, const QString& text);
void pressKey(forms::Form& form, Qt::Key key);

} // namespace child
