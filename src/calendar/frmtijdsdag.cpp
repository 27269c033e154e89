#include "calendar/frmtijdsdag.h"

#include "common/kleuren.h"
#include "common/logo.h"
#include "common/random.h"
#include "forms/registry.h"

#include <QStringList>

namespace calendar {

namespace {

// The day names numbered as the questions number them: 1 is Sunday.
const QStringList dagen{"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"};

// How far each kind of question moves from today: tomorrow, yesterday, the day after tomorrow, the day
// before yesterday.
constexpr int verschuiving[] = {1, -1, 2, -2};
const QStringList momenten{"morgen is het ", "gisteren was het", "overmorgen is het", "eergisteren was het"};

constexpr int reekslengte = 7;

// Where the animals sit along the window's edges, by index.
constexpr QPoint beestplaats[] = {{11040, 360},  {9960, 5040},  {0, 7200},     {11400, 3720}, {11400, 5520},
                                  {11400, 7200}, {11400, 4440}, {11400, 6360}, {0, 5760},     {6480, 0},
                                  {0, 1200},     {9960, 6120},  {1200, 7320},  {8160, 7200},  {0, 2760},
                                  {5040, 240},   {9960, 3720},  {8160, 0},     {1800, 0},     {0, 4320}};
constexpr int dagtop[] = {1560, 2295, 3045, 3780, 4515, 5265, 6000};

} // namespace

frmtijdsdag::frmtijdsdag()
    : Form("frmtijdsdag", "Dagen van de week, maak 7 oefeningen dan kan je pas stoppen .", 11880, 7935, 0xFBCDB5)
{
    Image6.tip(common::logoTip);
    cmdstart.onClick([this] { cmdstart_Click(); });
    lbldag.onClick([this](int index) { lbldag_Click(index); });
    cmdcontrole.onClick([this] { cmdcontrole_Click(); });
    cmdnieuw.onClick([this] { cmdnieuw_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
    // The child starts with a question; stop comes last.
    setTabOrder({&cmdstart, &cmdcontrole, &cmdnieuw, &cmdstop});
}

forms::ControlArray<forms::Image> frmtijdsdag::maakBeesten()
{
    forms::ControlArray<forms::Image> beesten = array<forms::Image>("imgbeest", 0, 19, [](int i) {
        return forms::Twips{beestplaats[i].x(), beestplaats[i].y(), 480, 480};
    });
    for (auto& [i, beest] : beesten)
        beest->picture(QStringLiteral("beest%1").arg(i));
    return beesten;
}

forms::ControlArray<forms::Label> frmtijdsdag::maakDagen()
{
    forms::ControlArray<forms::Label> namen = array<forms::Label>("lbldag", 0, 6, [](int i) {
        return forms::Twips{6120, dagtop[i], 3375, 615};
    });
    for (auto& [i, naam] : namen)
        naam->caption(dagen[i]).back(0x7DE9EE).fore(0xD9006C).font("Arial", 24).centre();
    return namen;
}

void frmtijdsdag::Form_Load()
{
    centreer();
    nieuweReeks();
}

// Every opening starts a fresh series; the question and the buttons stay as the child left them.
void frmtijdsdag::Form_Activate()
{
    nieuweReeks();
}

void frmtijdsdag::nieuweReeks()
{
    verbergBeesten();
    teller = 0;
    totaal = 0;
    lbltotaal.setCaption("0");
    lblteller.setCaption("0");
}

void frmtijdsdag::verbergBeesten()
{
    for (auto& [i, beest] : imgbeest)
        beest->hide();
}

void frmtijdsdag::cmdstart_Click()
{
    lbltotaal.setCaption(QString::number(totaal));
    cmdstop.hide();
    lblmult1.setCaption(QString());
    lblmorgen.setCaption(QString());
    lbluitkomst.setCaption(QString());
    lbluitkomst.setBackColor(common::kleur::wit);
    common::Randomize();
    dag = std::int16_t(common::Int(common::Rnd() * 7 + 1));
    toondag();
    moment = std::int16_t(common::Int(common::Rnd() * 4 + 1));
    toonmoment();
    cmdstart.hide();
    cmdstop.hide();
}

void frmtijdsdag::toondag()
{
    lblmult1.setCaption(dagen[dag - 1]);
}

void frmtijdsdag::toonmoment()
{
    lblmorgen.setCaption(momenten[moment - 1]);
}

void frmtijdsdag::lbldag_Click(int index)
{
    lbluitkomst.setCaption(lbldag(index).caption());
    cmdcontrole.show();
    cmdcontrole.setFocus();
    antwoord = std::int16_t(dagen.indexOf(lbluitkomst.caption()) + 1);
}

// The start button comes back under the new-series button at the end of a series and keeps the focus
// there: the keyboard can still start further questions, which count on past the end.
void frmtijdsdag::cmdcontrole_Click()
{
    controleer();
    if (totaal == reekslengte) {
        for (int i = 0; i <= 2 * teller - 2; ++i)
            imgbeest(i).show();
        cmdnieuw.show();
        cmdnieuw.setFocus();
        lblmult1.setCaption(QString());
        lbluitkomst.setCaption(QString());
        lbluitkomst.setBackColor(common::kleur::wit);
        lblmorgen.setCaption(" nog eens? ");
    }
    cmdcontrole.hide();
    cmdstart.show();
    cmdstart.setFocus();
}

// Before the first question there is nothing to judge.
void frmtijdsdag::controleer()
{
    if (dag < 1 || dag > 7 || moment < 1 || moment > 4)
        return;
    const int juist = ((dag - 1 + verschuiving[moment - 1]) % 7 + 7) % 7 + 1;
    if (antwoord == juist) {
        lbluitkomst.setBackColor(common::kleur::juist);
        ++teller;
        lblteller.setCaption(QString::number(teller));
    } else {
        lbluitkomst.setBackColor(common::kleur::fout);
    }
    telop();
}

void frmtijdsdag::telop()
{
    ++totaal;
    lbltotaal.setCaption(QString::number(totaal));
}

void frmtijdsdag::cmdnieuw_Click()
{
    teller = 0;
    lblteller.setCaption("0");
    totaal = 0;
    lbltotaal.setCaption("0");
    cmdnieuw.hide();
    cmdstart.show();
    cmdstop.show();
    verbergBeesten();
}

void frmtijdsdag::cmdstop_Click()
{
    forms::show("frmkiesbasis");
    Hide();
}

} // namespace calendar
