#include "forms/desktop.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QImageReader>
#include <QThreadPool>

namespace forms {

void startPreparingDesktop()
{
    // Without a session bus no desktop shows menus itself, so the menu stays in the frame as it would
    // anyway; saying so keeps the menu bar from waiting for the bus.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QThreadPool::globalInstance()->start([] { QImageReader::supportedImageFormats(); });
    QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
}

} // namespace forms
