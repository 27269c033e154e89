/*
 * Installs Qt's own texts for Dutch in Belgium into the running application, at most once.
 */
#include "forms/platformtexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace forms {

void setUpPlatformTexts()
{
    static QTranslator* texts = nullptr;
    // Without an application nothing can own the translator, and a later call may still try.
    if (texts || !QCoreApplication::instance())
        return;
    // Set before loading, so a failed load is never tried again.
    texts = new QTranslator(QCoreApplication::instance());
    const QLocale flemish(QLocale::Dutch, QLocale::Belgium);
    if (texts->load(flemish, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(texts);
}

} // namespace forms
