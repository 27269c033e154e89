/*
 * Runs the closing window as a countdown. Load sets the texts, gives the bar its range, lays it
 * over a status panel and starts the timer. Each tick scrolls one status panel by a character and
 * advances the bar. Once the count passes the last tick, the timer stops, the window hides and the
 * program ends.
 */
#include "shell/frminfo.h"

#include "common/logo.h"
#include "forms/registry.h"

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

// Serves as the bar's maximum and as the last allowed tick, so the bar is full on the tick just
// before the program ends.
constexpr int laatsteTik = 150;

} // namespace

frminfo::frminfo()
    : Form("frminfo", QString(), 10185, 5925, 0x6F6F6F, forms::Border::FixedDialog, forms::Placement::FrameChild)
{
    Image4.tip(common::logoTip);
    Image3.tip(common::logoTip);
    using Kind = forms::StatusBar::PanelKind;
    StatusBar1.addPanel(Kind::Text, 2000)
        .addPanel(Kind::Text, 3500)
        .addPanel(Kind::Date, 1200)
        .addPanel(Kind::Time, 1000)
        .addPanel(Kind::Text, 3000, "Gratis software");
    Timer1.onTimer([this] { Timer1_Timer(); });
}

void frminfo::Form_Load()
{
    lblgeld.setCaption("Gratis software, vrij te verspreiden" + forms::CRLF + "op school en thuis.");
    ProgressBar1.setRange(0, laatsteTik);
    balkinstatus(true);
    Timer1.setEnabled(true);
    StatusBar1.setPanelText(1, "Vonkelaar,educatieve software voor de basisschool");
    // An empty tag makes the first tick build the padded scrolling text from the caption just set.
    StatusBar1.panel(1).tag.clear();
    centreer();
}

void frminfo::Form_Activate()
{
    ProgressBar1.setRange(0, laatsteTik);
    balkinstatus(true);
    // Already running after Load: enabling again does not restart the clock, so the end is not delayed.
    Timer1.setEnabled(true);
}

void frminfo::balkinstatus(bool inleggen)
{
    if (!inleggen) {
        ProgressBar1.hide();
        return;
    }
    ProgressBar1.move(StatusBar1.panelPlace(2));
    ProgressBar1.zOrder();
    ProgressBar1.show();
    ProgressBar1.setValue(0);
}

void frminfo::Timer1_Timer()
{
    forms::StatusBar::Panel& paneel = StatusBar1.panel(1);
    if (paneel.tag.isEmpty()) {
        // As many blanks as fit in the panel, so the text comes in from the right edge.
        const int spatie = std::max(1, TextWidth(" "));
        // For example, a panel width of 2000 and a space width of 40 give 50 leading blanks.
        const int aantal = int(std::lrint(double(paneel.width) / spatie));
        paneel.tag = QString(aantal, QLatin1Char(' ')) + paneel.text;
        StatusBar1.setPanelText(1, paneel.tag);
    }
    const QString tekst = StatusBar1.panelText(1);
    // Drops the first character on each tick. Once the text is used up it restarts from the padded
    // tag, so the scroll loops until the end.
    StatusBar1.setPanelText(1, tekst.isEmpty() ? paneel.tag : tekst.mid(1));

    ++teller;
    if (teller > laatsteTik) {
        Timer1.setEnabled(false);
        balkinstatus(false);
        teller = 0;
        // The window is hidden before the program is ended, and the count is reset so a later
        // start would begin from zero.
        Hide();
        forms::endProgram();
        return;
    }
    ProgressBar1.setValue(teller);
}

} // namespace shell
