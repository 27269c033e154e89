#include "forms/desktop.h"

#include <QDBusConnection>
#include <QImageReader>
#include <QThreadPool>

namespace forms {

void startPreparingDesktop()
{
    QThreadPool::globalInstance()->start([] { QImageReader::supportedImageFormats(); });
    QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
}

} // namespace forms
