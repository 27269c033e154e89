#pragma once

#include <QRectF>
#include <QRgb>
#include <QString>
#include <QStringList>

class QPainter;
class QSvgRenderer;

namespace forms::pictures {

// The pictures are SVG files compiled in under :/assets/<role>.svg.
bool exists(const QString& role);
// Draws the picture of a role stretched over the rectangle; a missing picture draws nothing.
void paint(QPainter& painter, const QString& role, const QRectF& target);
// The same without the pixels of one colour (&HAARRGGBB as Qt has it), where what lies behind shows.
void paintMasked(QPainter& painter, const QString& role, const QRectF& target, QRgb mask);
// The picture's own size (from its width and height), or an empty size when missing.
QSizeF naturalSize(const QString& role);
// Every role a control of any window has asked for so far, and those without a file.
void use(const QString& role);
QStringList usedRoles();
QStringList missingRoles();

} // namespace forms::pictures
