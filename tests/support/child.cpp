#include "child.h"

#include "forms/registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

namespace child {

namespace {

// The widget that took the press; a window may be destroyed while the button is held.
QPointer<QWidget> grabber;
Qt::MouseButtons held = Qt::NoButton;

QWidget* widgetAt(forms::Form& form, QPoint pixels)
{
    QWidget* w = form.childAt(pixels);
    return w ? w : &form;
}

void send(QWidget* target, QEvent::Type type, forms::Form& form, QPoint pixels, Qt::MouseButton button)
{
    const QPoint local = target == &form ? pixels : target->mapFrom(&form, pixels);
    const QPoint global = form.mapToGlobal(pixels);
    QMouseEvent event(type, QPointF(local), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

namespace {

class StandInChooser : public forms::Form {
public:
    StandInChooser() : Form("frmkiesbasis", "KEUZEBORD", 6000, 4500, 0xFFFFFF) {}
};

} // namespace

forms::Form& open(const QString& name)
{
    forms::Form& window = forms::Registry::instance().form(name);
    window.Show();
    return window;
}

void registerStandInChooser()
{
    forms::Registry::instance().add("frmkiesbasis", [] { return std::make_unique<StandInChooser>(); });
}

forms::Control& find(const forms::Form& form, const QString& objectName)
{
    forms::Control* c = form.control(objectName);
    if (!c)
        qFatal("window %s has no control %s", qPrintable(form.name()), qPrintable(objectName));
    return *c;
}

QPoint centreOf(const forms::Control& control)
{
    QWidget* w = control.widget();
    return w->mapTo(&control.form(), w->rect().center());
}

void press(forms::Form& form, QPoint pixels, Qt::MouseButton button)
{
    grabber = widgetAt(form, pixels);
    held = button;
    send(grabber, QEvent::MouseButtonPress, form, pixels, button);
}

void release(forms::Form& form, QPoint pixels, Qt::MouseButton button)
{
    QWidget* target = grabber ? grabber.data() : widgetAt(form, pixels);
    held = Qt::NoButton;
    grabber = nullptr;
    send(target, QEvent::MouseButtonRelease, form, pixels, button);
}

void moveTo(forms::Form& form, QPoint pixels)
{
    QWidget* target = grabber ? grabber.data() : widgetAt(form, pixels);
    send(target, QEvent::MouseMove, form, pixels, Qt::NoButton);
}

void click(forms::Form& form, QPoint pixels)
{
    press(form, pixels);
    release(form, pixels);
}

void click(const forms::Control& control)
{
    click(control.form(), centreOf(control));
}

void moveOver(const forms::Control& control)
{
    moveTo(control.form(), centreOf(control));
}

void drag(forms::Form& form, QPoint from, QPoint to, bool releaseAtEnd)
{
    press(form, from);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i)
        moveTo(form, from + (to - from) * i / steps);
    if (releaseAtEnd)
        release(form, to);
}

void drag(const forms::Control& from, const forms::Control& to, bool releaseAtEnd)
{
    drag(from.form(), centreOf(from), centreOf(to), releaseAtEnd);
}

void type(forms::TextBox& box, const QString& text)
{
    QTest::keyClicks(box.lineEdit(), text);
}

void pressKey(forms::Form& form, Qt::Key key)
{
    QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
    QTest::keyClick(target, key);
}

} // namespace child
