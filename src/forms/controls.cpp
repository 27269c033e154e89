#include "forms/controls.h"

#include "forms/form.h"
#include "forms/pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDateTime>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <optional>

namespace forms {

QString shownText(QString caption)
{
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return caption;
}

namespace {

Qt::Alignment horizontal(Align a)
{
    switch (a) {
    case Align::Left:
        return Qt::AlignLeft;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Centre:
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// The outline of a box in one colour, the very pixels a one-pixel pen's drawRect(box.adjusted(0, 0, -1, -1))
// covers, filled without the stroker behind drawRect: windows hold hundreds of bordered labels and frames.
void outline(QPainter& p, const QRect& box, const QColor& colour, bool withTopLeft = true)
{
    if (box.width() < 2 || box.height() < 2) {
        p.setPen(colour);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        return;
    }
    const int skip = withTopLeft ? 0 : 1;
    p.fillRect(QRect(box.left() + skip, box.top(), box.width() - skip, 1), colour);
    p.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
    p.fillRect(QRect(box.left(), box.top() + 1, 1, box.height() - 2), colour);
    p.fillRect(QRect(box.right(), box.top() + 1, 1, box.height() - 2), colour);
}

// A button drawn by the program: graphical buttons show their own colour, picture and caption.
class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(QWidget* parent) : QPushButton(parent)
    {
        setAutoDefault(true); // Enter clicks the focused button, as the space bar does
        setFocusPolicy(Qt::StrongFocus);
    }

    bool graphical = false;
    QString role;
    std::optional<QRgb> mask;

    // Starts rendering the picture as the button at rest will paint it.
    void preparePicture() const
    {
        if (!graphical || role.isEmpty())
            return;
        const QRectF place = facePlace(pictureArea(rect().adjusted(3, 3, -3, -3), shownText(text())));
        const qreal ratio = devicePixelRatioF();
        pictures::prepare(role, (place.size() * ratio).toSize(), ratio, mask);
    }

protected:
    // What the caption leaves of the face for the picture: the caption takes the bottom lines.
    QRect pictureArea(const QRect& inner, const QString& caption) const
    {
        QRect area = inner;
        if (!caption.isEmpty()) {
            const int textHeight = fontMetrics().height() * (int(caption.count(QLatin1Char('\n'))) + 1);
            area.setBottom(inner.bottom() - textHeight);
        }
        return area;
    }

    // The picture fitted into its area, keeping its proportions, centred.
    QRectF facePlace(const QRect& area) const
    {
        QSizeF natural = pictures::naturalSize(role);
        if (natural.isEmpty())
            natural = QSizeF(1, 1);
        const QSizeF fitted = natural.scaled(area.size(), Qt::KeepAspectRatio);
        return {area.center().x() - fitted.width() / 2 + 0.5, area.center().y() - fitted.height() / 2 + 0.5,
                fitted.width(), fitted.height()};
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (!graphical) {
            QPushButton::paintEvent(event);
            return;
        }
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, palette().color(QPalette::Button));
        // The bevel, light above and left, dark below and right (the other way round while pressed), as
        // one-pixel lines filled straight onto their pixels.
        const bool sunken = isDown();
        const QColor above = sunken ? QColor(0x40, 0x40, 0x40) : QColor(0xFF, 0xFF, 0xFF);
        const QColor below = sunken ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x40, 0x40, 0x40);
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), above);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), above);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), below);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), below);

        QRect inner = r.adjusted(3, 3, -3, -3);
        if (sunken)
            inner.translate(1, 1);
        const QString caption = shownText(text());
        QRect textArea = inner;
        if (!role.isEmpty()) {
            const QRect area = pictureArea(inner, caption);
            if (!caption.isEmpty())
                textArea.setTop(area.bottom());
            const QRectF place = facePlace(area);
            p.setOpacity(isEnabled() ? 1.0 : 0.35);
            if (mask)
                pictures::paintMasked(p, role, place, *mask);
            else
                pictures::paint(p, role, place);
            p.setOpacity(1.0);
        }
        if (!caption.isEmpty()) {
            p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(0x80, 0x80, 0x80));
            p.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, caption);
        }
        if (hasFocus()) {
            QPen dotted(QColor(0, 0, 0), 1, Qt::DotLine);
            p.setPen(dotted);
            p.drawRect(r.adjusted(3, 3, -4, -4));
        }
    }
};

