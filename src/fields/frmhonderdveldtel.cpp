/*
 * Runs a counting exercise on the hundred field. Start numbers the cells and marks a random start
 * cell. Moving the pointer over a cell writes the addition or subtraction that leads from the
 * start number to that cell's number. A click colours the cell, writes that sum with its inverse,
 * and disables the frame until the next start. The explanation label is rewritten on every load
 * and activation.
 */
#include "fields/frmhonderdveldtel.h"

#include "common/random.h"
#include "forms/registry.h"

namespace fields {

namespace {

// "45 + 7 = 52", and counting back "45 -7 = 38": the minus sign of the difference follows the blank.
QString telsom(int van, int verschil, int naar, bool terug)
{
    return QString::number(van) + (terug ? QStringLiteral(" ") : QStringLiteral(" + ")) + QString::number(verschil) +
           QStringLiteral(" = ") + QString::number(naar);
}

} // namespace

frmhonderdveldtel::frmhonderdveldtel()
    : Form("frmhonderdveldtel", "Tellen op een honderdveld", 11880, 7935, 0x8000000F),
      veld(*this, {5760, 1320, false, true}, nullptr),
      paneel(*this, {.start = {{720, 2880, 2775, 975}, 36},
                     .juist = common::Oefenpaneel::Tekst{{720, 4680, 2775, 1575}, 21.75},
                     .prent = common::Oefenpaneel::Prent{"sierprenttel", {4200, 6240, 750, 750}},
                     .paneelLeft = 720,
                     .stopLeft = 960,
                     .startLeft = 3960})
{
    cmdstart.onClick([this] { cmdstart_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
    // The pointer's coordinates are ignored; only the cell index counts.
    veld.lbl100veld.onMouseMove([this](int index, int, int, double, double) { lbl100veld_MouseMove(index); });
    veld.lbl100veld.onClick([this](int index) { lbl100veld_Click(index); });
}

void frmhonderdveldtel::Form_Load()
{
    centreer();
    toonUitleg();
}

void frmhonderdveldtel::Form_Activate()
{
    centreer();
    toonUitleg();
}

void frmhonderdveldtel::toonUitleg()
{
    const QString& r = forms::CRLF;
    lblmemo2.setCaption(r + r + QStringLiteral("klik op start ") + r + r +
                        QStringLiteral(" glijd met de cursor over het honderdveld") + r + r +
                        QStringLiteral(" klik en lees de oefening") + r + r + QStringLiteral(" klik op start") + r +
                        QStringLiteral(" voor telkens een nieuwe oefening") + r + r + r + r + QStringLiteral("start"));
}

void frmhonderdveldtel::cmdstart_Click()
{
    // Re-enables the frame that the last click disabled.
    veld.frame100.setEnabled(true);
    lbljuist.setCaption(QString());
    veld.leeg();
    veld.ShpHkies(1).setBackColor(common::veldkleur::merk);
    veld.nummer(0, 100, 13);
    common::Randomize();
    // Units and tens each lie in 1 … 9, so the start is 11 … 99 and never a round ten: t = 4 with
    // e = 5 gives 45.
    const int e = common::Int(common::Rnd() * 9 + 1);
    const int t = common::Int(common::Rnd() * 9 + 1);
    startgetal = std::int16_t(10 * t + e);
    lblstart.setCaption(QString::number(startgetal));
    // startgetal serves as a cell index here and in both pointer handlers.
    veld.kleur(startgetal, common::veldkleur::gevonden);
}

// A cell or start cell without a number (after a stop with the field still open) shows nothing.
void frmhonderdveldtel::lbl100veld_MouseMove(int index)
{
    const auto n = veld.getal(index);
    const auto s = veld.getal(startgetal);
    if (!n || !s)
        return;
    // Cells below the start count back: from 45, cell 38 gives the difference −7 and the text 45
    // -7 = 38. The start cell itself reads 45 + 0 = 45.
    lbljuist.setCaption(telsom(*s, *n - *s, *n, index < startgetal));
}

void frmhonderdveldtel::lbl100veld_Click(int index)
{
    const auto n = veld.getal(index);
    const auto s = veld.getal(startgetal);
    if (!n || !s)
        return;
    veld.kleur(index, common::veldkleur::gevonden);
    const QString& r = forms::CRLF;
    // Counting back pairs 45 -7 = 38 with 38 + 7 = 45, and counting on pairs 45 + 7 = 52 with 52 -
    // 7 = 45.
    if (index < startgetal)
        lbljuist.setCaption(telsom(*s, *n - *s, *n, true) + r + r + telsom(*n, *s - *n, *s, false));
    else
        lbljuist.setCaption(telsom(*s, *n - *s, *n, false) + r + r + QString::number(*n) + QStringLiteral(" - ") +
                            QString::number(*n - *s) + QStringLiteral(" = ") + QString::number(*s));
    veld.frame100.setEnabled(false);
}

void frmhonderdveldtel::cmdstop_Click()
{
    forms::show(QStringLiteral("frmkiesbasis"));
    Hide();
    // The labels and cells are cleared after the window is hidden; the frame keeps whatever
    // enabled state it had.
    lbljuist.setCaption(QString());
    lblstart.setCaption(QString());
    veld.leeg();
}

} // namespace fields
