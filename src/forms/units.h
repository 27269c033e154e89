#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <cstdint>

namespace forms {

// Windows are designed in twips; on screen one logical pixel is 15 twips.
constexpr int TwipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int toTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

// A place and size in twips: Left, Top, Width, Height.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect pixels() const { return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)}; }
    bool operator==(const Twips&) const = default;
};

// A colour as the designs write it: &H00BBGGRR, or a system colour (&H800000nn).
QColor bgr(std::uint32_t value);

} // namespace forms
