/*
 * Maps how far a score falls short of its maximum to a Dutch verdict.
 */
#include "common/beoordeling.h"

namespace common {

QString beoordeling(int score, int outOf)
{
    // 7 out of 10 gives 3, "dat is goed"; a shortfall above 5 or below 0 gets the default text.
    const int below = outOf - score;
    switch (below) {
    case 0:
        return QStringLiteral("dat is super");
    case 1:
        return QStringLiteral("dat is uitstekend");
    case 2:
        return QStringLiteral("dat is prima");
    case 3:
        return QStringLiteral("dat is goed");
    case 4:
        return QStringLiteral("dat gaat al aardig");
    case 5:
        return QStringLiteral("je moet nog wat oefenen ");
    default:
        return QStringLiteral("vraag best even hulp ");
    }
}

} // namespace common
