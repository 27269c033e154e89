#include "forms/units.h"

namespace forms {

namespace {

// The system colours the windows name, fixed so that the program looks the same on every desktop.
QColor systemColour(std::uint32_t index)
{
    switch (index) {
    case 0x05:
        return QColor(0xFF, 0xFF, 0xFF); // window background
    case 0x08:
        return QColor(0x00, 0x00, 0x00); // window text
    case 0x09:
        return QColor(0xFF, 0xFF, 0xFF); // caption text
    case 0x0D:
        return QColor(0x00, 0x78, 0xD7); // highlight
    case 0x0E:
        return QColor(0xFF, 0xFF, 0xFF); // highlight text
    case 0x0F:
        return QColor(0xF0, 0xF0, 0xF0); // button face
    case 0x10:
        return QColor(0xA0, 0xA0, 0xA0); // button shadow
    case 0x12:
        return QColor(0x00, 0x00, 0x00); // button text
    case 0x14:
        return QColor(0xFF, 0xFF, 0xFF); // button highlight
    default:
        return QColor(0xF0, 0xF0, 0xF0);
    }
}

} // namespace

QColor bgr(std::uint32_t value)
{
    if (value & 0x80000000u)
        return systemColour(value & 0xFFu);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace forms
