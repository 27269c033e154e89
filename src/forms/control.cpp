#include "forms/control.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/pointer.h"

#include <QAccessible>

#include <map>
#include <tuple>

namespace forms {

Control::Control(Form& form, QWidget* widget, QString name, int index, Layer layer)
    : widget_(widget), form_(form), name_(std::move(name)), index_(index), layer_(layer), container_(form.buildingIn_)
{
}

QWidget* Control::newParent(Form& form)
{
    return form.buildingIn_ ? form.buildingIn_->widget_ : &form;
}

void Control::settle()
{
    if (!building_)
        return;
    building_ = false;
    if (coloursGiven_)
        applyColours();
}

void Control::move(int left, int top)
{
    move(Twips{left, top, place_.width, place_.height});
}

void Control::move(const Twips& place)
{
    place_ = place;
    if (!graphic()) {
        widget_->setGeometry(place.pixels());
        return;
    }
    redraw(); // where it was
    widget_->setGeometry(place.pixels());
    redraw();
}

void Control::redraw()
{
    if (graphic())
        widget_->parentWidget()->update(widget_->geometry());
    else
        widget_->update();
}

void Control::setVisible(bool visible)
{
    if (graphic()) {
        if (visible != visible_) {
            visible_ = visible;
            redraw();
        }
        return;
    }
    visible_ = visible;
    widget_->setVisible(visible);
    if (!visible)
        form_.keepFocusReachable();
}

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
    applyEnabled();
    // A disabled frame disables what lies in it: Tab no longer reaches its buttons and text boxes.
    if (dynamic_cast<Frame*>(this))
        for (const auto& c : form_.controls())
            for (const Control* f = c->container_; f; f = f->container_)
                if (f == this) {
                    c->applyEnabled();
                    break;
                }
    redraw();
    if (!enabled)
        form_.keepFocusReachable();
}

void Control::applyEnabled()
{
    // Graphic controls and frames keep their look when disabled: only their pointer events stop,
    // and that is decided by the window's routing. Buttons and text boxes really refuse input, also when
    // a frame they lie in is disabled; their own Enabled flag stays as it was set.
    if (layer_ != Layer::Windowed || dynamic_cast<Frame*>(this))
        return;
    bool enabled = true;
    for (const Control* c = this; c; c = c->container_)
        enabled = enabled && c->enabled_;
    widget_->setEnabled(enabled);
}

bool Control::showing() const
{
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_)
            return false;
    return form_.Visible();
}

bool Control::reachable() const
{
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_ || !c->enabled_)
            return false;
    return true;
}

void Control::setBackColor(std::uint32_t colour)
{
    back_ = colour;
    coloursGiven_ = true;
    if (!building_)
        applyColours();
}

void Control::setForeColor(std::uint32_t colour)
{
    fore_ = colour;
    coloursGiven_ = true;
    if (!building_)
        applyColours();
}

namespace {
// The palette of a back and fore colour pair, built once: it sets only its own roles, the others come
// from the control's surroundings as before, so controls of the same colours share one palette.
const QPalette& colourPalette(std::uint32_t back, std::uint32_t fore)
{
    static QHash<quint64, QPalette> made;
    const quint64 key = (quint64(back) << 32) | fore;
    auto found = made.find(key);
    if (found != made.end())
        return *found;
    QPalette p;
    p.setResolveMask(0);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, bgr(back));
        p.setColor(group, QPalette::Button, bgr(back));
        p.setColor(group, QPalette::WindowText, bgr(fore));
        p.setColor(group, QPalette::ButtonText, bgr(fore));
    }
    return *made.insert(key, p);
}
} // namespace

void Control::applyColours()
{
    widget_->setPalette(colourPalette(back_, fore_));
    redraw();
}

