/*
 * Provides a status bar whose panels are painted by one widget instead of being widgets, and a
 * progress bar wrapping QProgressBar. StatusBar keeps the panels, numbered from 1, with widths in
 * twips laid side by side from its left edge. StatusBarWidget reads them through its bar pointer
 * and repaints every second. An accessibility factory, installed once, gives that widget a
 * StatusBarAccessible whose children are PanelAccessible objects, made on first request, one per
 * panel. ~StatusBar clears the bar pointer, and painting and the accessible objects check it
 * before reading panels.
 */
#include "forms/controls.h"

#include "forms/form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDateTime>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

namespace forms {

namespace {

class StatusBarWidget : public QWidget {
public:
    StatusBarWidget(QWidget* parent, const StatusBar& owner) : QWidget(parent), bar(&owner)
    {
        // A repaint each second keeps the Date and Time panels showing the current clock.
        clock.setInterval(1000);
        QObject::connect(&clock, &QTimer::timeout, this, [this] { update(); });
        clock.start();
    }
    // Cleared when the status bar goes, so that nothing reads its panels while the window is torn down.
    const StatusBar* bar;
    QTimer clock;

    // A panel's place in this widget's own pixels.
    QRect panelRect(int number) const
    {
        const Twips t = bar->panelPlace(number);
        // panelPlace is in the form's twips, and subtracting the bar's left makes it local. Panels
        // 1500 and 3000 twips wide put panel 2 at 1500 twips, which is x 100 and width 200 pixels.
        return QRect(toPixels(t.left - bar->left()), 0, toPixels(t.width), height());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!bar)
            return;
        QPainter p(this);
        // The background is the system button face, which bgr maps to F0F0F0.
        p.fillRect(rect(), bgr(0x8000000F));
        for (int i = 1; i <= bar->panelCount(); ++i) {
            // Grey on the top and left and white on the bottom and right give each panel a sunken
            // edge.
            const QRect box = panelRect(i).adjusted(1, 2, -2, -2);
            p.setPen(QColor(0xA0, 0xA0, 0xA0));
            p.drawLine(box.topLeft(), box.topRight());
            p.drawLine(box.topLeft(), box.bottomLeft());
            p.setPen(QColor(0xFF, 0xFF, 0xFF));
            p.drawLine(box.bottomLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomRight());
            p.setPen(QColor(0, 0, 0));
            p.drawText(box.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, shownText(bar->panelText(i)));
        }
    }
};

// The status bar paints its panels itself; screen readers and test tools still read each panel,
// with its current text and its place on the screen.
class PanelAccessible : public QAccessibleInterface {
public:
    PanelAccessible(StatusBarWidget* owner, int number) : owner_(owner), number_(number) {}

    // A panel is valid while the widget lives, its status bar has not been destroyed, and the
    // number is within the current count.
    bool isValid() const override { return owner_ && owner_->bar && number_ <= owner_->bar->panelCount(); }
    // A panel is painted, not a QObject, so it has none; its parent is the widget's own accessible
    // interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        return shownText(owner_->bar->panelText(number_));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = owner_->panelRect(number_);
        // Accessible rectangles are in screen coordinates, so the widget-local panel rectangle is
        // mapped to global.
        return QRect(owner_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !owner_ || !owner_->isVisible();
        return s;
    }

private:
    QPointer<StatusBarWidget> owner_;
    int number_;
};

class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(StatusBarWidget* w) : QAccessibleWidget(w, QAccessible::StatusBar) {}
    ~StatusBarAccessible() override
    {
        for (QAccessible::Id id : panels_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return owner()->bar ? owner()->bar->panelCount() : 0; }
    // Children count from 0 while panels count from 1, so entry k of panels_ is panel k + 1.
    // Interfaces are registered on first request, and their ids are kept for reuse and deleted in
    // the destructor.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (int(panels_.size()) <= index)
            panels_.push_back(
                QAccessible::registerAccessibleInterface(new PanelAccessible(owner(), int(panels_.size()) + 1)));
        return QAccessible::accessibleInterface(panels_[std::size_t(index)]);
    }
    // This compares pointers, and asking for child i registers every panel interface up to i.
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == c)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }

