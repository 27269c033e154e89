#include "forms/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <dlfcn.h>
#include <thread>

namespace forms {

namespace {

QStringList loaded;

// Joined before the fonts are set up, and at the latest when the program ends.
struct ConfigurationReader {
    std::thread thread;
    void wait()
    {
        if (thread.joinable())
            thread.join();
    }
    ~ConfigurationReader() { wait(); }
} configurationReader;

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

} // namespace

void startReadingFontConfiguration()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // Qt reads the configuration through fontconfig, which it has loaded already; fontconfig keeps what it
    // read for everyone in the process, and two readers at once would only both do the work.
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        configurationReader.thread = std::thread(init);
}

void setUpFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    configurationReader.wait();
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        const int id = addFont(fonts.filePath(file));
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
