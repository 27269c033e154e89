#include "forms/mdiframe.h"

#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/registry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace forms {

MdiFrame::MdiFrame(const QString& name, const QString& caption) : QMainWindow(nullptr), area_(new QMdiArea(this))
{
    setObjectName(name);
    setWindowTitle(caption);
    area_->setBackground(QColor(0xAB, 0xAB, 0xAB));
    setCentralWidget(area_);
}

void MdiFrame::Show()
{
    setUpFonts(); // the menu bar is measured as the frame is shown
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    SetVisible(true);
}

void MdiFrame::SetVisible(bool visible)
{
    visible_ = visible;
    if (!visible) {
        hide();
        return;
    }
    fillScreen();
    showMaximized();
}

// Without a window manager a maximise request goes unanswered: the frame fills the screen itself.
void MdiFrame::fillScreen()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
}

QMenu* MdiFrame::addMenu(const QString& title)
{
    return menuBar()->addMenu(title);
}

QAction* MdiFrame::addMenuItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                               std::function<void()> handler)
{
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return action;
}

// A window inside the frame has a fixed dialog border and no title bar: it has no caption and no
// control box, so the child can neither move nor close it.
QMdiSubWindow* MdiFrame::adopt(Form& child)
{
    Registry::instance().handOver(child);
    auto* border = new QFrame(area_);
    border->setObjectName(child.name() + QStringLiteral("_border"));
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(2);
    auto* layout = new QVBoxLayout(border);
    layout->setContentsMargins(QMargins(2, 2, 2, 2) * border->lineWidth() / 2);
    layout->setSpacing(0);
    layout->addWidget(&child);
    QMdiSubWindow* sub = area_->addSubWindow(border, Qt::SubWindow | Qt::FramelessWindowHint);
    sub->setWindowTitle(child.caption());
    sub->setObjectName(child.name() + QStringLiteral("_window"));
    sub->adjustSize();
    sub->setFixedSize(sub->sizeHint());
    return sub;
}

void MdiFrame::closeEvent(QCloseEvent* event)
{
    event->ignore();
    endProgram();
}

} // namespace forms
