#include "forms/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace forms {

namespace {
QStringList loaded;
}

void setUpFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        if (id < 0)
            qWarning("the font %s could not be loaded", qPrintable(file));
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!loaded.contains(family))
                loaded << family;
    }
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont standard(QStringLiteral("MS Sans Serif"));
    standard.setPointSizeF(8.25);
    QApplication::setFont(standard);
}

QStringList bundledFontFamilies()
{
    return loaded;
}

} // namespace forms