// A graphic control's widget: hidden, it only keeps the control's place, font and name, and paints the control
// when asked for a picture of it alone; on the screen, what holds the control paints it with draw().
class GraphicWidget : public QWidget {
public:
    explicit GraphicWidget(QWidget* parent) : QWidget(parent) {}
    virtual void draw(QPainter& p) const = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        draw(p);
    }
};

// A label paints itself from its control's design values: back colour (unless transparent), a single
// border in its fore colour, and its text. Each line follows the previous one at the font's own height,
// without the extra line gap Qt would add, so a label full of lines still shows its last line. A plain
// widget with no palette of its own is far cheaper to build than Qt's label, and windows hold a thousand.
class LabelWidget : public GraphicWidget {
public:
    LabelWidget(QWidget* parent, const Label& label) : GraphicWidget(parent), label(label) {}

    const Label& label;

    void draw(QPainter& p) const override
    {
        if (!label.isTransparent())
            p.fillRect(rect(), bgr(label.backColor()));
        const QColor fore = bgr(label.foreColor());
        QRect area = rect();
        if (label.hasBorder()) {
            outline(p, area, fore);
            area.adjust(1, 1, -1, -1);
        }
        if (label.caption().isEmpty()) // panels and empty answer cells: no text to lay out
            return;
        QString shown = shownText(label.caption());
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextOption option(horizontal(label.alignment()));
        option.setWrapMode(QTextOption::WordWrap);
        QTextLayout layout(shown, font(), this);
        layout.setTextOption(option);
        const QFontMetricsF metrics(font(), this);
        const qreal lineHeight = qRound(metrics.ascent() + metrics.descent());
        qreal y = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, y));
            y += lineHeight;
        }
        layout.endLayout();
        p.setClipRect(area);
        p.setPen(fore);
        layout.draw(&p, area.topLeft());
    }
};

class ImageWidget : public GraphicWidget {
public:
    ImageWidget(QWidget* parent, const Control& control) : GraphicWidget(parent), control(control) {}
    const Control& control;
    QString role;

    void draw(QPainter& p) const override { pictures::paint(p, role, QRectF(rect())); }
};

class FrameWidget : public QWidget {
public:
    FrameWidget(QWidget* parent, const Control& control) : QWidget(parent), control(control)
    {
        setAutoFillBackground(true);
    }
    const Control& control;
    QString caption;
    bool border = true;

protected:
    // The border and caption, and then the graphic controls that lie in the frame.
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        if (border)
            paintBorder(p);
        control.form().paintGraphics(*this, p, event->rect());
    }

private:
    void paintBorder(QPainter& p) const
    {
        const int top = caption.isEmpty() ? 0 : fontMetrics().height() / 2;
        const QRect box = rect().adjusted(0, top, -1, -1);
        outline(p, box, QColor(0xA0, 0xA0, 0xA0));
        outline(p, box.translated(1, 1), QColor(0xFF, 0xFF, 0xFF));
        if (caption.isEmpty())
            return;
        const QString text = shownText(caption);
        const int w = fontMetrics().horizontalAdvance(text) + 4;
        const QRect place(6, 0, w, fontMetrics().height());
        p.fillRect(place, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(place, Qt::AlignCenter, text);
    }
};

class ShapeWidget : public GraphicWidget {
public:
    ShapeWidget(QWidget* parent, ShapeKind k) : GraphicWidget(parent), kind(k) {}
    ShapeKind kind;
    bool opaque = false;
    bool hasBorder = true;
    std::uint32_t borderColour = 0; // as designed, &HBBGGRR
    int borderWidth = 1;
    std::optional<QColor> fill; // the back colour, once given; before that, what the shape lies on

