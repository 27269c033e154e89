#include "forms/form.h"

#include "forms/fonts.h"
#include "forms/mdiframe.h"
#include "forms/registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace forms {

namespace {

Form* activeForm = nullptr;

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

Qt::WindowFlags flagsFor(Border border, Placement placement)
{
    if (placement == Placement::FrameChild)
        return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (border) {
    case Border::None:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case Border::FixedDialog:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case Border::Sizable:
        return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
               Qt::WindowCloseButtonHint;
    }
    return Qt::Window;
}

} // namespace

Form::Form(const QString& name, const QString& caption, int clientWidth, int clientHeight, std::uint32_t backColour,
           Border border, Placement placement)
    : QWidget(nullptr, flagsFor(border, placement)), name_(name), back_(backColour), border_(border),
      placement_(placement)
{
    setUpFonts();
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(toPixels(clientWidth), toPixels(clientHeight));
    setMouseTracking(true);
    installEventFilter(this);
    setBackColor(backColour);
    drag_.outline = new DragOutline(this);
}

Form::~Form()
{
    if (activeForm == this)
        activeForm = nullptr;
    removeEventFilter(this);
    for (auto& c : controls_)
        c->widget()->removeEventFilter(this);
}

Form* Form::active()
{
    return activeForm;
}

void Form::setBackColor(std::uint32_t colour)
{
    back_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, bgr(colour));
    setPalette(p);
    setAutoFillBackground(true);
    update();
}

// ---- controls

void Form::settleBuilt()
{
    if (lastBuilt_)
        lastBuilt_->settle();
    lastBuilt_ = nullptr;
}

void Form::adopt(std::unique_ptr<Control> control)
{
    QWidget* w = control->widget_;
    const QString objectName =
        control->index() < 0 ? control->name() : QStringLiteral("%1(%2)").arg(control->name()).arg(control->index());
    w->setObjectName(objectName);
    w->setMouseTracking(true);
    w->installEventFilter(this);
    if (control->layer() == Layer::Graphic || dynamic_cast<Frame*>(control.get()))
        w->setFocusPolicy(Qt::NoFocus);
    control->setStackKey(nextStackKey_++);
    w->setVisible(true);
    if (control->container_)
        control->applyEnabled();
    byWidget_.insert(w, control.get());
    controls_.push_back(std::move(control));
    stackDirty_ = true;
}

Control* Form::control(const QString& objectName) const
{
    for (const auto& c : controls_)
        if (c->widget()->objectName() == objectName)
            return c.get();
    return nullptr;
}

Control* Form::controlOf(QObject* object) const
{
    for (QObject* o = object; o && o != this; o = o->parent()) {
        auto found = byWidget_.find(static_cast<QWidget*>(o));
        if (found != byWidget_.end())
            return found.value();
    }
    return nullptr;
}

Control* Form::activeControl() const
{
    return controlOf(focusWidget());
}

Timer& Form::timer(const QString& name, int interval)
{
    return *new Timer(this, name, interval);
}

// Windowed controls lie in front of graphic ones; within a layer the lower key lies in front.
void Form::restack(QWidget* container)
{
    std::vector<Control*> siblings;
    for (auto& c : controls_)
        if (c->widget()->parentWidget() == container)
            siblings.push_back(c.get());
    std::sort(siblings.begin(), siblings.end(), [](const Control* a, const Control* b) {
        if (a->layer() != b->layer())
            return a->layer() == Layer::Windowed;
        return a->stackKey() < b->stackKey();
    });
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it)
        (*it)->widget()->raise();
    if (container == this)
        drag_.outline->raise();
}

void Form::restackAll()
{
    restack(this);
    for (auto& c : controls_)
        if (dynamic_cast<Frame*>(c.get()))
            restack(c->widget());
    stackDirty_ = false;
}

void Form::setTabOrder(const std::vector<Control*>& order)
{
    tabOrder_ = order;
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

// ---- showing, hiding and activation

void Form::ensureLoaded()
{
    settleBuilt();
    if (stackDirty_)
        restackAll();
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
    settleBuilt();
    if (stackDirty_)
        restackAll();
}

void Form::Show()
{
    // A window inside the frame has its border before its Load runs, so that Load centres the whole window.
    if (placement_ == Placement::FrameChild && !subWindow_)
        subWindow_ = Registry::instance().frame().adopt(*this);
    ensureLoaded();
    shown_ = true;
    if (placement_ == Placement::FrameChild) {
        MdiFrame& frame = Registry::instance().frame();
        subWindow_->move(toPixels(int(left_)), toPixels(int(top_)));
        subWindow_->show();
        QWidget::show();
        frame.area()->setActiveSubWindow(subWindow_);
    } else {
        QWidget::show();
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            raise();
            activateWindow();
        }
    }
    activate();
    giveFirstFocus();
}

void Form::Hide()
{
    shown_ = false;
    if (drag_.source)
        endDrag();
    if (subWindow_)
        subWindow_->hide();
    else
        QWidget::hide();
    if (activeForm == this)
        activeForm = nullptr;
}

