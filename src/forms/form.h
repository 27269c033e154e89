#pragma once

#include "forms/controls.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QHelpEvent;
class QMdiSubWindow;

namespace forms {

class PointerRouter;
class Form;

// Controls of the design that are built only when first needed, such as a hundred the child has not opened
// yet. The recipe builds them as the design would have at the start, and they take the places in the
// stacking order that they would have had then; it runs once, when the window's lookup by name or the
// control array they belong to first reaches one of them.
class Later {
public:
    bool done() const { return !build_; }
    // Builds the controls now, unless that was done already.
    void run();

private:
    friend class Form;
    Later(Form& form, int firstKey, int count, std::function<void()> build)
        : form_(form), firstKey_(firstKey), count_(count), build_(std::move(build))
    {
    }
    Form& form_;
    int firstKey_;
    int count_;
    std::function<void()> build_;
};

// Indexed controls of one kind and role, with the indices and lower bound of the design. Elements may be
// built later (addLater): reaching one by index builds it, and so does walking the array; a handler given
// to the whole array reaches the elements built later too.
template <class T> class ControlArray {
public:
    T& operator()(int index) const
    {
        buildFor(index);
        return *items_.at(index);
    }
    bool contains(int index) const { return items_.count(index) != 0 || pending(index); }
    int lbound() const
    {
        int lo = items_.empty() ? INT_MAX : items_.begin()->first;
        for (const Pending& p : later_)
            if (!p.recipe->done())
                lo = std::min(lo, p.lo);
        return lo == INT_MAX ? 0 : lo;
    }
    int ubound() const
    {
        int hi = items_.empty() ? -1 : items_.rbegin()->first;
        for (const Pending& p : later_)
            if (!p.recipe->done())
                hi = std::max(hi, p.hi);
        return hi;
    }
    int count() const
    {
        int n = int(items_.size());
        for (const Pending& p : later_)
            if (!p.recipe->done())
                n += p.hi - p.lo + 1;
        return n;
    }
    void add(T& control)
    {
        items_[control.index()] = &control;
        for (const auto& give : handlers_)
            give(control.index(), control);
    }
    // Elements lo … hi, which the recipe builds and adds when one of them is first needed.
    void addLater(int lo, int hi, Later& recipe) { later_.push_back({lo, hi, &recipe}); }

    // Every element: those not built yet are built first.
    auto begin() const
    {
        for (const Pending& p : later_)
            p.recipe->run();
        return items_.begin();
    }
    auto end() const { return items_.end(); }
    // The elements built so far, for an operation on the whole array that leaves the others as their
    // recipe will build them anyway.
    const std::map<int, T*>& built() const { return items_; }

    // The handler receives the index of the element, as the windows' handlers do.
    void onClick(std::function<void(int)> h)
    {
        connect([h](int i, T& c) { c.onClick([h, i] { h(i); }); });
    }
    void onDblClick(std::function<void(int)> h)
    {
        connect([h](int i, T& c) { c.onDblClick([h, i] { h(i); }); });
    }
    void onMouseMove(std::function<void(int, int, int, double, double)> h)
    {
        connect([h](int i, T& c) { c.onMouseMove([h, i](int b, int s, double x, double y) { h(i, b, s, x, y); }); });
    }
    void onMouseDown(std::function<void(int, int, int, double, double)> h)
    {
        connect([h](int i, T& c) { c.onMouseDown([h, i](int b, int s, double x, double y) { h(i, b, s, x, y); }); });
    }
    void onMouseUp(std::function<void(int, int, int, double, double)> h)
    {
        connect([h](int i, T& c) { c.onMouseUp([h, i](int b, int s, double x, double y) { h(i, b, s, x, y); }); });
    }
    void onDragOver(std::function<void(int, Control&, double, double, DragState)> h)
    {
        connect([h](int i, T& c) {
            c.onDragOver([h, i](Control& s, double x, double y, DragState st) { h(i, s, x, y, st); });
        });
    }
    void onDragDrop(std::function<void(int, Control&, double, double)> h)
    {
        connect([h](int i, T& c) { c.onDragDrop([h, i](Control& s, double x, double y) { h(i, s, x, y); }); });
    }
    void onChange(std::function<void(int)> h) requires std::is_same_v<T, TextBox>
    {
        connect([h](int i, T& c) { c.onChange([h, i] { h(i); }); });
    }

private:
    struct Pending {
        int lo;
        int hi;
        Later* recipe;
    };

    bool pending(int index) const
    {
        for (const Pending& p : later_)
            if (!p.recipe->done() && p.lo <= index && index <= p.hi)
                return true;
        return false;
    }
    void buildFor(int index) const
    {
        for (const Pending& p : later_)
            if (p.lo <= index && index <= p.hi)
                p.recipe->run();
    }
    // Gives the elements built so far, and every one built later, what the window gave the whole array.
    void connect(std::function<void(int, T&)> give)
    {
        for (auto& [i, c] : items_)
            give(i, *c);
        handlers_.push_back(std::move(give));
    }

    std::map<int, T*> items_;
    std::vector<Pending> later_;
    std::vector<std::function<void(int, T&)>> handlers_;
};

enum class Border {
    None,        // a title bar without control box, minimise or maximise button
    FixedDialog, // a fixed dialog border
    Sizable      // the platform's default border with its control box
};

// Where a window lives: on the desktop, or inside the program's frame window.
enum class Placement { TopLevel, FrameChild };

// A window of the program: its controls, its Load and Activate, its focus and stacking order; the pointer
// events (clicks, double clicks, moves, automatic and manual drags) reach its controls through its
// PointerRouter.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString& name, const QString& caption, int clientWidth, int clientHeight, std::uint32_t backColour,
         Border border = Border::None, Placement placement = Placement::TopLevel);
    ~Form() override;

    const QString& name() const { return name_; }
    QString caption() const { return windowTitle(); }

    // Loads the window if needed, shows it (modeless) and activates it before returning.
    void Show();
    // Makes the window invisible; it keeps its controls and values.
    void Hide();
    bool Visible() const;
    bool loaded() const { return loaded_; }

    // The window's place on the screen in twips (fractional values, as computed).
    double Left() const { return left_; }
    double Top() const { return top_; }
    int Width() const;
    int Height() const;
    int ScaleWidth() const { return toTwips(width()); }
    int ScaleHeight() const { return toTwips(height()); }
    void Move(double left, double top);
    // Centres the window on the screen.
    void centreer();

    std::uint32_t backColor() const { return back_; }
    void setBackColor(std::uint32_t colour);

    // The width in twips of a text in the window's font.
    int TextWidth(const QString& text) const;

    // Every control of the window, and lookup by its name with its index ("lbl100veld(37)").
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* control(const QString& objectName) const;
    // The control under a point of the window (pixels), as pointer events see it; null is the surface.
    Control* controlAt(QPoint pixels) const;
    // The graphic control that takes the pointer at a point of the window or frame widget that holds it
    // (in that widget's pixels): the one in front, of those shown there.
    Control* graphicAt(const QWidget& container, QPoint local) const;
    // Paints the graphic controls that lie in the window or frame widget and in the area it repaints, from
    // back to front; its windowed controls then lie over them as Qt paints them.
    void paintGraphics(const QWidget& container, QPainter& p, const QRect& area) const;
    Control* activeControl() const;
    Control* dragged() const;

    // The tab order the window declares (empty: design order), and the control it declares to have the focus
    // when it opens (null: the first that can take it in the tab order).
    const std::vector<Control*>& tabOrder() const { return tabOrder_; }
    Control* declaredFirstFocus() const { return firstFocus_; }
    // Where the focus goes when the window opens: the declared first focus; else the first control that can
    // take it in the declared tab order; else the visible start button `cmdstart` of an exercise window;
    // else the first control in design order.
    Control* firstFocus() const;

    // The program's active window: the last one shown or moved to, not changed by other programs.
    static Form* active();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_MouseMove(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void Form_DragOver(Control& /*source*/, double /*x*/, double /*y*/, DragState /*state*/) {}
    virtual void Form_DragDrop(Control& /*source*/, double /*x*/, double /*y*/) {}

    // Controls, created with their design values; creation order is design order.
    Label& label(const QString& name, const Twips& place) { return add<Label>(name, -1, place); }
    Label& label(const QString& name, int index, const Twips& place) { return add<Label>(name, index, place); }
    CommandButton& button(const QString& name, const Twips& place) { return add<CommandButton>(name, -1, place); }
    CommandButton& button(const QString& name, int index, const Twips& place)
    {
        return add<CommandButton>(name, index, place);
    }
    Image& image(const QString& name, const Twips& place) { return add<Image>(name, -1, place); }
    Image& image(const QString& name, int index, const Twips& place) { return add<Image>(name, index, place); }
    TextBox& textBox(const QString& name, const Twips& place) { return add<TextBox>(name, -1, place); }
    TextBox& textBox(const QString& name, int index, const Twips& place) { return add<TextBox>(name, index, place); }
    Frame& frame(const QString& name, const Twips& place) { return add<Frame>(name, -1, place); }
    Frame& frame(const QString& name, int index, const Twips& place) { return add<Frame>(name, index, place); }
    Shape& shape(const QString& name, const Twips& place, ShapeKind kind = ShapeKind::Rectangle)
    {
        return add<Shape>(name, -1, place, kind);
    }
    Shape& shape(const QString& name, int index, const Twips& place, ShapeKind kind = ShapeKind::Rectangle)
    {
        return add<Shape>(name, index, place, kind);
    }
    Line& line(const QString& name, int x1, int y1, int x2, int y2) { return add<Line>(name, -1, x1, y1, x2, y2); }
    Line& line(const QString& name, int index, int x1, int y1, int x2, int y2)
    {
        return add<Line>(name, index, x1, y1, x2, y2);
    }
    StatusBar& statusBar(const QString& name, int height) { return add<StatusBar>(name, -1, height); }
    ProgressBar& progressBar(const QString& name, const Twips& place) { return add<ProgressBar>(name, -1, place); }
    Timer& timer(const QString& name, int interval);

    // An array of controls created at once, elements lo … hi, each placed by the given rule.
    template <class T, class PlaceOf> ControlArray<T> array(const QString& name, int lo, int hi, PlaceOf placeOf)
    {
        ControlArray<T> result;
        for (int i = lo; i <= hi; ++i)
            result.add(add<T>(name, i, placeOf(i)));
        return result;
    }

    // The controls that take part in Tab, in this order (by default: design order).
    void setTabOrder(const std::vector<Control*>& order);
    // The control that has the focus when the window opens, where the design names one.
    void setFirstFocus(Control& control) { firstFocus_ = &control; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    template <class T, class... Args> T& add(const QString& name, int index, Args&&... args)
    {
        settleBuilt();
        auto control = std::make_unique<T>(*this, name, index, std::forward<Args>(args)...);
        buildingIn_ = nullptr;
        T& ref = *control;
        adopt(std::move(control));
        lastBuilt_ = &ref;
        return ref;
    }
    // The control built last has its design values applied.
    void settleBuilt();
    void adopt(std::unique_ptr<Control> control);
    // A recipe for count controls, which keep their places in the design order made here.
    Later& later(int count, std::function<void()> build);
    // Elements lo … hi of the array name (a single control: index -1) are built by the recipe.
    void nameLater(Later& recipe, const QString& name, int lo, int hi);
    void buildLate(Later& recipe, const std::function<void()>& build);
    friend class Control;
    friend class Builder;
    friend class Later;
    friend class PointerRouter;

    void restack(QWidget* container);
    void restackAll();
    void ensureLoaded();
    void activate();
    // Gives the window its first focus; at an opening every showing chooses afresh, so that nothing of the
    // last visit (the stop button the child clicked) keeps the keyboard.
    void giveFirstFocus(bool opening);
    void keepFocusReachable();
    std::vector<Control*> focusOrder() const;

    Control* controlOf(QObject* object) const;
    // Whether the object is the window or a frame's widget: what paints graphic controls and hears their events.
    bool holdsGraphics(QObject* object) const;
    bool showGraphicTip(QObject* watched, QHelpEvent* event) const;
    // The shown graphic control whose widget is this child of the window or of a frame, if it is one.
    Control* graphicChild(QObject* child) const;
    // The control right under a point of the window (pixels), enabled or not.
    Control* underPointer(QPoint pixels) const;
    QPoint toForm(QObject* object, QPoint local) const;

    QString name_;
    std::uint32_t back_;
    Border border_;
    Placement placement_;
    QPointer<QMdiSubWindow> subWindow_;
    bool loaded_ = false;
    bool shown_ = false;
    bool stackDirty_ = true;
    bool buildingLate_ = false;
    double left_ = 0;
    double top_ = 0;
    int nextStackKey_ = 0;
    int frontKey_ = 0;
    int backKey_ = 1 << 24; // behind every control of the design

    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Later>> recipes_;
    struct LaterName {
        QString name;
        int lo;
        int hi;
        Later* recipe;
    };
    std::vector<LaterName> laterNames_;
    Control* lastBuilt_ = nullptr;
    Frame* buildingIn_ = nullptr; // where a builder puts the next control (null: the window itself)
    QHash<QWidget*, Control*> byWidget_;
    std::vector<Control*> tabOrder_;
    Control* firstFocus_ = nullptr;
    int focusSetByCode_ = 0; // counts SetFocus calls, so that Show sees whether Load or Activate chose the focus

    std::unique_ptr<PointerRouter> pointer_;
};

} // namespace forms