private:
    StatusBarWidget* owner() const { return static_cast<StatusBarWidget*>(widget()); }
    mutable std::vector<QAccessible::Id> panels_;
};

QAccessibleInterface* accessibleStatusBar(const QString&, QObject* object)
{
    if (auto* bar = dynamic_cast<StatusBarWidget*>(object))
        return new StatusBarAccessible(bar);
    return nullptr;
}

void installStatusBarAccessibility()
{
    // The static's initializer runs once, so the factory is installed once however many status
    // bars are made.
    static const bool installed = (QAccessible::installFactory(accessibleStatusBar), true);
    Q_UNUSED(installed);
}

} // namespace

// ---- StatusBar

StatusBar::StatusBar(Form& form, const QString& name, int index, int height)
    : Styled(form, nullptr, name, index, Layer::Windowed)
{
    installStatusBarAccessibility();
    widget_ = new StatusBarWidget(newParent(form), *this);
    // The bar spans the form's full width along the bottom: a ScaleHeight of 7000 and a height of
    // 400 give a top of 6600.
    move(Twips{0, form.ScaleHeight() - height, form.ScaleWidth(), height});
}

StatusBar::~StatusBar()
{
    // Paint and accessibility calls that arrive later find no bar instead of a destroyed one.
    static_cast<StatusBarWidget*>(widget_)->bar = nullptr;
}

StatusBar::Panel& StatusBar::panel(int number)
{
    // Numbers start at 1; at throws for 0 or for a number past the count.
    return panels_.at(std::size_t(number - 1));
}

StatusBar& StatusBar::addPanel(PanelKind kind, int width, const QString& text, const QString& tag)
{
    // This returns the bar so panels can be added in a chain; the width is in twips.
    panels_.push_back(Panel{kind, text, tag, width});
    widget_->update();
    return *this;
}

void StatusBar::setPanelText(int number, const QString& text)
{
    panel(number).text = text;
    widget_->update();
}

QString StatusBar::panelText(int number) const
{
    const Panel& p = panels_.at(std::size_t(number - 1));
    switch (p.kind) {
    case PanelKind::Date:
        // Date and Time panels ignore their stored text and show the clock as it is when asked.
        return QDate::currentDate().toString(QStringLiteral("d/MM/yyyy"));
    case PanelKind::Time:
        return QTime::currentTime().toString(QStringLiteral("H:mm"));
    case PanelKind::Text:
        return p.text;
    }
    return p.text;
}

Twips StatusBar::panelPlace(int number) const
{
    int x = 0;
    // Panel n starts after the widths of panels 1 to n - 1: widths 1500, 3000 and 2000 put panel 3
    // at left + 4500.
    for (int i = 1; i < number; ++i)
        x += panels_.at(std::size_t(i - 1)).width;
    return Twips{left() + x, top(), panels_.at(std::size_t(number - 1)).width, height()};
}

void StatusBar::dock()
{
    // This recomputes the bottom placement from the form's current scale size and keeps the bar's
    // height.
    move(Twips{0, form().ScaleHeight() - height(), form().ScaleWidth(), height()});
}

// ---- ProgressBar

ProgressBar::ProgressBar(Form& form, const QString& name, int index, const Twips& place)
    : Styled(form, new QProgressBar(newParent(form)), name, index, Layer::Windowed)
{
    // The bar starts empty over 0 to 100 and shows no percentage text.
    bar()->setTextVisible(false);
    bar()->setRange(0, 100);
    bar()->setValue(0);
    move(place);
}

QProgressBar* ProgressBar::bar() const
{
    return static_cast<QProgressBar*>(widget_);
}
int ProgressBar::min() const
{
    return bar()->minimum();
}
int ProgressBar::max() const
{
    return bar()->maximum();
}
int ProgressBar::value() const
{
    return bar()->value();
}

// Both setters return the bar, so the range and the value can be set in one chain.
ProgressBar& ProgressBar::setRange(int min, int max)
{
    bar()->setRange(min, max);
    return *this;
}

ProgressBar& ProgressBar::setValue(int value)
{
    bar()->setValue(value);
    return *this;
}

} // namespace forms