    void draw(QPainter& p) const override
    {
        QRectF r = QRectF(rect());
        if (kind == ShapeKind::Square || kind == ShapeKind::Circle || kind == ShapeKind::RoundedSquare) {
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        const QColor inside = opaque ? fill.value_or(palette().color(QPalette::Window)) : QColor();
        if ((kind == ShapeKind::Rectangle || kind == ShapeKind::Square) && onWholePixels(r)) {
            paintBox(p, r.toRect(), inside);
            return;
        }
        p.setRenderHint(QPainter::Antialiasing, kind != ShapeKind::Rectangle && kind != ShapeKind::Square);
        const double half = hasBorder ? borderWidth / 2.0 : 0.0;
        r.adjust(half, half, -half, -half);
        p.setPen(hasBorder ? QPen(bgr(borderColour), borderWidth) : Qt::NoPen);
        p.setBrush(opaque ? QBrush(inside) : Qt::NoBrush);
        switch (kind) {
        case ShapeKind::Rectangle:
        case ShapeKind::Square:
            p.drawRect(r);
            break;
        case ShapeKind::Oval:
        case ShapeKind::Circle:
            p.drawEllipse(r);
            break;
        case ShapeKind::RoundedRectangle:
        case ShapeKind::RoundedSquare: {
            const double radius = std::min(r.width(), r.height()) / 6.0;
            p.drawRoundedRect(r, radius, radius);
            break;
        }
        }
    }

private:
    // Windows are full of plain rectangles: filled and framed on whole pixels they need neither the stroker
    // nor the rasteriser. The pen covers exactly the outer ring of pixels only when it is one pixel wide (wider
    // pens bevel their corners) and the rectangle is at least two pixels across; other rectangles are stroked.
    bool onWholePixels(const QRectF& r) const
    {
        return r == QRectF(r.toRect()) && !r.isEmpty() &&
               (!hasBorder || (borderWidth == 1 && r.width() >= 2 && r.height() >= 2));
    }
    void paintBox(QPainter& p, const QRect& box, const QColor& inside) const
    {
        const QRect inner = hasBorder ? box.adjusted(1, 1, -1, -1) : box;
        if (inside.isValid() && !inner.isEmpty())
            p.fillRect(inner, inside);
        if (!hasBorder)
            return;
        // The pen leaves out the top left pixel of a rectangle that runs two pixels or more past the right of
        // the picture it paints into (the bands wider than their window): that pixel keeps what lies beneath.
        const int pictureRight = p.paintEngine()->paintDevice()->width() - 1;
        const bool pastRight = p.deviceTransform().map(box.topRight()).x() - pictureRight >= 2;
        outline(p, box, bgr(borderColour), !pastRight);
    }
};

class LineWidget : public GraphicWidget {
public:
    explicit LineWidget(QWidget* parent) : GraphicWidget(parent) {}
    QPointF from, to; // in the widget's own pixels
    QColor colour = QColor(0, 0, 0);
    int width = 1;

    void draw(QPainter& p) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
    }
};

// What a screen reader hears of a control the layer paints itself: the name the control was given; else what
// Qt finds for any widget; else, for a label, its text.
class PaintedAccessible : public QAccessibleWidget {
public:
    PaintedAccessible(QWidget* widget, QAccessible::Role role, const Control& control, const Label* label = nullptr)
        : QAccessibleWidget(widget, role), control_(control), label_(label)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        if (!control_.accessibleName().isEmpty())
            return control_.accessibleName();
        QString said = QAccessibleWidget::text(kind);
        if (said.isEmpty() && label_)
            said = shownText(label_->caption());
        return said;
    }

    // A graphic control's widget stays hidden: whether it is seen, and where, is the control's to say.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (control_.graphic())
            s.invisible = !control_.showing();
        return s;
    }
    QRect rect() const override
    {
        if (!control_.graphic())
            return QAccessibleWidget::rect();
        if (!control_.showing())
            return {};
        return {widget()->mapToGlobal(QPoint(0, 0)), widget()->size()};
    }

private:
    const Control& control_;
    const Label* label_;
};

// Our own painted controls tell accessibility what they are; Qt's generic interface would call
// them plain client areas. Buttons and text boxes are Qt's own and need nothing here.
QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* label = dynamic_cast<LabelWidget*>(object))
        return new PaintedAccessible(label, QAccessible::StaticText, label->label, &label->label);
    if (auto* picture = dynamic_cast<ImageWidget*>(object))
        return new PaintedAccessible(picture, QAccessible::Graphic, picture->control);
    if (auto* frame = dynamic_cast<FrameWidget*>(object))
        return new PaintedAccessible(frame, QAccessible::Grouping, frame->control);
    return nullptr;
}

void installAccessibility()
{
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed);
}

bool manualClock = false;

} // namespace

// Every graphic control's widget is a GraphicWidget, which knows how to draw it.
void Control::paint(QPainter& p) const
{
    if (graphic())
        static_cast<const GraphicWidget*>(widget_)->draw(p);
}

// ---- Label

Label::Label(Form& form, const QString& name, int index, const Twips& place)
    : Styled(form, new LabelWidget(newParent(form), *this), name, index, Layer::Graphic)
{
    installAccessibility();
    namesItself_ = true;
    setForeColor(0x80000012);
    setBackColor(0x8000000F);
    move(place);
}

Label& Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return *this;
    caption_ = caption;
    redraw();
    if (accessibleName().isEmpty()) // a screen reader names the label by its text
        announceNameChange();
    return *this;
}

