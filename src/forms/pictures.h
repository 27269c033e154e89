#pragma once

#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;
class QSvgRenderer;

namespace forms::pictures {

// The pictures are SVG files compiled in under :/assets/<role>.svg.
bool exists(const QString& role);
// Draws the picture of a role stretched over the rectangle; a missing picture draws nothing.
void paint(QPainter& painter, const QString& role, const QRectF& target);
// The same without the pixels of one colour (&HAARRGGBB as Qt has it), where what lies behind shows.
void paintMasked(QPainter& painter, const QString& role, const QRectF& target, QRgb mask);
// Starts rendering a role's picture at a size in pixels on a worker of the application's thread pool, for a
// paint that will soon need it: that paint then takes it, waiting for it if need be, instead of rendering it
// itself. A mask colour prepares the picture as paintMasked will ask for it.
void prepare(const QString& role, const QSize& pixels, qreal ratio = 1.0, std::optional<QRgb> mask = std::nullopt);
// Whether prepare() renders ahead at all (on by default); off, every picture is rendered where it is painted.
void setRenderingAhead(bool on);
// The picture's own size (from its width and height), or an empty size when missing.
QSizeF naturalSize(const QString& role);
// Every role a control of any window has asked for so far, and those without a file.
void use(const QString& role);
QStringList usedRoles();
QStringList missingRoles();

} // namespace forms::pictures
