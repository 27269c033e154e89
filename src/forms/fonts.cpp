#include "forms/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QResource>
#include <dlfcn.h>
#include <future>
#include <memory>

namespace forms {

namespace {

QStringList loaded;
// The two steps that may run on worker threads; whoever needs a step done waits for it.
std::shared_future<void> configurationRead;
std::shared_future<void> fontsAdded;
// The worker that adds them and then looks up the fallback fonts of the program's families.
std::future<void> fontsWorker;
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

// The fonts that stand in for characters a family lacks are worked out once per family for the whole
// process (with fontconfig, which sorts every font of the desktop for it), on the first text measured in
// that family. Measuring a text in each of the program's two families does it here, on the worker, ahead of
// the first window; the font engines themselves are made per thread and are not shared.
void lookUpFallbacks()
{
    for (const char* family : {"MS Sans Serif", "Arial"})
        QFontMetrics(QFont(QString::fromLatin1(family))).height();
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
    auto added = std::make_shared<std::promise<void>>();
    fontsAdded = added->get_future().share();
    fontsWorker = std::async(std::launch::async, [added] {
        addBundledFonts();
        added->set_value();
        lookUpFallbacks();
    });
    // The worker is done before the font database goes with the application.
    qAddPostRoutine([] {
        if (fontsWorker.valid())
            fontsWorker.wait();
    });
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
