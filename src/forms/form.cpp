#include "forms/form.h"

#include "forms/fonts.h"
#include "forms/mdiframe.h"
#include "forms/platformtexts.h"
#include "forms/pointer.h"
#include "forms/registry.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QStringBuilder>
#include <QToolTip>
#include <algorithm>

namespace forms {

namespace {

Form* activeForm = nullptr;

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
    pointer_ = std::make_unique<PointerRouter>(*this);
    setUpFonts();
    setUpPlatformTexts();
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(toPixels(clientWidth), toPixels(clientHeight));
    // The window keeps the screen it starts on until it is shown (the windows centre themselves on the
    // primary screen). Named once here, each of its thousand controls need not look the screen up again
    // for its font's resolution; once shown, the window follows the screen it lies on, as before.
    if (isWindow())
        setScreen(screen());
    setMouseTracking(true);
    installEventFilter(this);
    setBackColor(backColour);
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
    if (control->index() < 0)
        w->setObjectName(control->name());
    else
        w->setObjectName(
            QString(control->name() % QLatin1Char('(') % QString::number(control->index()) % QLatin1Char(')')));
    w->setMouseTracking(true);
    if (control->layer() == Layer::Graphic || dynamic_cast<Frame*>(control.get()))
        w->setFocusPolicy(Qt::NoFocus);
    control->setStackKey(nextStackKey_++);
    // The newest graphic control lies behind all others of its container, as its design key says. Put there
    // at once, it needs no raising when the window restacks before it shows (or after it built it late).
    if (control->graphic() && (!isVisible() || buildingLate_))
        w->lower();
    if (control->graphic()) {
        // Painted and found under the pointer by what holds it: Qt neither shows nor paints its widget.
        w->setVisible(false);
        control->redraw();
    } else {
        // A widget built into a window or frame that is not on the screen yet shows with it by itself;
        // only one built into what already shows has to be shown.
        if (w->parentWidget()->isVisible())
            w->setVisible(true);
        if (control->container_)
            control->applyEnabled();
        // Only the pointer's events concern the window, so the ones above need not pass it.
        w->installEventFilter(this);
    }
    byWidget_.insert(w, control.get());
    controls_.push_back(std::move(control));
    stackDirty_ = true;
}

Control* Form::control(const QString& objectName) const
{
    for (const auto& c : controls_)
        if (c->widget()->objectName() == objectName)
            return c.get();
    // A control of the design that is not built yet is built now.
    QStringView name = objectName;
    int index = -1;
    if (const qsizetype open = objectName.indexOf(QLatin1Char('('));
        open > 0 && objectName.endsWith(QLatin1Char(')'))) {
        bool isNumber = false;
        index = name.sliced(open + 1, name.size() - open - 2).toInt(&isNumber);
        if (!isNumber)
            return nullptr;
        name = name.left(open);
    }
    for (const LaterName& l : laterNames_)
        if (!l.recipe->done() && l.name == name && l.lo <= index && index <= l.hi) {
            l.recipe->run();
            return control(objectName);
        }
    return nullptr;
}

Later& Form::later(int count, std::function<void()> build)
{
    recipes_.push_back(std::unique_ptr<Later>(new Later(*this, nextStackKey_, count, std::move(build))));
    nextStackKey_ += count;
    return *recipes_.back();
}

void Form::nameLater(Later& recipe, const QString& name, int lo, int hi)
{
    laterNames_.push_back({name, lo, hi, &recipe});
}

void Later::run()
{
    if (done())
        return;
    const std::function<void()> build = std::move(build_);
    build_ = nullptr;
    form_.buildLate(*this, build);
}

void Form::buildLate(Later& recipe, const std::function<void()>& build)
{
    const std::size_t first = controls_.size();
    const int nextKey = nextStackKey_;
    nextStackKey_ = recipe.firstKey_;
    buildingLate_ = true;
    build();
    buildingLate_ = false;
    Q_ASSERT(nextStackKey_ == recipe.firstKey_ + recipe.count_);
    nextStackKey_ = nextKey;
    settleBuilt();
    // Before the window loads, its first Show puts every control where its design order says. After that,
    // what was built now lies where Qt put it, at the front (or, graphic, the back) of its container.
    if (!loaded_)
        return;
    std::vector<QWidget*> containers;
    for (std::size_t i = first; i < controls_.size(); ++i)
        if (QWidget* c = controls_[i]->widget_->parentWidget();
            std::find(containers.begin(), containers.end(), c) == containers.end())
            containers.push_back(c);
    for (QWidget* c : containers)
        restack(c);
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
        if (c->widget_->parentWidget() == container)
            siblings.push_back(c.get());
    std::sort(siblings.begin(), siblings.end(), [](const Control* a, const Control* b) {
        if (a->layer() != b->layer())
            return a->layer() == Layer::Windowed;
        return a->stackKey() < b->stackKey();
    });
    // Qt keeps children from back to front. Those already lying in their place at the back stay; from the
    // first one out of place on, each is raised in turn.
    std::size_t inPlace = 0;
    for (QObject* child : container->children()) {
        if (inPlace == siblings.size() || !child->isWidgetType() || !byWidget_.contains(static_cast<QWidget*>(child)))
            continue;
        if (child != siblings[siblings.size() - 1 - inPlace]->widget_)
            break;
        ++inPlace;
    }
    for (std::size_t i = siblings.size() - inPlace; i-- > 0;)
        siblings[i]->widget_->raise();
    if (container == this)
        pointer_->keepOutlineInFront();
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
    const bool opening = !shown_;
    const int focusSetBefore = focusSetByCode_;
    ensureLoaded();
    if (opening)
        for (const auto& control : controls_)
            if (control->visible())
                control->preparePictures();
    shown_ = true;
    if (placement_ == Placement::FrameChild) {
        MdiFrame& frame = Registry::instance().frame();
        subWindow_->move(toPixels(int(left_)), toPixels(int(top_)));
        subWindow_->show();
        QWidget::show();
        frame.area()->setActiveSubWindow(subWindow_);
    } else {
        QWidget::show();
        raise();
        activateWindow();
    }
    activate();
    // Where the window's own Load or Activate put the focus, it stays.
    giveFirstFocus(opening && focusSetByCode_ == focusSetBefore);
    // The window system confirms the activation only after the window's first paint: the control that has
    // the focus would then be painted, and the whole window flushed to the screen, a second time. Opened by
    // the child from the program's own active window, the window is active at once, its focus chosen.
    if (placement_ == Placement::TopLevel) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(this);
        QT_WARNING_POP
    }
}

