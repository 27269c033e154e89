#include "forms/pointer.h"

#include "forms/form.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace forms {

namespace {

// The outline that follows the pointer while a control is dragged; the control itself stays put.
class DragOutline : public QWidget {
public:
    explicit DragOutline(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(QColor(0, 0, 0), 2, Qt::DashLine));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

int buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        return 0;
    }
}

int buttonsOf(Qt::MouseButtons bs)
{
    int result = 0;
    if (bs & Qt::LeftButton)
        result |= LeftButton;
    if (bs & Qt::RightButton)
        result |= RightButton;
    if (bs & Qt::MiddleButton)
        result |= MiddleButton;
    return result;
}

int shiftOf(Qt::KeyboardModifiers m)
{
    int result = 0;
    if (m & Qt::ShiftModifier)
        result |= ShiftMask;
    if (m & Qt::ControlModifier)
        result |= CtrlMask;
    if (m & Qt::AltModifier)
        result |= AltMask;
    return result;
}

} // namespace

PointerRouter::PointerRouter(Form& form) : form_(form)
{
    drag_.outline = new DragOutline(&form);
}

void PointerRouter::keepOutlineInFront()
{
    drag_.outline->raise();
}

void PointerRouter::forget()
{
    if (drag_.source)
        endDrag();
    pressed_ = nullptr;
    graphicGrab_ = nullptr;
    secondClick_ = false;
    pressedThisVisit_ = false;
}

void PointerRouter::dragFromCode(Control& control, DragAction action)
{
    switch (action) {
    case DragAction::Begin:
        if (control.reachable() && !drag_.source)
            beginDrag(control, control.widget()->mapFrom(&form_, lastPointer_), false);
        return;
    case DragAction::End:
        if (drag_.source == &control)
            dropAt(lastPointer_);
        return;
    case DragAction::Cancel:
        if (drag_.source == &control)
            endDrag();
        return;
    }
}

bool PointerRouter::filter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    Control* target = form_.controlOf(watched);
    if (watched != &form_ && !target)
        return false;
    auto* me = static_cast<QMouseEvent*>(event);
    lastPointer_ = form_.toForm(watched, me->position().toPoint());
    if (Control* graphic = graphicFor(watched, *me)) {
        // The event as the graphic control's own widget would have had it, in its coordinates.
        const QPointF offset = graphic->widget()->pos();
        QMouseEvent local(me->type(), me->position() - offset, me->scenePosition(), me->globalPosition(), me->button(),
                          me->buttons(), me->modifiers(), me->pointingDevice());
        return route(graphic, &local);
    }
    return route(target, me);
}

Control* PointerRouter::graphicFor(QObject* watched, const QMouseEvent& event)
{
    if (!form_.holdsGraphics(watched))
        return nullptr;
    const auto heldHere = [watched](const Control* c) {
        return c->graphic() && c->widget()->parentWidget() == watched;
    };
    const auto under = [this, &heldHere] { // looked up only where no grab decides
        Control* hit = form_.underPointer(lastPointer_);
        return hit && heldHere(hit) ? hit : nullptr;
    };
    const bool press = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    if (press && event.buttons() == event.button()) { // the first button pressed
        graphicGrab_ = under();
        return graphicGrab_;
    }
    if (graphicGrab_ && !graphicGrab_->showing())
        graphicGrab_ = nullptr;
    Control* graphic = graphicGrab_ && heldHere(graphicGrab_) ? graphicGrab_ : under();
    if (event.type() == QEvent::MouseButtonRelease && event.buttons() == Qt::NoButton)
        graphicGrab_ = nullptr;
    return graphic;
}

bool PointerRouter::route(Control* target, QMouseEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return routePress(target, event);
    case QEvent::MouseButtonDblClick:
        return routeDoubleClick(target, event);
    case QEvent::MouseMove:
        return routeMove(target, event);
    default:
        return routeRelease(target, event);
    }
}

