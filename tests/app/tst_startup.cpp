// The desktop's style as the program sets it up: the frame with a menu and a window inside loads no image
// plugin, and every standard icon the style makes its own way looks exactly as the desktop's style draws it.
#include "app/startup.h"
#include "forms/form.h"
#include "forms/mdiframe.h"
#include "forms/registry.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

namespace {

class Inside : public forms::Form {
public:
    Inside()
        : Form("frmbinnen", QString(), 6000, 4500, 0xC0FFFF, forms::Border::FixedDialog, forms::Placement::FrameChild)
    {
    }
};

// The image plugins of the system that this process has loaded.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList loaded;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/") && !loaded.contains(QString::fromLocal8Bit(line.mid(line.indexOf('/')))))
            loaded << QString::fromLocal8Bit(line.mid(line.indexOf('/')));
    return loaded;
}

// The icon painted over a square of the size on a surface of the pixel density.
QImage drawn(const QIcon& icon, const QSize& size, qreal ratio, QIcon::Mode mode, QIcon::State state)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode, state);
    return image;
}

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QStyle> desktopStyle{QStyleFactory::create(QApplication::style()->name())};

private slots:
    void initTestCase()
    {
        QVERIFY(desktopStyle);
        app::useStandardIconsWithoutPlugins();
    }

    // Runs first: once an icon below is drawn by the desktop's style, the plugins are there.
    void frameWithAWindowInsideLoadsNoImagePlugin()
    {
        auto& windows = forms::Registry::instance();
        windows.add("frmbinnen", [] { return std::make_unique<Inside>(); });
        windows.setFrame([] { return std::make_unique<forms::MdiFrame>("MDIForm2", "frame"); });
        windows.frame().addMenuItem(windows.frame().addMenu("OPENEN "), "&Basis", QKeySequence(), [] {});
        forms::setFrameVisible(true);
        forms::show("frmbinnen");
        QVERIFY(windows.form("frmbinnen").isVisible());
        QTest::qWait(20);
        QCOMPARE(loadedImagePlugins(), QStringList());
        windows.closeAll();
    }

    void standardIconsLookAsTheDesktopDrawsThem_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("title-bar menu (the Qt logo)") << int(QStyle::SP_TitleBarMenuButton);
        QTest::newRow("title-bar minimise") << int(QStyle::SP_TitleBarMinButton);
        QTest::newRow("title-bar maximise") << int(QStyle::SP_TitleBarMaxButton);
        QTest::newRow("title-bar close") << int(QStyle::SP_TitleBarCloseButton);
        QTest::newRow("title-bar restore") << int(QStyle::SP_TitleBarNormalButton);
        QTest::newRow("menu bar overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("a file, left to the desktop") << int(QStyle::SP_FileIcon);
    }

    void standardIconsLookAsTheDesktopDrawsThem()
    {
        QFETCH(int, which);
        const auto sp = QStyle::StandardPixmap(which);
        const QIcon ours = QApplication::style()->standardIcon(sp);
        const QIcon theirs = desktopStyle->standardIcon(sp);
        QVERIFY(!ours.isNull());
        QCOMPARE(ours.isNull(), theirs.isNull());
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                QCOMPARE(ours.availableSizes(mode, state), theirs.availableSizes(mode, state));
                for (const int side : {8, 16, 20, 32, 48, 64}) {
                    const QSize size(side, side);
                    QCOMPARE(ours.actualSize(size, mode, state), theirs.actualSize(size, mode, state));
                    for (const qreal ratio : {1.0, 1.5, 2.0}) {
                        QCOMPARE(ours.pixmap(size, ratio, mode, state).toImage(),
                                 theirs.pixmap(size, ratio, mode, state).toImage());
                        QCOMPARE(drawn(ours, size, ratio, mode, state), drawn(theirs, size, ratio, mode, state));
                    }
                }
            }
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
