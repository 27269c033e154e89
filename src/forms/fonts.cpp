#include "forms/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QThread>

namespace forms {

namespace {

QStringList loaded;
bool setUp = false;

// Registers a font of the program's resources. A font stored uncompressed is handed over where it lies in
// the program, so that neither the font database nor the font engine copies it.
int addFont(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QFontDatabase::addApplicationFont(path);
    return QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
}

void addBundledFonts()
{
    const QDir fonts(QStringLiteral(":/fonts"));
    // Filtered here rather than with a name filter, which would compile a regular expression.
    for (const QString& file : fonts.entryList(QDir::Files)) {
        if (!file.endsWith(QLatin1String(".ttf")))
            continue;
        const int id = addFont(fonts.filePath(file));
        if (id < 0)
            qWarning("the font %s could not be loaded", qPrintable(file));
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!loaded.contains(family))
                loaded << family;
    }
}

// Families are looked up only when a text is measured or drawn, so these hold once the fonts are added.
void nameTheFonts()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont standard(QStringLiteral("MS Sans Serif"));
    standard.setPointSizeF(8.25);
    QApplication::setFont(standard);
}

} // namespace

void setUpFonts()
{
    if (setUp)
        return;
    setUp = true;
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    addBundledFonts();
    nameTheFonts();
}

QStringList bundledFontFamilies()
{
    return loaded;
}

} // namespace forms
