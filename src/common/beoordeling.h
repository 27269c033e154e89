#pragma once

#include <QString>

namespace common {

// The evaluation text of a score out of 10 (or out of 9).
QString beoordeling(int score, int outOf = 10);

} // namespace common