void Control::setFont(const QString& name, double size, bool bold, bool italic)
{
    // Windows give hundreds of controls the same few fonts: each is built once and then shared.
    using Key = std::tuple<QString, double, bool, bool>;
    static std::map<Key, QFont> made;
    Key key{name, size, bold, italic};
    auto found = made.find(key);
    if (found == made.end()) {
        QFont f(name);
        f.setPointSizeF(size);
        f.setBold(bold);
        f.setItalic(italic);
        found = made.emplace(std::move(key), f).first;
    }
    useFont(found->second);
}

void Control::setFontSize(double size)
{
    QFont f = widget_->font();
    f.setPointSizeF(size);
    useFont(f);
}

void Control::setFontBold(bool bold)
{
    QFont f = widget_->font();
    f.setBold(bold);
    useFont(f);
}

void Control::useFont(const QFont& font)
{
    widget_->setFont(font);
    if (graphic()) // a widget of its own repaints itself; a graphic control is painted by what holds it
        redraw();
}

void Control::setToolTipText(const QString& tip)
{
    widget_->setToolTip(tip);
    if (tip.isEmpty())
        return;
    if (auto* button = dynamic_cast<CommandButton*>(this); button && button->caption().isEmpty())
        setAccessibleName(tip);
    if (dynamic_cast<Image*>(this))
        setAccessibleName(tip);
}

void Control::setAccessibleName(const QString& name)
{
    accessibleName_ = name;
    if (!namesItself_) {
        widget_->setAccessibleName(name);
        return;
    }
    announceNameChange();
}

void Control::announceNameChange() const
{
    if (QAccessible::isActive()) {
        QAccessibleEvent event(widget_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void Control::zOrder(int position)
{
    setStackKey(position == SendToBack ? ++form_.backKey_ : --form_.frontKey_);
    form_.restack(widget_->parentWidget());
    if (graphic())
        redraw();
}

void Control::setFocus()
{
    if (!reachable() || widget_->focusPolicy() == Qt::NoFocus) {
#ifndef NDEBUG
        qWarning("SetFocus on %s of %s, which cannot take the focus now (hidden, disabled or a picture)",
                 qPrintable(widget_->objectName()), qPrintable(form_.name()));
#endif
        return;
    }
    ++form_.focusSetByCode_;
    widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    return form_.activeControl() == this && reachable();
}

void Control::drag(DragAction action)
{
    form_.pointer_->dragFromCode(*this, action);
}

void Control::placeIn(Frame& frame)
{
    container_ = &frame;
    if (widget_->parentWidget() != frame.widget_) { // not built in the frame already
        if (graphic())
            redraw();
        widget_->setParent(frame.widget_);
        widget_->setGeometry(place_.pixels());
        widget_->setVisible(visible_ && !graphic());
        if (graphic())
            redraw();
    }
    applyEnabled();
    form_.stackDirty_ = true;
}

namespace {
double twips(int pixels)
{
    return double(toTwips(pixels));
}
} // namespace

void Control::raiseClick()
{
    if (click_)
        click_();
}

void Control::raiseDblClick()
{
    if (dblClick_)
        dblClick_();
}

void Control::raiseMouseMove(int button, int shift, QPoint p)
{
    if (mouseMove_)
        mouseMove_(button, shift, twips(p.x()), twips(p.y()));
}

void Control::raiseMouseDown(int button, int shift, QPoint p)
{
    if (mouseDown_)
        mouseDown_(button, shift, twips(p.x()), twips(p.y()));
}

void Control::raiseMouseUp(int button, int shift, QPoint p)
{
    if (mouseUp_)
        mouseUp_(button, shift, twips(p.x()), twips(p.y()));
}

void Control::raiseDragOver(Control& source, QPoint p, DragState state)
{
    if (dragOver_)
        dragOver_(source, twips(p.x()), twips(p.y()), state);
}

void Control::raiseDragDrop(Control& source, QPoint p)
{
    if (dragDrop_)
        dragDrop_(source, twips(p.x()), twips(p.y()));
}

} // namespace forms
