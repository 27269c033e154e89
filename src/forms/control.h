#pragma once

#include "forms/units.h"

#include <QFont>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QPainter;

namespace forms {

class Form;
class Frame;

// Which of the two stacking layers a control lies in: windowed controls (buttons, text boxes, frames,
// status and progress bars) always lie in front of graphic ones (labels, pictures, shapes, lines).
enum class Layer { Windowed, Graphic };

enum class DragMode { Manual, Automatic };
enum class DragAction { Cancel = 0, Begin = 1, End = 2 };
enum class DragState { Enter = 0, Leave = 1, Over = 2 };

enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftState { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

enum class Align { Left, Right, Centre };

// Where ZOrder puts a control within its stacking layer.
enum ZOrderPosition { BringToFront = 0, SendToBack = 1 };

// One control of a window: a widget with the design values, events and behaviour the windows expect.
// The window owns it; its widget is a Qt child of the window (or of the frame it lies in). Graphic controls
// (labels, pictures, shapes, lines) are painted by what holds them, window or frame, which also finds them
// under the pointer: their widgets stay hidden and only keep their place, font, name and stacking order.
class Control {
public:
    using Handler = std::function<void()>;
    using MouseHandler = std::function<void(int button, int shift, double x, double y)>;
    using DragOverHandler = std::function<void(Control& source, double x, double y, DragState state)>;
    using DragDropHandler = std::function<void(Control& source, double x, double y)>;

    Control(Form& form, QWidget* widget, QString name, int index, Layer layer);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    // The control's widget, with every design value the window gave it so far applied.
    QWidget* widget() const
    {
        if (building_)
            const_cast<Control*>(this)->settle();
        return widget_;
    }
    const QString& name() const { return name_; }
    int index() const { return index_; }
    Layer layer() const { return layer_; }
    bool graphic() const { return layer_ == Layer::Graphic; }
    Frame* container() const { return container_; }
    bool takesPointer() const { return takesPointer_; }

    int left() const { return place_.left; }
    int top() const { return place_.top; }
    int width() const { return place_.width; }
    int height() const { return place_.height; }
    const Twips& place() const { return place_; }
    void move(int left, int top);
    void move(const Twips& place);

    // The control's own Visible and Enabled flags; a control inside a hidden frame keeps its own flag.
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Shown on screen: visible itself, in a visible frame, on a visible window.
    bool showing() const;
    // Takes pointer events: visible, and enabled together with every frame it lies in.
    bool reachable() const;

    std::uint32_t backColor() const { return back_; }
    void setBackColor(std::uint32_t colour);
    std::uint32_t foreColor() const { return fore_; }
    void setForeColor(std::uint32_t colour);

    QString fontName() const { return widget_->font().family(); }
    double fontSize() const { return widget_->font().pointSizeF(); }
    bool fontBold() const { return widget_->font().bold(); }
    void setFont(const QString& name, double size, bool bold = false, bool italic = false);
    void setFontSize(double size);
    void setFontBold(bool bold);

    QString toolTipText() const { return widget_->toolTip(); }
    void setToolTipText(const QString& tip);
    // What a screen reader calls the control; a picture without caption or tooltip has no other name.
    const QString& accessibleName() const { return accessibleName_; }
    void setAccessibleName(const QString& name);

    // Brings the control to the front of its stacking layer, or sends it to the back of it.
    void zOrder(int position = BringToFront);
    // Gives the control the keyboard focus; on a hidden or disabled control it does nothing (a debug build
    // warns, as that is a mistake in the window).
    void setFocus();
    bool hasFocus() const;

    DragMode dragMode() const { return dragMode_; }
    void setDragMode(DragMode mode) { dragMode_ = mode; }
    // Begins, ends or cancels a drag of this control from code (manual drag mode).
    void drag(DragAction action = DragAction::Begin);

    void onClick(Handler h) { click_ = std::move(h); }
    // A double click on a label, picture, text box or frame: the first click has raised Click, the second
    // raises DblClick instead of MouseDown and Click. Command buttons have none: both clicks are Clicks.
    void onDblClick(Handler h) { dblClick_ = std::move(h); }
    void onMouseMove(MouseHandler h) { mouseMove_ = std::move(h); }
    void onMouseDown(MouseHandler h) { mouseDown_ = std::move(h); }
    void onMouseUp(MouseHandler h) { mouseUp_ = std::move(h); }
    void onDragOver(DragOverHandler h) { dragOver_ = std::move(h); }
    void onDragDrop(DragDropHandler h) { dragDrop_ = std::move(h); }

    // Raised by the window's event routing.
    void raiseClick();
    void raiseDblClick();
    void raiseMouseMove(int button, int shift, QPoint pixels);
    void raiseMouseDown(int button, int shift, QPoint pixels);
    void raiseMouseUp(int button, int shift, QPoint pixels);
    void raiseDragOver(Control& source, QPoint pixels, DragState state);
    void raiseDragDrop(Control& source, QPoint pixels);

    // Starts rendering on worker threads the pictures the control will paint, so that the window's first
    // paint finds them ready; controls without pictures have nothing to do.
    virtual void preparePictures() {}
    // Paints a graphic control with the painter of what holds it, moved to the control's top left corner.
    void paint(QPainter& p) const;

    // Set by the window: the order of this control in its design and among its layer's front.
    int stackKey() const { return stackKey_; }
    void setStackKey(int key) { stackKey_ = key; }

protected:
    void placeIn(Frame& frame);
    // What a new control's widget lies in: the window, or the frame the window builds in.
    static QWidget* newParent(Form& form);
    virtual void applyColours();
    // Applies the colours given while the control was being built, in one go.
    void settle();
    void applyEnabled();
    // Has the control drawn anew where it lies: a graphic one by what holds it.
    void redraw();
    void useFont(const QFont& font);
    // Tells a running screen reader that what it calls the control has changed.
    void announceNameChange() const;
    QWidget* widget_;
    // The control's widget answers a screen reader from the control (labels, pictures, frames): its name stays
    // here, and Qt creates no accessible interface for it unless a screen reader asks.
    bool namesItself_ = false;

private:
    Form& form_;
    QString name_;
    int index_;
    Layer layer_;
    Frame* container_ = nullptr;
    Twips place_;
    QString accessibleName_;
    bool visible_ = true;
    bool enabled_ = true;
    bool takesPointer_ = true;
    std::uint32_t back_ = 0x8000000F;
    std::uint32_t fore_ = 0x80000012;
    DragMode dragMode_ = DragMode::Manual;
    int stackKey_ = 0;
    // While the window builds the control (until it builds the next one, loads or shows), its colours
    // are only recorded: a control given its default, back and fore colours then applies them once.
    bool building_ = true;
    bool coloursGiven_ = false;

    Handler click_;
    Handler dblClick_;
    MouseHandler mouseMove_, mouseDown_, mouseUp_;
    DragOverHandler dragOver_;
    DragDropHandler dragDrop_;

    friend class Form;
    friend class Shape;
    friend class Line;
};

// The design values of a control in one chain: label(...).back(0xC0FFFF).font("Arial", 21.75).centre();
template <class Derived> class Styled : public Control {
public:
    using Control::Control;

    Derived& back(std::uint32_t colour)
    {
        setBackColor(colour);
        return self();
    }
    Derived& fore(std::uint32_t colour)
    {
        setForeColor(colour);
        return self();
    }
    Derived& font(const QString& name, double size, bool bold = false, bool italic = false)
    {
        setFont(name, size, bold, italic);
        return self();
    }
    Derived& bold()
    {
        setFontBold(true);
        return self();
    }
    Derived& hidden()
    {
        setVisible(false);
        return self();
    }
    Derived& disabled()
    {
        setEnabled(false);
        return self();
    }
    Derived& tip(const QString& text)
    {
        setToolTipText(text);
        return self();
    }
    Derived& dragAutomatic()
    {
        setDragMode(DragMode::Automatic);
        return self();
    }
    Derived& in(Frame& frame)
    {
        placeIn(frame);
        return self();
    }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

} // namespace forms
