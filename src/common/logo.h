#pragma once

#include <QString>

namespace common {

// The tooltip of the maker's logo, the same in every window.
inline const QString logoTip = QStringLiteral("Vonkelaar, educatieve software voor de basisschool");

} // namespace common