Label& Label::align(Align alignment)
{
    align_ = alignment;
    redraw();
    return *this;
}

Label& Label::border(bool single)
{
    border_ = single;
    redraw();
    return *this;
}

Label& Label::transparent()
{
    transparent_ = true;
    redraw();
    return *this;
}

// Painted straight from the stored colours: no palette to build, resolve or propagate.
void Label::applyColours()
{
    redraw();
}

// ---- CommandButton

namespace {
ButtonWidget* buttonOf(QWidget* w)
{
    return static_cast<ButtonWidget*>(w);
}
} // namespace

CommandButton::CommandButton(Form& form, const QString& name, int index, const Twips& place)
    : Styled(form, new ButtonWidget(newParent(form)), name, index, Layer::Windowed)
{
    QObject::connect(buttonOf(widget_), &QPushButton::clicked, widget_, [this] { raiseClick(); });
    move(place);
}

QString CommandButton::caption() const
{
    return buttonOf(widget_)->text();
}

namespace {
// A picture button without caption or tooltip is still named for a screen reader: by what its face shows
// ("startknop" reads "start"), until the window gives it a name of its own.
QString faceName(const QString& role)
{
    return role.endsWith(QLatin1String("knop")) ? role.chopped(4) : role;
}
} // namespace

CommandButton& CommandButton::setCaption(const QString& caption)
{
    buttonOf(widget_)->setText(caption);
    const QString quiet = widget_->toolTip().isEmpty() ? faceName(pictureRole()) : widget_->toolTip();
    setAccessibleName(caption.isEmpty() ? quiet : shownText(caption));
    return *this;
}

CommandButton& CommandButton::graphical(std::uint32_t backColour)
{
    buttonOf(widget_)->graphical = true;
    setBackColor(backColour);
    return *this;
}

CommandButton& CommandButton::picture(const QString& role)
{
    pictures::use(role);
    buttonOf(widget_)->graphical = true;
    const QString before = faceName(buttonOf(widget_)->role);
    buttonOf(widget_)->role = role;
    if (caption().isEmpty() && (accessibleName().isEmpty() || accessibleName() == before))
        setAccessibleName(faceName(role));
    widget_->update();
    return *this;
}

CommandButton& CommandButton::mask(std::uint32_t colour)
{
    buttonOf(widget_)->mask = bgr(colour).rgb();
    widget_->update();
    return *this;
}

void CommandButton::preparePictures()
{
    buttonOf(widget())->preparePicture();
}

QString CommandButton::pictureRole() const
{
    return buttonOf(widget_)->role;
}

bool CommandButton::isGraphical() const
{
    return buttonOf(widget_)->graphical;
}

// ---- Image

Image::Image(Form& form, const QString& name, int index, const Twips& place)
    : Styled(form, new ImageWidget(newParent(form), *this), name, index, Layer::Graphic)
{
    installAccessibility();
    namesItself_ = true;
    move(place);
}

QString Image::pictureRole() const
{
    return static_cast<ImageWidget*>(widget_)->role;
}

Image& Image::picture(const QString& role)
{
    pictures::use(role);
    static_cast<ImageWidget*>(widget_)->role = role;
    if (accessibleName().isEmpty())
        setAccessibleName(role);
    redraw();
    return *this;
}

void Image::preparePictures()
{
    const QString& role = static_cast<ImageWidget*>(widget())->role;
    if (!role.isEmpty()) {
        const qreal ratio = widget_->devicePixelRatioF();
        pictures::prepare(role, widget_->size() * ratio, ratio);
    }
}

// ---- TextBox

TextBox::TextBox(Form& form, const QString& name, int index, const Twips& place)
    : Styled(form, new QLineEdit(newParent(form)), name, index, Layer::Windowed)
{
    QObject::connect(lineEdit(), &QLineEdit::textChanged, lineEdit(), [this] {
        if (change_)
            change_();
    });
    setBackColor(0x80000005);
    setForeColor(0x80000008);
    move(place);
}

QLineEdit* TextBox::lineEdit() const
{
    return static_cast<QLineEdit*>(widget_);
}

QString TextBox::text() const
{
    return lineEdit()->text();
}

TextBox& TextBox::setText(const QString& text)
{
    if (text != lineEdit()->text())
        lineEdit()->setText(text);
    return *this;
}

TextBox& TextBox::align(Align alignment)
{
    lineEdit()->setAlignment(Qt::AlignVCenter | horizontal(alignment));
    return *this;
}