bool Form::Visible() const
{
    return shown_;
}

void Form::activate()
{
    if (activeForm == this)
        return;
    activeForm = this;
    Form_Activate();
}

std::vector<Control*> Form::focusOrder() const
{
    if (!tabOrder_.empty())
        return tabOrder_;
    std::vector<Control*> order;
    for (auto& c : controls_)
        order.push_back(c.get());
    return order;
}

namespace {
bool takesFocus(const Control* c)
{
    return c && c->widget()->focusPolicy() != Qt::NoFocus && c->reachable();
}
} // namespace

Control* Form::firstFocus() const
{
    if (takesFocus(firstFocus_))
        return firstFocus_;
    // An exercise opens ready to start: Enter or the space bar starts it, never stops it.
    if (Control* start = control(QStringLiteral("cmdstart")); tabOrder_.empty() && takesFocus(start))
        return start;
    for (Control* c : focusOrder())
        if (takesFocus(c))
            return c;
    return nullptr;
}

void Form::giveFirstFocus()
{
    if (Control* current = activeControl(); current && current->reachable())
        return;
    if (Control* first = firstFocus())
        first->setFocus();
}

// The focus never stays on a control that was hidden or disabled: it moves on in the tab order, as
// Qt itself only does for the active window. A key press would otherwise still reach that control.
void Form::keepFocusReachable()
{
    Control* current = activeControl();
    if (!current || current->reachable())
        return;
    const std::vector<Control*> order = focusOrder();
    const auto at = std::find(order.begin(), order.end(), current);
    const std::size_t start = at == order.end() ? 0 : std::size_t(at - order.begin()) + 1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Control* c = order[(start + i) % order.size()];
        if (c->widget()->focusPolicy() != Qt::NoFocus && c->reachable()) {
            c->setFocus();
            return;
        }
    }
    current->widget()->clearFocus();
}

bool Form::event(QEvent* event)
{
    // Moving between the program's own windows activates; coming back from another program does not,
    // because the window that becomes active again is the one that already was.
    if (event->type() == QEvent::WindowActivate && shown_)
        activate();
    return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (border_ == Border::Sizable && placement_ == Placement::TopLevel)
        Hide();
}

int Form::Width() const
{
    const QWidget* outer = subWindow_ ? static_cast<const QWidget*>(subWindow_.data()) : this;
    return toTwips(isWindow() && testAttribute(Qt::WA_WState_Created) ? outer->frameGeometry().width()
                                                                      : outer->width());
}

int Form::Height() const
{
    const QWidget* outer = subWindow_ ? static_cast<const QWidget*>(subWindow_.data()) : this;
    return toTwips(isWindow() && testAttribute(Qt::WA_WState_Created) ? outer->frameGeometry().height()
                                                                      : outer->height());
}

void Form::Move(double left, double top)
{
    left_ = left;
    top_ = top;
    const QPoint p(toPixels(int(left)), toPixels(int(top)));
    if (subWindow_)
        subWindow_->move(p);
    else if (placement_ == Placement::TopLevel)
        QWidget::move(p);
}

void Form::centreer()
{
    QRect screen(0, 0, 800, 600);
    if (QScreen* s = QGuiApplication::primaryScreen())
        screen = s->geometry();
    Move((toTwips(screen.width()) - Width()) / 2.0, (toTwips(screen.height()) - Height()) / 2.0);
}

int Form::TextWidth(const QString& text) const
{
    return toTwips(fontMetrics().horizontalAdvance(text));
}

// ---- pointer events

QPoint Form::toForm(QObject* object, QPoint local) const
{
    auto* w = static_cast<QWidget*>(object);
    return w == this ? local : w->mapTo(this, local);
}

Control* Form::controlAt(QPoint pixels) const
{
    QWidget* w = childAt(pixels);
    Control* hit = w ? controlOf(w) : nullptr;
    if (!hit)
        return nullptr;
    // A disabled control, or one inside a disabled frame, hands the pointer to what holds it.
    for (Control* c = hit; c; c = c->container())
        if (!c->enabled())
            hit = c->container();
    return hit;
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        break;
    case QEvent::Polish: // a control built while the window is open
        if (lastBuilt_ && watched == lastBuilt_->widget_)
            settleBuilt();
        return false;
    default:
        return false;
    }
    Control* target = controlOf(watched);
    if (watched != this && !target)
        return false;
    auto* me = static_cast<QMouseEvent*>(event);
    lastPointer_ = toForm(watched, me->position().toPoint());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return routePress(target, me);
    case QEvent::MouseButtonDblClick:
        return routeDoubleClick(target, me);
    case QEvent::MouseMove:
        return routeMove(target, me);
    default:
        return routeRelease(target, me);
    }
}