bool PointerRouter::routePress(Control* target, QMouseEvent* event)
{
    secondClick_ = false;
    pressedThisVisit_ = true;
    if (drag_.source)
        return true;
    if (target && !target->reachable())
        return true;
    QWidget* watched = target ? target->widget() : &form_;
    const QPoint p = form_.toForm(watched, event->position().toPoint());
    if (form_.controlAt(p) != target)
        return target && target->layer() == Layer::Graphic; // passed on from a child control
    if (target && target->dragMode() == DragMode::Automatic && event->button() == Qt::LeftButton) {
        beginDrag(*target, event->position().toPoint(), true);
        return true;
    }
    pressed_ = target;
    const int button = buttonOf(event->button());
    const int shift = shiftOf(event->modifiers());
    if (target)
        target->raiseMouseDown(button, shift, event->position().toPoint());
    // A drag begun in MouseDown takes the press from the control: a button would stay drawn pressed, as it
    // never sees the release that ends the drag.
    if (target && drag_.source == target && !drag_.automatic)
        return true;
    return target && target->layer() == Layer::Graphic;
}

// Qt delivers the second press of a double click as this event only. A button takes it as a new press, as
// QPushButton does; everything else hears DblClick in place of MouseDown, and its release raises MouseUp
// without a second Click.
bool PointerRouter::routeDoubleClick(Control* target, QMouseEvent* event)
{
    const bool takesDoubleClicks = !target || !dynamic_cast<CommandButton*>(target);
    const bool dragging = target && target->dragMode() == DragMode::Automatic;
    if (!takesDoubleClicks || dragging || event->button() != Qt::LeftButton || drag_.source || !pressedThisVisit_)
        return routePress(target, event);
    if (target && !target->reachable())
        return true;
    QWidget* watched = target ? target->widget() : &form_;
    const QPoint p = form_.toForm(watched, event->position().toPoint());
    if (form_.controlAt(p) != target)
        return target && target->layer() == Layer::Graphic; // passed on from a child control
    pressed_ = target;
    secondClick_ = true;
    if (target)
        target->raiseDblClick();
    else
        form_.Form_DblClick();
    return target && target->layer() == Layer::Graphic;
}

bool PointerRouter::routeMove(Control* target, QMouseEvent* event)
{
    QWidget* watched = target ? target->widget() : &form_;
    const QPoint p = form_.toForm(watched, event->position().toPoint());
    if (drag_.source) {
        dragMoveTo(p);
        return true;
    }
    if (target && !target->reachable())
        return true;
    if (form_.controlAt(p) != target)
        return target && target->layer() == Layer::Graphic;
    const int buttons = buttonsOf(event->buttons());
    const int shift = shiftOf(event->modifiers());
    if (target)
        target->raiseMouseMove(buttons, shift, event->position().toPoint());
    else
        form_.Form_MouseMove(buttons, shift, toTwips(p.x()), toTwips(p.y()));
    return target && target->layer() == Layer::Graphic;
}

bool PointerRouter::routeRelease(Control* target, QMouseEvent* event)
{
    QWidget* watched = target ? target->widget() : &form_;
    const QPoint p = form_.toForm(watched, event->position().toPoint());
    const int button = buttonOf(event->button());
    const int shift = shiftOf(event->modifiers());
    if (drag_.source && drag_.automatic) {
        dropAt(p);
        return true;
    }
    if (drag_.source) {
        // A drag begun from code: the button's release still reaches the pressed control.
        Control* source = drag_.source;
        source->raiseMouseUp(button, shift, source->widget()->mapFrom(&form_, p));
        pressed_ = nullptr;
        return true;
    }
    Control* pressed = pressed_;
    pressed_ = nullptr;
    const bool secondClick = secondClick_;
    secondClick_ = false;
    if (target && !target->reachable())
        return true;
    if (pressed && pressed != target) {
        // The release belongs to the control that took the press, wherever the pointer is now.
        pressed->raiseMouseUp(button, shift, pressed->widget()->mapFrom(&form_, p));
        return pressed->layer() == Layer::Graphic;
    }
    if (form_.controlAt(p) != target && !(target && target == pressed))
        return target && target->layer() == Layer::Graphic;
    if (!target) {
        if (!secondClick)
            form_.Form_Click();
        return false;
    }
    target->raiseMouseUp(button, shift, event->position().toPoint());
    // Buttons click through their own signal (also for Enter and the space bar).
    if (target->layer() == Layer::Graphic || dynamic_cast<TextBox*>(target) || dynamic_cast<Frame*>(target)) {
        if (pressed == target && !secondClick && target->widget()->rect().contains(event->position().toPoint()) &&
            event->button() == Qt::LeftButton)
            target->raiseClick();
    }
    return target->layer() == Layer::Graphic;
}

