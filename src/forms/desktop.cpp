#include "forms/desktop.h"

#include <QApplication>
#include <QBackingStore>
#include <QDBusConnection>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QProxyStyle>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <future>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace forms {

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

// The Qt logo's larger picture, read with the PNG reader named so that no image plugin is loaded for it; read
// on a worker once the style is set up, since the first window inside the frame needs it while it is built.
std::shared_future<QImage>& largeQtLogo()
{
    static std::shared_future<QImage> image;
    return image;
}

void startReadingLargeQtLogo()
{
    if (!largeQtLogo().valid())
        largeQtLogo() =
            std::async(std::launch::async, [] {
                QImageReader reader(QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png"), "png");
                reader.setAutoDetectImageFormat(false);
                return reader.read();
            }).share();
}

// The Qt logo, which a window inside the frame draws into the label it would show in the frame's menu bar
// when maximised (it never is) as soon as it is built. The style's icon is its own small logo and the larger
// one above.
QIcon qtLogo(const QStyle& style)
{
    startReadingLargeQtLogo();
    const QImage large = largeQtLogo().get();
    if (large.isNull()) // not where this version of Qt keeps it: the style's own, plugins and all
        return style.standardIcon(QStyle::SP_TitleBarMenuButton);
    QIcon logo;
    logo.addPixmap(style.standardPixmap(QStyle::SP_TitleBarMenuButton));
    logo.addPixmap(QPixmap::fromImage(large));
    return logo;
}

// The desktop's own style, with the icons above made without image plugins.
class StartUpStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (which) {
        case SP_TitleBarMenuButton:
            if (qtLogo_.isNull())
                qtLogo_ = qtLogo(*baseStyle());
            return qtLogo_;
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

private:
    mutable QIcon qtLogo_;
};

} // namespace

void useStandardIconsWithoutPlugins()
{
    if (dynamic_cast<StartUpStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new StartUpStyle(QApplication::style()));
    startReadingLargeQtLogo();
}

void useQtEventLoop()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
}

void startPreparingDesktop()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
    } else {
        // Without a session bus no desktop shows menus itself, so the menu stays in the frame as it would
        // anyway; saying so keeps the menu bar from waiting for the bus.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
        // The bus is still looked for (the accessibility bridge asks for it as the first window is shown),
        // and looking for it without an address starts a helper program: the process forks. A fork stalls
        // every thread of the process while it runs, and the longer the more threads are busy, so it happens
        // now, before any worker of the program is started.
        QDBusConnection::sessionBus();
    }
    useStandardIconsWithoutPlugins();
}

void preparePicture(QWidget& window)
{
#ifdef MADV_POPULATE_WRITE
    window.winId(); // the native window, which the picture belongs to
    QBackingStore* store = window.backingStore();
    if (!store)
        return;
    store->resize(window.size()); // the size the first paint asks for: it then finds the picture made
    store->beginPaint(QRegion());
    const QPaintDevice* device = store->paintDevice();
    const QImage* image = device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device) : nullptr;
    const auto first = image ? reinterpret_cast<quintptr>(image->constBits()) : 0;
    const auto end = image ? first + quintptr(image->sizeInBytes()) : 0;
    store->endPaint();
    if (first == end) // no picture in memory of ours (or an empty one)
        return;
    // The system makes each page ready as if it were written to, without changing what is in it. A stretch
    // at a time, so that the GUI thread, should it ask the system for memory meanwhile, waits a moment only.
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr stretch = 64 * page;
    QThreadPool::globalInstance()->start([from = first & ~(page - 1), end, stretch] {
        for (quintptr at = from; at < end; at += stretch)
            if (madvise(reinterpret_cast<void*>(at), std::min(stretch, end - at), MADV_POPULATE_WRITE) != 0)
                return; // a system without it, or the picture already replaced
    });
#else
    Q_UNUSED(window);
#endif
}

} // namespace forms
