#pragma once
// What the hundred-field and thousand-field tests share: a stand-in chooser and reading the board as
// a child sees it.
#include "child.h"
#include "forms/registry.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <memory>
#include <utility>

namespace veldtest {

using child::open;

inline forms::Label& cel(forms::Form& w, int n)
{
    return child::find<forms::Label>(w, QStringLiteral("lbl100veld(%1)").arg(n));
}
inline forms::Label& lbl(forms::Form& w, const QString& name)
{
    return child::find<forms::Label>(w, name);
}
inline forms::CommandButton& knop(forms::Form& w, const QString& name)
{
    return child::find<forms::CommandButton>(w, name);
}

inline QList<int> zichtbareBeloningen(forms::Form& w)
{
    QList<int> shown;
    for (int i = 0; i <= 9; ++i)
        if (child::find(w, QStringLiteral("imgok(%1)").arg(i)).visible())
            shown << i;
    return shown;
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
