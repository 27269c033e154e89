#include "app/startup.h"

#include "app/windows.h"
#include "forms/fonts.h"
#include "forms/mdiframe.h"
#include "forms/pictures.h"
#include "forms/platformtexts.h"
#include "forms/registry.h"

#include <QApplication>
#include <QDBusConnection>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QThreadPool>
#include <memory>

namespace app {

namespace {

// A standard icon made by the style only when someone first looks at it. Qt reads most standard icons from
// PNG files, and its image reader loads every image plugin of the system before it reads a PNG (any plugin
// may claim the format). The frame's menu bar and every window inside the frame ask for icons of buttons the
// program never shows (the menu bar's overflow button, the title-bar buttons of windows without a title
// bar): with those made on first use, no image plugin is loaded before the first window is on the screen.
class FirstUseIcon : public QIconEngine {
public:
    FirstUseIcon(const QStyle& style, QStyle::StandardPixmap which) : style_(&style), which_(which) {}

    QIconEngine* clone() const override { return new FirstUseIcon(*this); }
    QString key() const override { return QStringLiteral("FirstUseIcon"); }
    bool isNull() override { return false; } // the style has every icon it is asked for here
    // Drawn as Qt draws an icon of pictures: the pixels for the painter's density, stretched over the place.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // A window inside the frame takes the small menu icon as it is built. The style's small picture of it
        // is the same pixels, drawn without reading an image file.
        if (!icon_ && which_ == QStyle::SP_TitleBarMenuButton && mode == QIcon::Normal && state == QIcon::Off)
            if (QPixmap small = style_->standardPixmap(which_); small.size() == size)
                return small;
        return made().pixmap(size, 1.0, mode, state);
    }
    // Asked for the pixels of a size at a density: the made icon is asked in the same words.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return made().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return made().availableSizes(mode, state);
    }
    QString iconName() override { return made().name(); }

private:
    const QIcon& made()
    {
        if (!icon_) // shared by the copies of the icon, so that it is made once
            icon_ = std::make_shared<QIcon>(style_->standardIcon(which_));
        return *icon_;
    }

    const QStyle* style_;
    QStyle::StandardPixmap which_;
    std::shared_ptr<QIcon> icon_;
};

// The desktop's own style, with the icons above made without image plugins.
class StartUpStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (which) {
        case SP_TitleBarMenuButton:
        case SP_TitleBarMinButton:
        case SP_TitleBarMaxButton:
        case SP_TitleBarCloseButton:
        case SP_TitleBarNormalButton:
        case SP_ToolBarHorizontalExtensionButton:
            return QIcon(new FirstUseIcon(*baseStyle(), which));
        default:
            return QProxyStyle::standardIcon(which, option, widget);
        }
    }
};

// The accessibility bridge asks for the desktop's session bus as the first window is shown, and a menu bar
// asks it whether the desktop shows menus itself.
void lookForSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        // With an address, the connection is made on a worker while the frame is built.
        QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
        return;
    }
    // Without a session bus no desktop shows menus itself, so the menu stays in the frame as it would
    // anyway; saying so keeps the menu bar from waiting for the bus. The bus is still looked for, which
    // without an address starts a helper program: the process forks, and a fork stalls every thread of the
    // process while it runs, so it happens now, before any worker is busy.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QDBusConnection::sessionBus();
}

} // namespace

void useStandardIconsWithoutPlugins()
{
    if (!dynamic_cast<StartUpStyle*>(QApplication::style()))
        QApplication::setStyle(new StartUpStyle(QApplication::style()));
}

void prepareProcess(unsigned measures)
{
    // Every widget Qt builds posts itself an event, and GLib's loop wakes itself with a system call for each
    // one, where Qt's own wakes once until it runs again: a window of a hundred pictures is built in half the
    // time. The program uses nothing that needs GLib's loop. A choice the user made in QT_NO_GLIB is kept.
    if ((measures & QtEventLoop) && !qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
}

void start(unsigned measures)
{
    QApplication::setApplicationName(QStringLiteral("rekenen"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (measures & SessionBusAhead)
        lookForSessionBus();
    if (measures & IconsOnFirstUse)
        useStandardIconsWithoutPlugins();
    forms::setUpFonts();
    forms::setUpPlatformTexts();
    forms::pictures::setRenderingAhead(measures & PicturesAhead);
    // The frame's icon is drawn on a worker while the frame is built and its welcome window loaded.
    forms::pictures::prepare(QStringLiteral("pictogram"), QSize(32, 32));
    registerWindows();
    forms::Registry::instance().frame().Show();
}

int run(int& argc, char** argv)
{
    prepareProcess();
    QApplication application(argc, argv);
    start();
    const int result = QApplication::exec();
    forms::Registry::instance().closeAll();
    return result;
}

} // namespace app
