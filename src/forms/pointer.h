#pragma once

#include "forms/control.h"

#include <QPoint>

class QEvent;
class QMouseEvent;
class QObject;
class QWidget;

namespace forms {

class Form;

// The pointer on one window: which control a press, move or release reaches (in stacking order, through
// disabled frames, past controls that hide under the pointer), clicks and double clicks, and the drags,
// automatic or begun from code, with their DragOver and DragDrop. The window owns one.
class PointerRouter {
public:
    explicit PointerRouter(Form& form);
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    // A pointer event for the window or one of its controls; true when it was used up here.
    bool filter(QObject* watched, QEvent* event);

    Control* dragged() const { return drag_.source; }
    // Begins, ends or cancels a drag of a control from code, at the place the pointer was last seen.
    void dragFromCode(Control& control, DragAction action);
    // The window is hidden: a drag in progress ends without a drop, and a press, a graphic control's grab and
    // the first click of a double click are forgotten, so that nothing of this visit reaches the next.
    void forget();
    // The outline lies above every control.
    void keepOutlineInFront();

private:
    bool route(Control* target, QMouseEvent* event);
    // The graphic control an event on the window or a frame is for, as if it had a widget of its own.
    Control* graphicFor(QObject* watched, const QMouseEvent& event);
    bool routePress(Control* target, QMouseEvent* event);
    bool routeDoubleClick(Control* target, QMouseEvent* event);
    bool routeMove(Control* target, QMouseEvent* event);
    bool routeRelease(Control* target, QMouseEvent* event);
    void beginDrag(Control& source, QPoint grabOffset, bool automatic);
    void dragMoveTo(QPoint pixels);
    void dropAt(QPoint pixels);
    void endDrag();
    void raiseDragOver(Control* target, QPoint pixels, DragState state);

    Form& form_;
    Control* pressed_ = nullptr;
    // The graphic control a button was pressed on keeps the pointer's events until the last button is
    // released, as a widget would, unless it hides.
    Control* graphicGrab_ = nullptr;
    bool secondClick_ = false; // the button held is the second press of a double click
    // A press reached the window since it was shown: only then can the next one be the second of a double
    // click. The window system counts two quick presses at one place as one even when the first was on a
    // window that has gone since (the chooser's button, or this window before it was hidden).
    bool pressedThisVisit_ = false;
    QPoint lastPointer_; // where the pointer was last seen over the window, in pixels
    struct Drag {
        Control* source = nullptr;
        bool automatic = false;
        Control* over = nullptr;
        bool overSurface = false;
        QPoint grabOffset;
        QWidget* outline = nullptr; // follows the pointer while a control is dragged; the control stays put
    } drag_;
};

} // namespace forms
