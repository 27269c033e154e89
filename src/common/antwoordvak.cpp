/*
 * Reads a typed answer as a number through one pattern, and the other three helpers judge text
 * only through that reading.
 */
#include "common/antwoordvak.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace common {

Antwoord leesAntwoord(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?)(\\d+)(?:[.,](\\d+))?\\s*$"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return {};
    QString plain = m.captured(2);
    if (m.capturedLength(3) > 0)
        plain += QLatin1Char('.') + m.captured(3);
    bool ok = false;
    double value = plain.toDouble(&ok);
    // Digits too many to convert still count as numeric, with the largest double as their value.
    if (!ok || !std::isfinite(value))
        value = std::numeric_limits<double>::max();
    return {true, m.captured(1) == QLatin1String("-") ? -value : value};
}

QString numeriekOfNul(const QString& text)
{
    return leesAntwoord(text).numeriek ? text : QStringLiteral("0");
}

bool isJuist(const QString& text, double uitkomst)
{
    const Antwoord a = leesAntwoord(text);
    return a.numeriek && a.waarde == uitkomst;
}

std::optional<std::int16_t> alsGeheel(const QString& text)
{
    const Antwoord a = leesAntwoord(text);
    if (!a.numeriek || a.waarde != std::floor(a.waarde) || a.waarde < -32768 || a.waarde > 32767)
        return std::nullopt;
    return std::int16_t(a.waarde);
}

} // namespace common
