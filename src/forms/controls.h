#pragma once

#include "forms/control.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <vector>

class QLineEdit;
class QPushButton;
class QProgressBar;

namespace forms {

// CR LF, the line break of captions.
inline const QString CRLF = QStringLiteral("\r\n");
// A caption as Qt shows it: CR LF (or a lone CR) becomes a line break.
QString shownText(QString caption);

// A text on the window: captions with CR LF line breaks, written from the top and wrapped at its width.
class Label : public Styled<Label> {
public:
    Label(Form& form, const QString& name, int index, const Twips& place);

    QString caption() const { return caption_; }
    Label& setCaption(const QString& caption);
    Label& caption(const QString& text) { return setCaption(text); }
    Label& align(Align alignment);
    Label& centre() { return align(Align::Centre); }
    Label& right() { return align(Align::Right); }
    Label& border(bool single = true);
    Label& transparent();

    Align alignment() const { return align_; }
    bool hasBorder() const { return border_; }
    bool isTransparent() const { return transparent_; }

private:
    void applyColours() override;
    QString caption_;
    Align align_ = Align::Left;
    bool border_ = false;
    bool transparent_ = false;
};

// A push button: plain with a caption, or graphical with a back colour, a picture face, or both.
class CommandButton : public Styled<CommandButton> {
public:
    CommandButton(Form& form, const QString& name, int index, const Twips& place);

    QString caption() const;
    CommandButton& setCaption(const QString& caption);
    CommandButton& caption(const QString& text) { return setCaption(text); }
    // Graphical style: the button shows its own back colour (and its picture, if any).
    CommandButton& graphical(std::uint32_t backColour);
    CommandButton& picture(const QString& role);
    // The colour of the picture that is left out (the welcome button's face).
    CommandButton& mask(std::uint32_t colour);
    QString pictureRole() const;
    bool isGraphical() const;
    void preparePictures() override;
};

// A picture by role, stretched to its size.
class Image : public Styled<Image> {
public:
    Image(Form& form, const QString& name, int index, const Twips& place);

    QString pictureRole() const;
    Image& picture(const QString& role);
    void preparePictures() override;
};

// A single-line text box.
class TextBox : public Styled<TextBox> {
public:
    TextBox(Form& form, const QString& name, int index, const Twips& place);

    QString text() const;
    // Writing a different text raises Change at once, inside this call; the same text raises nothing.
    TextBox& setText(const QString& text);
    TextBox& align(Align alignment);
    TextBox& centre() { return align(Align::Centre); }
    TextBox& maxLength(int length);
    void onChange(Handler h) { change_ = std::move(h); }
    QLineEdit* lineEdit() const;

private:
    void applyColours() override;
    Handler change_;
};

// A container with or without a caption; the controls in it are placed in its coordinates.
class Frame : public Styled<Frame> {
public:
    Frame(Form& form, const QString& name, int index, const Twips& place);

    QString caption() const;
    Frame& setCaption(const QString& caption);
    Frame& caption(const QString& text) { return setCaption(text); }
    Frame& noBorder();
};

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

// A rectangle, rounded rectangle, circle or oval; it takes no pointer events.
class Shape : public Styled<Shape> {
public:
    Shape(Form& form, const QString& name, int index, const Twips& place, ShapeKind kind);

    ShapeKind kind() const;
    Shape& opaque(bool filled = true);
    bool isOpaque() const;
    Shape& borderColour(std::uint32_t colour);
    std::uint32_t borderColor() const;
    Shape& borderWidth(int pixels);
    Shape& noBorder();

private:
    void applyColours() override;
};

// A straight line from (X1, Y1) to (X2, Y2) in twips; it takes no pointer events.
class Line : public Styled<Line> {
public:
    Line(Form& form, const QString& name, int index, int x1, int y1, int x2, int y2);

    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setEnds(int x1, int y1, int x2, int y2);
    Line& lineWidth(int pixels);
    Line& colour(std::uint32_t colour);

private:
    int x1_, y1_, x2_, y2_;
};

// A status bar along the bottom of its window, divided into panels.
class StatusBar : public Styled<StatusBar> {
public:
    enum class PanelKind { Text, Date, Time };
    struct Panel {
        PanelKind kind = PanelKind::Text;
        QString text;
        QString tag;
        int width = 1440; // twips
    };

    StatusBar(Form& form, const QString& name, int index, int height);
    ~StatusBar() override;

    int panelCount() const { return int(panels_.size()); }
    // Panels are numbered from 1, as the windows name them.
    Panel& panel(int number);
    StatusBar& addPanel(PanelKind kind, int width, const QString& text = {}, const QString& tag = {});
    void setPanelText(int number, const QString& text);
    QString panelText(int number) const;
    // The panel's rectangle in twips, in the coordinates of the window.
    Twips panelPlace(int number) const;
    void dock();

private:
    std::vector<Panel> panels_;
};

class ProgressBar : public Styled<ProgressBar> {
public:
    ProgressBar(Form& form, const QString& name, int index, const Twips& place);

    int min() const;
    int max() const;
    int value() const;
    ProgressBar& setRange(int min, int max);
    ProgressBar& setValue(int value);

private:
    QProgressBar* bar() const;
};

// A timer: Interval in milliseconds, Enabled; enabling a running timer does not restart it.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* owner, const QString& name, int interval);

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void onTimer(std::function<void()> h) { tick_ = std::move(h); }
    // Runs one tick now, as the clock would.
    void fire();

    // Tests drive the ticks themselves: with the manual clock no timer starts on its own.
    static void useManualClock(bool manual);

private:
    QTimer* clock_;
    int interval_;
    bool enabled_ = false;
    std::function<void()> tick_;
};

} // namespace forms
