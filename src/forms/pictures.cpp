#include "forms/pictures.h"

#include "forms/fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFuture>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <memory>
#include <optional>

namespace forms::pictures {

namespace {

QString pathOf(const QString& role)
{
    return QStringLiteral(":/assets/%1.svg").arg(role);
}

QSvgRenderer* renderer(const QString& role)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto found = cache.find(role);
    if (found != cache.end())
        return found->get();
    std::shared_ptr<QSvgRenderer> made;
    if (QFile::exists(pathOf(role))) {
        made = std::make_shared<QSvgRenderer>(pathOf(role));
        if (!made->isValid())
            made.reset();
    }
    cache.insert(role, made);
    return made.get();
}

// The width and height a picture's root element gives in pixels (plain numbers), or an empty size.
QSizeF declaredSize(const QString& role)
{
    QFile file(pathOf(role));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != QLatin1String("svg"))
            return {};
        bool hasWidth = false;
        bool hasHeight = false;
        const qreal width = xml.attributes().value(QLatin1String("width")).toDouble(&hasWidth);
        const qreal height = xml.attributes().value(QLatin1String("height")).toDouble(&hasHeight);
        return hasWidth && hasHeight ? QSizeF(width, height) : QSizeF();
    }
    return {};
}

QSet<QString>& used()
{
    static QSet<QString> roles;
    return roles;
}

} // namespace

bool exists(const QString& role)
{
    return renderer(role) != nullptr;
}

namespace {

// Makes the pixels of exactly one colour transparent.
void leaveOut(QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::replace(line, line + image.width(), colour, QRgb(0));
    }
}

QString keyOf(const QString& role, const QSize& pixels, qreal ratio, std::optional<QRgb> mask)
{
    return QStringLiteral("picture:%1:%2x%3@%4:%5")
        .arg(role)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(ratio)
        .arg(mask ? qint64(*mask) : qint64(-1));
}

QImage render(QSvgRenderer& r, const QSize& pixels, qreal ratio, std::optional<QRgb> mask)
{
    QImage image(pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    QPainter imagePainter(&image);
    r.render(&imagePainter, QRectF(QPointF(0, 0), QSizeF(pixels) / ratio));
    imagePainter.end();
    if (mask) // the mask colour is left out, so that the button's own colour shows there
        leaveOut(image, *mask);
    return image;
}

// Pictures being rendered on the pool's workers, by cache key; only the GUI thread uses this table. A worker
// reads the picture's file and renders it into an image of its own; the GUI thread takes the image through
// the future, which waits for it if the worker is not done, and makes the pixmap itself.
QHash<QString, QFuture<QImage>>& underway()
{
    static QHash<QString, QFuture<QImage>> pictures;
    return pictures;
}

bool renderingAhead = true;

// A picture still being rendered when the program ends is waited for while the fonts it may draw with
// are still there.
void finishPreparing()
{
    for (QFuture<QImage>& picture : underway())
        picture.waitForFinished();
}

QImage renderFile(const QString& role, const QSize& pixels, qreal ratio, std::optional<QRgb> mask)
{
    QFile file(pathOf(role));
    QSvgRenderer r(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    return render(r, pixels, ratio, mask);
}

// The picture of a role rendered once for a size and pixel density: windows with hundreds of pictures
// repaint them often, and rendering SVG each time is what made their repaints slow.
void paintCached(QPainter& painter, const QString& role, const QRectF& target, std::optional<QRgb> mask)
{
    if (target.isEmpty())
        return;
    const QTransform& t = painter.worldTransform();
    if (!mask && t.type() > QTransform::TxTranslate) { // a scaled painter gets the picture at its own scale
        if (QSvgRenderer* r = renderer(role))
            r->render(&painter, target);
        return;
    }
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (target.size() * ratio).toSize();
    if (pixels.isEmpty())
        return;
    const QString key = keyOf(role, pixels, ratio, mask);
    QPixmap face;
    if (!QPixmapCache::find(key, &face)) {
        QImage image;
        if (auto prepared = underway().find(key); prepared != underway().end()) {
            image = prepared->result();
            underway().erase(prepared);
        } else if (QSvgRenderer* r = renderer(role)) {
            image = render(*r, pixels, ratio, mask);
        } else {
            return;
        }
        face = QPixmap::fromImage(std::move(image)); // converted where it lies, not into a copy
        face.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, face);
    }
    painter.drawPixmap(target.topLeft(), face);
}

} // namespace

void paint(QPainter& painter, const QString& role, const QRectF& target)
{
    paintCached(painter, role, target, std::nullopt);
}

void paintMasked(QPainter& painter, const QString& role, const QRectF& target, QRgb mask)
{
    paintCached(painter, role, target, mask);
}

void prepare(const QString& role, const QSize& pixels, qreal ratio, std::optional<QRgb> mask)
{
    if (!renderingAhead)
        return;
    const QString key = keyOf(role, pixels, ratio, mask);
    if (pixels.isEmpty() || !QFile::exists(pathOf(role)) || underway().contains(key) ||
        QPixmapCache::find(key, nullptr))
        return;
    setUpFonts(); // a picture with text is drawn in the program's fonts, which only the GUI thread adds
    static const bool finishedAtExit = (qAddPostRoutine(finishPreparing), true);
    Q_UNUSED(finishedAtExit);
    underway().insert(key, QtConcurrent::run(QThreadPool::globalInstance(), renderFile, role, pixels, ratio, mask));
}

void setRenderingAhead(bool on)
{
    renderingAhead = on;
}

QSizeF naturalSize(const QString& role)
{
    // A button places its picture as soon as it is built: the size is read from the root element alone,
    // and the whole picture is parsed only where it is drawn (for a window about to open, on a worker).
    static QHash<QString, QSizeF> sizes;
    if (auto found = sizes.constFind(role); found != sizes.constEnd())
        return *found;
    QSizeF size = declaredSize(role);
    if (size.isEmpty()) // sizes in other units than pixels, or none: as the renderer works them out
        if (QSvgRenderer* r = renderer(role))
            size = r->defaultSize();
    sizes.insert(role, size);
    return size;
}

void use(const QString& role)
{
    used().insert(role);
}

QStringList usedRoles()
{
    QStringList roles(used().begin(), used().end());
    roles.sort();
    return roles;
}

QStringList missingRoles()
{
    QStringList missing;
    for (const QString& role : usedRoles())
        if (!exists(role))
            missing << role;
    return missing;
}

} // namespace forms::pictures
