// The whole program's list of windows: every window can be created and every picture it names exists.
#include "app/windows.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "forms/registry.h"

#include <QTest>

class TestApp : public QObject {
    Q_OBJECT

private slots:
    void everyWindowIsCreatedWithAllItsPictures()
    {
        app::registerWindows();
        auto& windows = forms::Registry::instance();
        for (const QString& name : windows.names())
            QCOMPARE(windows.form(name).name(), name);
        const QStringList missing = forms::pictures::missingRoles();
        QVERIFY2(missing.isEmpty(), qPrintable("pictures without a file: " + missing.join(", ")));
        windows.closeAll();
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
