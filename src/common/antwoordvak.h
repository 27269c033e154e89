#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace common {

// What a typed answer says: whether it is a number, and its value.
struct Antwoord {
    bool numeriek = false;
    double waarde = 0;
};

// Numeric: optional blanks, an optional sign, digits (leading zeros allowed), optionally a comma or
// point with digits, optional blanks. Everything else (letters, "3 4 5", an empty text) is not.
Antwoord leesAntwoord(const QString& text);
// The text as the windows judge it: itself when numeric, "0" otherwise.
QString numeriekOfNul(const QString& text);
// Whether the typed text has the value of the right result; never fails, whatever the text.
bool isJuist(const QString& text, double uitkomst);
// The typed number as a 16-bit whole number, if it is one.
std::optional<std::int16_t> alsGeheel(const QString& text);

} // namespace common
