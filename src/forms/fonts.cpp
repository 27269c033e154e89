#include "forms/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <dlfcn.h>
#include <future>

namespace forms {

namespace {

QStringList loaded;
// The two steps that may run on worker threads; whoever needs a step done waits for it.
std::shared_future<void> configurationRead;
std::shared_future<void> fontsAdded;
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
    if (configurationRead.valid())
        configurationRead.wait();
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
    QFontDatabase::families(); // the desktop's fonts are listed once, on the first look-up after the adding
}

// Families are looked up only when a text is measured or drawn, so these hold before the fonts are added.
void nameTheFonts()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont standard(QStringLiteral("MS Sans Serif"));
    standard.setPointSizeF(8.25);
    QApplication::setFont(standard);
}

} // namespace

void startReadingFontConfiguration()
{
    if (configurationRead.valid())
        return;
    // Qt reads the configuration through fontconfig, which it has loaded already; fontconfig keeps what it
    // read for everyone in the process, and two readers at once would only both do the work.
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        configurationRead = std::async(std::launch::async, [init] { init(); }).share();
}

void startSettingUpFonts()
{
    if (setUp || fontsAdded.valid())
        return;
    nameTheFonts();
    fontsAdded = std::async(std::launch::async, addBundledFonts).share();
}

void setUpFonts()
{
    if (setUp)
        return;
    setUp = true;
    if (fontsAdded.valid()) {
        fontsAdded.wait();
        return;
    }
    addBundledFonts();
    nameTheFonts();
}

void waitForBundledFonts()
{
    if (fontsAdded.valid())
        fontsAdded.wait();
}

QStringList bundledFontFamilies()
{
    return loaded;
}

} // namespace forms