TextBox& TextBox::maxLength(int length)
{
    lineEdit()->setMaxLength(length);
    return *this;
}

void TextBox::applyColours()
{
    QPalette p = widget_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, bgr(backColor()));
        p.setColor(group, QPalette::Text, bgr(foreColor()));
    }
    widget_->setPalette(p);
}

// ---- Frame

Frame::Frame(Form& form, const QString& name, int index, const Twips& place)
    : Styled(form, new FrameWidget(newParent(form), *this), name, index, Layer::Windowed)
{
    installAccessibility();
    namesItself_ = true;
    setBackColor(0x8000000F);
    move(place);
}

QString Frame::caption() const
{
    return static_cast<FrameWidget*>(widget_)->caption;
}

Frame& Frame::setCaption(const QString& caption)
{
    static_cast<FrameWidget*>(widget_)->caption = caption;
    setAccessibleName(shownText(caption));
    widget_->update();
    return *this;
}

Frame& Frame::noBorder()
{
    static_cast<FrameWidget*>(widget_)->border = false;
    widget_->update();
    return *this;
}

// ---- Shape

namespace {
ShapeWidget* shapeOf(QWidget* w)
{
    return static_cast<ShapeWidget*>(w);
}
} // namespace

Shape::Shape(Form& form, const QString& name, int index, const Twips& place, ShapeKind kind)
    : Styled(form, new ShapeWidget(newParent(form), kind), name, index, Layer::Graphic)
{
    takesPointer_ = false;
    move(place);
}

ShapeKind Shape::kind() const
{
    return shapeOf(widget_)->kind;
}

Shape& Shape::opaque(bool filled)
{
    shapeOf(widget_)->opaque = filled;
    redraw();
    return *this;
}

bool Shape::isOpaque() const
{
    return shapeOf(widget_)->opaque;
}

Shape& Shape::borderColour(std::uint32_t colour)
{
    shapeOf(widget_)->borderColour = colour;
    redraw();
    return *this;
}

std::uint32_t Shape::borderColor() const
{
    return shapeOf(widget_)->borderColour;
}

Shape& Shape::borderWidth(int pixels)
{
    shapeOf(widget_)->borderWidth = pixels;
    redraw();
    return *this;
}

// Painted straight from the stored colour, as labels are.
void Shape::applyColours()
{
    shapeOf(widget_)->fill = bgr(backColor());
    redraw();
}

Shape& Shape::noBorder()
{
    shapeOf(widget_)->hasBorder = false;
    redraw();
    return *this;
}

// ---- Line

namespace {
LineWidget* lineOf(QWidget* w)
{
    return static_cast<LineWidget*>(w);
}
} // namespace

Line::Line(Form& form, const QString& name, int index, int x1, int y1, int x2, int y2)
    : Styled(form, new LineWidget(newParent(form)), name, index, Layer::Graphic), x1_(x1), y1_(y1), x2_(x2), y2_(y2)
{
    takesPointer_ = false;
    setEnds(x1, y1, x2, y2);
}

void Line::setEnds(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    const int margin = toTwips(lineOf(widget_)->width + 1);
    const int left = std::min(x1, x2) - margin;
    const int top = std::min(y1, y2) - margin;
    move(Twips{left, top, std::abs(x2 - x1) + 2 * margin, std::abs(y2 - y1) + 2 * margin});
    const QPoint origin(toPixels(left), toPixels(top));
    lineOf(widget_)->from = QPointF(toPixels(x1) - origin.x(), toPixels(y1) - origin.y());
    lineOf(widget_)->to = QPointF(toPixels(x2) - origin.x(), toPixels(y2) - origin.y());
    redraw();
}

Line& Line::lineWidth(int pixels)
{
    lineOf(widget_)->width = pixels;
    setEnds(x1_, y1_, x2_, y2_);
    return *this;
}

Line& Line::colour(std::uint32_t colour)
{
    lineOf(widget_)->colour = bgr(colour);
    redraw();
    return *this;
}

// ---- Timer

Timer::Timer(QObject* owner, const QString& name, int interval)
    : QObject(owner), clock_(new QTimer(this)), interval_(interval)
{
    setObjectName(name);
    clock_->setInterval(interval);
    connect(clock_, &QTimer::timeout, this, &Timer::fire);
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    clock_->setInterval(ms);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled)
        clock_->stop();
    else if (!manualClock)
        clock_->start();
}

void Timer::fire()
{
    if (tick_)
        tick_();
}

void Timer::useManualClock(bool manual)
{
    manualClock = manual;
}

} // namespace forms
