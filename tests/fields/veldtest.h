#pragma once
// What the hundred-field and thousand-field tests share: a stand-in chooser and reading the board as
// a child sees it.
#include "child.h"
#include "forms/registry.h"
#include "lees.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <memory>
#include <utility>

namespace veldtest {

using child::open;
using namespace lees;

inline forms::Label& cel(forms::Form& w, int n)
{
    return lbl(w, element(QStringLiteral("lbl100veld"), n));
}

inline QList<int> zichtbareBeloningen(forms::Form& w)
{
    return zichtbaar(w, QStringLiteral("imgok"), 0, 9);
}

// The two numbers of an exercise label such as "735 - 412 = ? ".
inline std::pair<int, int> somVan(const QString& caption)
{
    static const QRegularExpression som(QStringLiteral("^(\\d+) [-+] (\\d+) = \\? $"));
    const auto m = som.match(caption);
    if (!m.hasMatch())
        qFatal("not a sum: %s", qPrintable(caption));
    return {m.captured(1).toInt(), m.captured(2).toInt()};
}

} // namespace veldtest
