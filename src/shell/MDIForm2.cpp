#include "shell/MDIForm2.h"

#include "forms/pictures.h"
#include "forms/registry.h"
#include "forms/units.h"

#include <QIcon>
#include <QMdiArea>
#include <QPainter>
#include <QPixmap>

namespace shell {

namespace {

QIcon pictogram()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    forms::pictures::use(QStringLiteral("pictogram"));
    forms::pictures::paint(painter, QStringLiteral("pictogram"), QRectF(0, 0, 32, 32));
    return QIcon(pixmap);
}

} // namespace

MDIForm2::MDIForm2()
    : MdiFrame(QStringLiteral("MDIForm2"), QStringLiteral(" Alle kinderen moeten alle kansen krijgen."))
{
    area()->setBackground(forms::bgr(0x008AE2EA));
    QMenu* aftrek = addMenu(QStringLiteral("OPENEN "));
    aftrek2_ =
        addMenuItem(aftrek, QStringLiteral("&Basis"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { aftrek2_Click(); });
}

void MDIForm2::Form_Load()
{
    forms::show(QStringLiteral("frmmecenaat1"));
    // The closing window never runs at start-up; should it be up, it must not stay.
    forms::hide(QStringLiteral("frminfo"));
    // Last, so that its picture is ready: it is drawn on a worker while the welcome window is built.
    setWindowIcon(pictogram());
}

void MDIForm2::aftrek2_Click()
{
    // The menu belongs to a visible frame; a hidden frame's shortcut must not pull the chooser over an exercise.
    if (!Visible())
        return;
    forms::hide(QStringLiteral("frmmecenaat1"));
    forms::show(QStringLiteral("frmkiesbasis"));
    forms::setFrameVisible(false);
}

} // namespace shell