bool Form::routePress(Control* target, QMouseEvent* event)
{
    secondClick_ = false;
    if (drag_.source)
        return true;
    if (target && !target->reachable())
        return true;
    QWidget* watched = target ? target->widget() : this;
    const QPoint p = toForm(watched, event->position().toPoint());
    if (controlAt(p) != target)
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
bool Form::routeDoubleClick(Control* target, QMouseEvent* event)
{
    const bool takesDoubleClicks = !target || !dynamic_cast<CommandButton*>(target);
    const bool dragging = target && target->dragMode() == DragMode::Automatic;
    if (!takesDoubleClicks || dragging || event->button() != Qt::LeftButton || drag_.source)
        return routePress(target, event);
    if (target && !target->reachable())
        return true;
    QWidget* watched = target ? target->widget() : this;
    const QPoint p = toForm(watched, event->position().toPoint());
    if (controlAt(p) != target)
        return target && target->layer() == Layer::Graphic; // passed on from a child control
    pressed_ = target;
    secondClick_ = true;
    if (target)
        target->raiseDblClick();
    else
        Form_DblClick();
    return target && target->layer() == Layer::Graphic;
}

bool Form::routeMove(Control* target, QMouseEvent* event)
{
    QWidget* watched = target ? target->widget() : this;
    const QPoint p = toForm(watched, event->position().toPoint());
    if (drag_.source) {
        dragMoveTo(p);
        return true;
    }
    if (target && !target->reachable())
        return true;
    if (controlAt(p) != target)
        return target && target->layer() == Layer::Graphic;
    const int buttons = buttonsOf(event->buttons());
    const int shift = shiftOf(event->modifiers());
    if (target)
        target->raiseMouseMove(buttons, shift, event->position().toPoint());
    else
        Form_MouseMove(buttons, shift, toTwips(p.x()), toTwips(p.y()));
    return target && target->layer() == Layer::Graphic;
}

bool Form::routeRelease(Control* target, QMouseEvent* event)
{
    QWidget* watched = target ? target->widget() : this;
    const QPoint p = toForm(watched, event->position().toPoint());
    const int button = buttonOf(event->button());
    const int shift = shiftOf(event->modifiers());
    if (drag_.source && drag_.automatic) {
        dropAt(p);
        return true;
    }
    if (drag_.source) {
        // A drag begun from code: the button's release still reaches the pressed control.
        Control* source = drag_.source;
        source->raiseMouseUp(button, shift, source->widget()->mapFrom(this, p));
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
        pressed->raiseMouseUp(button, shift, pressed->widget()->mapFrom(this, p));
        return pressed->layer() == Layer::Graphic;
    }
    if (controlAt(p) != target && !(target && target == pressed))
        return target && target->layer() == Layer::Graphic;
    if (!target) {
        if (!secondClick)
            Form_Click();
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

void Form::beginDrag(Control& source, QPoint grabOffset, bool automatic)
{
    drag_.source = &source;
    drag_.automatic = automatic;
    drag_.over = nullptr;
    drag_.overSurface = false;
    drag_.grabOffset = grabOffset;
    drag_.outline->resize(source.widget()->size());
    drag_.outline->move(source.widget()->mapTo(this, QPoint(0, 0)));
    drag_.outline->raise();
    drag_.outline->show();
    // The window keeps the pointer for the whole drag: a dragged picture that hides itself on the way would
    // otherwise take the button's grab with it, and the release would reach no one.
    if (automatic)
        grabMouse();
}

void Form::raiseDragOver(Control* target, QPoint pixels, DragState state)
{
    Control& source = *drag_.source;
    if (target)
        target->raiseDragOver(source, target->widget()->mapFrom(this, pixels), state);
    else
        Form_DragOver(source, toTwips(pixels.x()), toTwips(pixels.y()), state);
}

void Form::dragMoveTo(QPoint pixels)
{
    drag_.outline->move(pixels - drag_.grabOffset);
    if (!rect().contains(pixels)) {
        // Outside the window nothing hears DragOver: the last target hears its Leave, at the edge it left by,
        // so that a handler that follows the pointer keeps what it moves inside the window.
        if (drag_.over || drag_.overSurface) {
            Control* left = drag_.over;
            drag_.over = nullptr;
            drag_.overSurface = false;
            const QPoint edge(std::clamp(pixels.x(), 0, width() - 1), std::clamp(pixels.y(), 0, height() - 1));
            if (!left || left->reachable())
                raiseDragOver(left, edge, DragState::Leave);
        }
        return;
    }
    // The hit test is done afresh on every move: controls appear and disappear during a drag.
    Control* target = controlAt(pixels);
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

void Form::dropAt(QPoint pixels)
{
    Control* source = drag_.source;
    if (!source)
        return;
    endDrag();
    if (!rect().contains(pixels))
        return; // released outside the window: dropped on nothing
    Control* target = controlAt(pixels);
    if (target)
        target->raiseDragDrop(*source, target->widget()->mapFrom(this, pixels));
    else
        Form_DragDrop(*source, toTwips(pixels.x()), toTwips(pixels.y()));
}

void Form::endDrag()
{
    if (drag_.automatic && QWidget::mouseGrabber() == this)
        releaseMouse();
    drag_.source = nullptr;
    drag_.over = nullptr;
    drag_.overSurface = false;
    drag_.outline->hide();
}

} // namespace forms