// ---- dragging

void PointerRouter::beginDrag(Control& source, QPoint grabOffset, bool automatic)
{
    drag_.source = &source;
    drag_.automatic = automatic;
    drag_.over = nullptr;
    drag_.overSurface = false;
    drag_.grabOffset = grabOffset;
    drag_.outline->resize(source.widget()->size());
    drag_.outline->move(source.widget()->mapTo(&form_, QPoint(0, 0)));
    drag_.outline->raise();
    drag_.outline->show();
    // The window keeps the pointer for the whole drag: a dragged picture that hides itself on the way would
    // otherwise take the button's grab with it, and the release would reach no one.
    if (automatic)
        form_.grabMouse();
}

void PointerRouter::raiseDragOver(Control* target, QPoint pixels, DragState state)
{
    Control& source = *drag_.source;
    if (target)
        target->raiseDragOver(source, target->widget()->mapFrom(&form_, pixels), state);
    else
        form_.Form_DragOver(source, toTwips(pixels.x()), toTwips(pixels.y()), state);
}

void PointerRouter::dragMoveTo(QPoint pixels)
{
    drag_.outline->move(pixels - drag_.grabOffset);
    if (!form_.rect().contains(pixels)) {
        // Outside the window nothing hears DragOver: the last target hears its Leave, at the edge it left by,
        // so that a handler that follows the pointer keeps what it moves inside the window.
        if (drag_.over || drag_.overSurface) {
            Control* left = drag_.over;
            drag_.over = nullptr;
            drag_.overSurface = false;
            const QPoint edge(std::clamp(pixels.x(), 0, form_.width() - 1),
                              std::clamp(pixels.y(), 0, form_.height() - 1));
            if (!left || left->reachable())
                raiseDragOver(left, edge, DragState::Leave);
        }
        return;
    }
    // The hit test is done afresh on every move: controls appear and disappear during a drag.
    Control* target = form_.controlAt(pixels);
    const bool wasSomewhere = drag_.over || drag_.overSurface;
    if (wasSomewhere && target == drag_.over) {
        raiseDragOver(target, pixels, DragState::Over);
        return;
    }
    if (wasSomewhere) {
        Control* left = drag_.over;
        if (!left || left->reachable())
            raiseDragOver(left, pixels, DragState::Leave);
        if (!drag_.source)
            return;
    }
    drag_.over = target;
    drag_.overSurface = target == nullptr;
    raiseDragOver(target, pixels, DragState::Enter);
}

void PointerRouter::dropAt(QPoint pixels)
{
    Control* source = drag_.source;
    if (!source)
        return;
    endDrag();
    if (!form_.rect().contains(pixels))
        return; // released outside the window: dropped on nothing
    Control* target = form_.controlAt(pixels);
    if (target)
        target->raiseDragDrop(*source, target->widget()->mapFrom(&form_, pixels));
    else
        form_.Form_DragDrop(*source, toTwips(pixels.x()), toTwips(pixels.y()));
}

void PointerRouter::endDrag()
{
    if (drag_.automatic && QWidget::mouseGrabber() == &form_)
        form_.releaseMouse();
    drag_.source = nullptr;
    drag_.over = nullptr;
    drag_.overSurface = false;
    drag_.outline->hide();
}

} // namespace forms
