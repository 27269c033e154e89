#include "child.h"

#include "forms/registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace child {

namespace {

// The pointer goes through the window system, as a real one does: Qt then picks the widget under it,
// keeps the implicit grab while a button is held and makes a double click of two quick presses.
struct WindowPoint {
    QWindow* window;
    QPoint local;
};

WindowPoint onScreen(forms::Form& form, QPoint pixels)
{
    QWidget* top = form.window();
    QWindow* window = top->windowHandle();
    if (!window || !top->isVisible())
        qFatal("window %s is not on the screen: show it before the pointer reaches it", qPrintable(form.name()));
    return {window, form.mapTo(top, pixels)};
}

// Keeps the moves of the window system from the windows while the pointer is put in place.
class Unseen : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::MouseMove && watched->isWindowType();
    }
};

void deliver(const WindowPoint& at, QEvent::Type type, Qt::MouseButton button)
{
    qt_handleMouseEvent(at.window, QPointF(at.local), at.window->mapToGlobal(QPointF(at.local)),
                        QTestPrivate::qtestMouseButtons, type == QEvent::MouseMove ? Qt::NoButton : button, type,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
}

void send(forms::Form& form, QPoint pixels, QEvent::Type type, Qt::MouseButton button)
{
    const WindowPoint at = onScreen(form, pixels);
    // A click is made where the pointer already rests: its way there is not part of the click. (Qt would
    // otherwise slip a move in front of a press at a new place.)
    if (type == QEvent::MouseButtonPress) {
        Unseen unseen;
        qApp->installEventFilter(&unseen);
        QTest::lastMouseTimestamp += 1;
        deliver(at, QEvent::MouseMove, Qt::NoButton);
        qApp->removeEventFilter(&unseen);
    }
    QTest::lastMouseTimestamp += 1;
    Qt::MouseButtons& held = QTestPrivate::qtestMouseButtons;
    if (type == QEvent::MouseButtonPress)
        held.setFlag(button, true);
    if (type == QEvent::MouseButtonRelease)
        held.setFlag(button, false);
    deliver(at, type, button);
    // Two separate clicks never make a double click, however fast the test runs.
    if (type == QEvent::MouseButtonRelease)
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    QApplication::processEvents();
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
    send(form, pixels, QEvent::MouseButtonPress, button);
}

void release(forms::Form& form, QPoint pixels, Qt::MouseButton button)
{
    send(form, pixels, QEvent::MouseButtonRelease, button);
}

void moveTo(forms::Form& form, QPoint pixels)
{
    send(form, pixels, QEvent::MouseMove, Qt::NoButton);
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

void doubleClick(forms::Form& form, QPoint pixels)
{
    // The second press follows the first release at once: the window system makes it a double click.
    press(form, pixels);
    release(form, pixels);
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    press(form, pixels);
    release(form, pixels);
}

void doubleClick(const forms::Control& control)
{
    doubleClick(control.form(), centreOf(control));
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

void dragSlowly(forms::Form& form, const forms::Control& from, QPoint to, Qt::MouseButton button)
{
    const QPoint start = centreOf(from);
    press(form, start, button);
    const QPoint way = to - start;
    const int steps = std::max(1, way.manhattanLength() / 3);
    for (int step = 1; step <= steps; ++step)
        moveTo(form, start + way * step / steps);
    release(form, to, button);
}

void type(forms::TextBox& box, const QString& text)
{
    QTest::keyClicks(box.lineEdit(), text);
}

void clickAndType(forms::TextBox& box, const QString& text)
{
    click(box);
    type(box, text);
}

void pressKey(forms::Form& form, Qt::Key key)
{
    QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
    QTest::keyClick(target, key);
}

} // namespace child