void Form::Hide()
{
    shown_ = false;
    pointer_->forget();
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

void Form::giveFirstFocus(bool opening)
{
    if (Control* current = activeControl(); !opening && current && current->reachable())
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

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A window keeps the picture of itself it paints into, megabytes for a window of the screen's size,
    // also while hidden; a child opens dozens of windows in one morning. Give it back: the next paint
    // after showing again draws the whole window anew into a fresh one.
    if (isWindow() && !event->spontaneous())
        if (QBackingStore* store = backingStore(); store && !store->size().isEmpty())
            store->resize(QSize(1, 1));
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

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish && lastBuilt_ && watched == lastBuilt_->widget_)
        settleBuilt(); // a control built while the window is open
    if (event->type() == QEvent::ToolTip && showGraphicTip(watched, static_cast<QHelpEvent*>(event)))
        return true;
    return pointer_ && pointer_->filter(watched, event);
}

bool Form::holdsGraphics(QObject* object) const
{
    if (object == this)
        return true;
    const Control* holder = controlOf(object);
    return holder && holder->widget_ == object && dynamic_cast<const Frame*>(holder);
}

// The window and its frames show the tooltips of the graphic controls they hold.
bool Form::showGraphicTip(QObject* watched, QHelpEvent* event) const
{
    if (!holdsGraphics(watched))
        return false;
    auto* container = static_cast<QWidget*>(watched);
    const Control* graphic = graphicAt(*container, event->pos());
    if (!graphic)
        return false;
    const QString tip = graphic->widget_->toolTip();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), tip, container, graphic->widget_->geometry());
    return true;
}

void Form::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    paintGraphics(*this, p, event->rect());
}

Control* Form::graphicChild(QObject* child) const
{
    if (!child->isWidgetType())
        return nullptr;
    const auto found = byWidget_.find(static_cast<QWidget*>(child));
    return found != byWidget_.end() && found.value()->graphic() && found.value()->visible_ ? found.value() : nullptr;
}

void Form::paintGraphics(const QWidget& container, QPainter& p, const QRect& area) const
{
    for (QObject* child : container.children()) {
        Control* c = graphicChild(child);
        if (!c)
            continue;
        const QRect place = c->widget_->geometry();
        if (!place.intersects(area))
            continue;
        c->settle(); // built while the window shows, and painted before the next one is built
        p.save();
        p.translate(place.topLeft());
        p.setClipRect(QRect(QPoint(0, 0), place.size()));
        c->paint(p);
        p.restore();
    }
}

Control* Form::graphicAt(const QWidget& container, QPoint local) const
{
    const QObjectList& children = container.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Control* c = graphicChild(*child); c && c->takesPointer() && c->widget_->geometry().contains(local))
            return c;
    return nullptr;
}

Control* Form::dragged() const
{
    return pointer_->dragged();
}

Control* Form::underPointer(QPoint pixels) const
{
    QWidget* w = childAt(pixels);
    if (!w)
        return graphicAt(*this, pixels);
    Control* hit = controlOf(w);
    // On a frame's surface, a graphic control of the frame may lie there.
    if (hit && hit->widget_ == w && dynamic_cast<Frame*>(hit))
        if (Control* inside = graphicAt(*w, w->mapFrom(this, pixels)))
            return inside;
    return hit;
}

Control* Form::controlAt(QPoint pixels) const
{
    Control* hit = underPointer(pixels);
    if (!hit)
        return nullptr;
    // A disabled control, or one inside a disabled frame, hands the pointer to what holds it.
    for (Control* c = hit; c; c = c->container())
        if (!c->enabled())
            hit = c->container();
    return hit;
}

} // namespace forms
