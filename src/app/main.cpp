/*
 * Prepares the process before the application object exists, starts the program, runs the event
 * loop, then closes the registry's windows before returning its exit code.
 */
#include "app/windows.h"
#include "forms/desktop.h"
#include "forms/fonts.h"
#include "forms/registry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    forms::useQtEventLoop();
    forms::startReadingFontConfiguration();
    QApplication application(argc, argv);
    app::start();
    const int result = QApplication::exec();
    forms::Registry::instance().closeAll();
    return result;
}
