#pragma once
// What the hundred-field and thousand-field tests share: a stand-in chooser and reading the board as
// a child sees it.
#include "child.h"
#include "forms/registry.h"
#include "lees.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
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

// Step i of the sum ("Hweg", "Tweg", "Eweg" in turn): its button shows the amount, the click takes the
// button away and writes the step beside it.
inline void zetStap(forms::Form& w, int i, const QString& knopTekst, const QString& stapTekst)
{
    static const QStringList namen{"Hweg", "Tweg", "Eweg"};
    forms::CommandButton& stap = knop(w, "cmd" + namen.at(i));
    QVERIFY(stap.visible());
    QCOMPARE(stap.caption(), knopTekst);
    child::click(stap);
    QVERIFY(!stap.visible());
    QCOMPARE(lbl(w, "lbl" + namen.at(i)).caption(), stapTekst);
}

} // namespace veldtest
