#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace forms {

class Form;

// The program's frame window: a menu, and windows inside its client area. Hiding it hides the
// windows inside with it; closing it through its own window controls ends the program.
class MdiFrame : public QMainWindow {
    Q_OBJECT
public:
    MdiFrame(const QString& name, const QString& caption);

    // Loads the frame if needed and shows it maximised.
    void Show();
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    QMenu* addMenu(const QString& title);
    QAction* addMenuItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                         std::function<void()> handler);

    QMdiArea* area() const { return area_; }
    // Places a window inside the frame; from then on the frame's widget tree owns it.
    QMdiSubWindow* adopt(Form& child);

protected:
    virtual void Form_Load() {}
    void closeEvent(QCloseEvent* event) override;

private:
    void fillScreen();

    QMdiArea* area_;
    bool loaded_ = false;
    bool visible_ = false;
};

} // namespace forms
