#include "app/windows.h"
#include "forms/fonts.h"
#include "forms/mdiframe.h"
#include "forms/platformtexts.h"
#include "forms/registry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rekenen"));
    QApplication::setQuitOnLastWindowClosed(false);
    forms::setUpFonts();
    forms::setUpPlatformTexts();

    app::registerWindows();
    forms::Registry& windows = forms::Registry::instance();
    windows.frame().Show();
    const int result = QApplication::exec();
    windows.closeAll();
    return result;
}
