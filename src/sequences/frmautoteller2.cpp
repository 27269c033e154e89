/*
 * Runs a counting exercise: plus draws a three-digit addition and minus a two-digit subtraction.
 * The child then reaches the result by stepping from the first number with +100, +10, +1, −10 and
 * −1. `stand` is the running counter and starts at `getal1`. `bijH`, `bijT` and `bijE` collect the
 * steps per place and appear both in the top totals and in the written-out row. Controle writes
 * the counter as the result. Control compares it with the hidden expected result and shows green
 * or red marks, plus a strike line when wrong. Stop returns to the chooser, and Activate brings
 * the start buttons back.
 */
#include "sequences/frmautoteller2.h"

#include "common/antwoordvak.h"
#include "common/random.h"
#include "forms/registry.h"

namespace sequences {

namespace {

constexpr std::uint32_t somkleur = 0x4FF2;   // the sum row and the place totals
constexpr std::uint32_t rijkleur = 0x8080FF; // the left part of the written-out row
constexpr std::uint32_t tellerkleur = 0x3DBB;
constexpr std::uint32_t juistkleur = 0x356A00;
constexpr std::uint32_t foutkleur = 0xE8;
constexpr std::uint32_t plusknop = 0xFF7171;
constexpr std::uint32_t minknop = 0xC000;

// The green and red sets share the same two places: index 0 at the right of the top row and index
// 1 at the left of the place totals.
forms::Twips markPlaats(int i)
{
    return {i == 0 ? 7800 : 480, 2160, 480, 480};
}

} // namespace

frmautoteller2::frmautoteller2()
    : Form("frmautoteller2", "autoteller", 11880, 7935, 0xD2D2),
      linefout(line("linefout", 6960, 480, 6720, 1080).colour(0xFFFFFF).lineWidth(5).hidden()),
      imggroen(array<forms::Image>("imggroen", 0, 1, markPlaats)),
      imgrood(array<forms::Image>("imgrood", 0, 1, markPlaats)), lblgetal1(label("lblgetal1", {1080, 360, 1815, 855})),
      lblteken(label("lblteken", {2880, 360, 1455, 855})), lblgetal2(label("lblgetal2", {4560, 360, 1815, 855})),
      lblgelijk(label("lblgelijk", {6120, 360, 1455, 855}).caption("=")),
      lbluitkomst(label("lbluitkomst", {7560, 360, 1815, 855})),
      lblhonderden(label("lblhonderden", {1680, 2040, 1695, 855})),
      lbltienen(label("lbltienen", {3720, 2040, 1695, 855})), lblenen(label("lblenen", {5760, 2040, 1695, 855})),
      lblgetal1kopie(label("lblgetal1kopie", {480, 3840, 1095, 855}).back(rijkleur)),
      lblteken4(label("lblteken4", {1560, 3840, 615, 855}).back(rijkleur)),
      lblhonderden2(label("lblhonderden2", {2160, 3840, 1095, 855}).back(rijkleur)),
      lblteken2(label("lblteken2", {3240, 3840, 615, 855}).back(rijkleur)),
      lbltienen2(label("lbltienen2", {3840, 3840, 1095, 855}).back(rijkleur)),
      lblteken3(label("lblteken3", {5040, 3840, 1095, 855}).back(tellerkleur)),
      lblenen2(label("lblenen2", {6120, 3840, 1695, 855}).back(tellerkleur)),
      lblgelijk2(label("lblgelijk2", {7800, 3840, 1455, 855}).back(tellerkleur).caption("=")),
      lblautoteller(label("lblautoteller", {9240, 3840, 1695, 855}).back(tellerkleur)),
      lblgt(label("lblgt", {1560, 4920, 2535, 855})
                .border()
                .font("Arial", 26.25, false, true)
                .centre()
                .fore(0xFFFFFF)
                .back(tellerkleur)),
      lbltest(label("lbltest", {6240, 4920, 2055, 855}).back(0xD2D2).hidden()),
      Image2(image("Image2", {11160, 7440, 480, 420}).picture("logo")), pijlen(maakPijlen()),
      Shape2(shape("Shape2", {0, 0, 11895, 1215}).opaque().back(somkleur).borderColour(somkleur)),
      Shape1(shape("Shape1", {360, 3600, 4695, 2415}, forms::ShapeKind::RoundedRectangle)
                 .opaque()
                 .back(tellerkleur)
                 .borderColour(tellerkleur)
                 .borderWidth(3)),
      Shape4(shape("Shape4", {0, 6120, 12015, 1935}).opaque().back(0x259500).borderColour(0x259500)),
      cmdplus(button("cmdplus", {240, 6360, 2775, 735}).graphical(plusknop).font("Arial", 26.25).caption("+")),
      cmdmin(button("cmdmin", {7560, 6360, 1815, 735}).graphical(minknop).font("Arial", 26.25).caption("-")),
      cmdstop(button("cmdstop", {9600, 6360, 1815, 735}).graphical(0x80).picture("stopknop").tip("stop !").hidden()),
      cmdplus100(
          button("cmdplus100", {240, 7200, 855, 615}).graphical(plusknop).font("Arial", 11.25, true).caption(" + 100")),
      cmdplus10(button("cmdplus10", {1200, 7200, 855, 615})
                    .graphical(plusknop)
                    .font("Arial", 11.25, true)
                    .caption(" + 10")
                    .hidden()),
      cmdplus1(button("cmdplus1", {2160, 7200, 855, 615})
                   .graphical(plusknop)
                   .font("Arial", 9.75, true)
                   .caption("+ 1")
                   .hidden()),
      cmdmin10(button("cmdmin10", {7560, 7200, 855, 615})
                   .graphical(minknop)
                   .font("Arial", 9.75, true)
                   .caption("- 10")
                   .hidden()),
      cmdmin1(button("cmdmin1", {8520, 7200, 855, 615})
                  .graphical(minknop)
                  .font("Arial", 9.75, true)
                  .caption("- 1")
                  .hidden()),
      cmdcontrole(button("cmdcontrole", {3600, 6600, 1215, 1215}).graphical(0x80FF).picture("icoon02").hidden()),
      cmdcontrol(button("cmdcontrol", {5280, 6600, 1215, 1215}).graphical(0x8000).picture("icoon01").hidden())
{
    // The marks are hidden before their pictures are set, so none shows before a check.
    for (auto* rij : {&imggroen, &imgrood})
        for (auto& [i, mark] : *rij)
            mark->hide();
    for (auto& [i, mark] : imggroen)
        mark->picture("groenteken");
    for (auto& [i, mark] : imgrood)
        mark->picture("roodteken");
    // The top equation labels share one large style; the place totals below use a smaller italic
    // one.
    for (forms::Label* l : {&lblgetal1, &lblteken, &lblgetal2, &lblgelijk, &lbluitkomst})
        l->back(somkleur).fore(0xFFFFFF).font("Arial", 36).centre();
    for (forms::Label* l : {&lblhonderden, &lbltienen, &lblenen})
        l->back(somkleur).fore(0xFFFFFF).font("Arial", 26.25, false, true).centre();
    // The row labels get only text styling here, because their backgrounds were set in the
    // initialisers.
    for (forms::Label* l :
         {&lblgetal1kopie, &lblteken4, &lblhonderden2, &lblteken2, &lbltienen2, &lblteken3, &lblenen2})
        l->fore(0xFFFFFF).font("Arial", 26.25).centre();
    for (forms::Label* l : {&lblgelijk2, &lblautoteller})
        l->fore(0xFFFFFF).font("Arial", 36).centre();

    cmdplus.onClick([this] { cmdplus_Click(); });
    cmdmin.onClick([this] { cmdmin_Click(); });
    cmdplus100.onClick([this] { cmdplus100_Click(); });
    cmdplus10.onClick([this] { cmdplus10_Click(); });
    cmdplus1.onClick([this] { cmdplus1_Click(); });
    cmdmin10.onClick([this] { cmdmin10_Click(); });
    cmdmin1.onClick([this] { cmdmin1_Click(); });
    cmdcontrole.onClick([this] { cmdcontrole_Click(); });
    cmdcontrol.onClick([this] { cmdcontrol_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
}

// The arrows from the second number to the place totals, and from there down to the written-out row.
std::array<forms::Line*, 18> frmautoteller2::maakPijlen()
{
    struct Pijl {
        const char* naam;
        int x1, y1, x2, y2;
    };
    // Each group of three lines is one arrow: a shaft and two head strokes meeting at the tip. The
    // first three arrows run from the second number to the hundreds, tens and ones totals; the
    // last three run down to the written-out row.
    const Pijl pijl[] = {
        {"Line13", 5040, 1200, 3000, 1920}, {"Line14", 3120, 1440, 3000, 1920}, {"Line15", 3000, 1920, 3480, 2040},
        {"Line1", 5280, 1200, 4560, 2040},  {"Line2", 4560, 1680, 4560, 2040},  {"Line3", 4560, 2040, 4920, 1920},
        {"Line4", 5640, 1200, 6360, 2040},  {"Line5", 6360, 1680, 6360, 2040},  {"Line6", 6000, 1920, 6360, 2040},
        {"Line16", 2640, 2880, 2640, 3600}, {"Line17", 2880, 3360, 2640, 3600}, {"Line18", 2400, 3360, 2640, 3600},
        {"Line7", 4560, 2880, 4560, 3600},  {"Line8", 4320, 3360, 4560, 3600},  {"Line9", 4800, 3360, 4560, 3600},
        {"Line12", 6720, 2880, 6720, 3840}, {"Line10", 6960, 3600, 6720, 3840}, {"Line11", 6480, 3600, 6720, 3840},
    };
    std::array<forms::Line*, 18> gemaakt{};
    // The 18-element array holds one line per entry of `pijl`, in the same order.
    for (std::size_t i = 0; i < gemaakt.size(); ++i) {
        const Pijl& p = pijl[i];
        gemaakt[i] = &line(p.naam, p.x1, p.y1, p.x2, p.y2).lineWidth(5);
    }
    return gemaakt;
}

void frmautoteller2::Form_Load()
{
    centreer();
}

void frmautoteller2::Form_Activate()
{
    // `cmdstop_Click` hid every button, so Activate offers stop, plus and minus again when the
    // window returns.
    centreer();
    cmdstop.show();
    cmdplus.show();
    cmdmin.show();
}

void frmautoteller2::verbergknoppen()
{
    // `cmdplus100` is not in this list, so it stays visible throughout.
    for (forms::CommandButton* b :
         {&cmdplus, &cmdplus10, &cmdplus1, &cmdcontrole, &cmdcontrol, &cmdmin, &cmdmin10, &cmdmin1, &cmdstop})
        b->hide();
}

void frmautoteller2::wisoefening()
{
    for (forms::Label* l : {&lblgetal1kopie, &lblteken4, &lblhonderden2, &lblteken2, &lbltienen2, &lblteken3, &lblenen2,
                            &lblautoteller, &lblhonderden, &lbltienen, &lblenen, &lblgt})
        l->setCaption(QString());
    // The place totals restart at zero; `stand` is set again by `begin`.
    bijH = bijT = bijE = 0;
    for (auto* rij : {&imggroen, &imgrood})
        for (auto& [i, mark] : *rij)
            mark->hide();
    linefout.hide();
}

void frmautoteller2::toonStapknoppen()
{
    cmdplus10.show();
    cmdplus1.show();
    cmdmin10.show();
    cmdmin1.show();
}

// One colour for the top band and all five equation labels. The check uses it to show right or
// wrong, and a new exercise restores `somkleur`.
void frmautoteller2::kleurSom(std::uint32_t kleur)
{
    Shape2.setBackColor(kleur);
    for (forms::Label* l : {&lbluitkomst, &lblgetal1, &lblteken, &lblgetal2, &lblgelijk})
        l->setBackColor(kleur);
}

void frmautoteller2::begin(const QString& teken, const QString& tekenHonderden)
{
    lblteken.setCaption(teken);
    lblteken2.setCaption(teken);
    lblteken3.setCaption(teken);
    // The hundreds sign is empty for subtraction, since its numbers have no hundreds.
    lblteken4.setCaption(tekenHonderden);
    lblgetal1.setCaption(QString::number(getal1));
    lblgetal1kopie.setCaption(QString::number(getal1));
    lblautoteller.setCaption(QString::number(getal1));
    // The counter starts at the first number, and every step adds to it.
    stand = getal1;
    lblgetal2.setCaption(QString::number(getal2));
    // `lbltest` is hidden; its caption is the expected result that the check reads back.
    lbltest.setCaption(QString::number(uitkomst));
}

void frmautoteller2::cmdplus_Click()
{
    wisoefening();
    verbergknoppen();
    toonStapknoppen();
    kleurSom(somkleur);
    lbluitkomst.setCaption(QString());
    common::Randomize();
    // Hundreds, tens and ones are drawn apart: h1 is 100 … 500, t1 10 … 50 and e1 1 … 9. So
    // `getal1` lies in 111 … 559 and `getal2` in 111 … 539. The largest sum is 1098.
    const int h1 = 100 * (common::Int(common::Rnd() * 5) + 1);
    const int t1 = 10 * (common::Int(common::Rnd() * 5) + 1);
    const int e1 = common::Int(common::Rnd() * 9) + 1;
    getal1 = std::int16_t(h1 + t1 + e1);
    const int h2 = 100 * (common::Int(common::Rnd() * 5) + 1);
    const int t2 = 10 * (common::Int(common::Rnd() * 3) + 1);
    const int e2 = common::Int(common::Rnd() * 9) + 1;
    getal2 = std::int16_t(h2 + t2 + e2);
    uitkomst = std::int16_t(getal1 + getal2);
    begin(QStringLiteral("+"), QStringLiteral("+"));
}

void frmautoteller2::cmdmin_Click()
{
    wisoefening();
    verbergknoppen();
    toonStapknoppen();
    kleurSom(somkleur);
    lbluitkomst.setCaption(QString());
    common::Randomize();
    // t1 is 10 … 90, but every value below 50 becomes 80. So `getal1` ranges over 51 … 99 with
    // 80-something most likely.
    int t1 = 10 * (common::Int(common::Rnd() * 9) + 1);
    if (t1 < 50)
        t1 = 80;
    const int e1 = common::Int(common::Rnd() * 9) + 1;
    getal1 = std::int16_t(t1 + e1);
    // `getal2` lies in 11 … 49, so the result is at least 51 − 49 = 2. For example, 53 − 49 gives
    // 4.
    const int t2 = 10 * (common::Int(common::Rnd() * 4) + 1);
    const int e2 = common::Int(common::Rnd() * 9) + 1;
    getal2 = std::int16_t(t2 + e2);
    uitkomst = std::int16_t(getal1 - getal2);
    begin(QStringLiteral("-"), QString());
}

// A negative total shows its own minus sign, so its sign label stays empty. A total that is not negative
// gets "+": a "-" or nothing before it, left from steps the other way, would make the row read false.
void frmautoteller2::stap(std::int32_t& totaal, std::int32_t bedrag, forms::Label& plaats, forms::Label& plaats2,
                          forms::Label& teken)
{
    // Example: with `getal1` = 234, two +100 steps make `bijH` = 200 and `stand` = 434.
    totaal += bedrag;
    stand += bedrag;
    plaats.setCaption(QString::number(totaal));
    plaats2.setCaption(QString::number(totaal));
    teken.setCaption(totaal < 0 ? QString() : QStringLiteral("+"));
    lblautoteller.setCaption(QString::number(stand));
}

void frmautoteller2::cmdplus100_Click()
{
    stap(bijH, 100, lblhonderden, lblhonderden2, lblteken4);
    // Each step shows the four smaller step buttons again.
    toonStapknoppen();
}

void frmautoteller2::cmdplus10_Click()
{
    stap(bijT, 10, lbltienen, lbltienen2, lblteken2);
    toonStapknoppen();
}

void frmautoteller2::cmdplus1_Click()
{
    stap(bijE, 1, lblenen, lblenen2, lblteken3);
    // Controle appears only after a ones step.
    cmdcontrole.show();
    toonStapknoppen();
}

void frmautoteller2::cmdmin10_Click()
{
    stap(bijT, -10, lbltienen, lbltienen2, lblteken2);
    // Hiding all buttons first removes controle, plus, minus and stop. After a −10 step only the
    // four step buttons and +100 remain until a ones step brings controle back.
    verbergknoppen();
    toonStapknoppen();
}

void frmautoteller2::cmdmin1_Click()
{
    stap(bijE, -1, lblenen, lblenen2, lblteken3);
    cmdcontrole.show();
    toonStapknoppen();
}

void frmautoteller2::cmdcontrole_Click()
{
    // The result slot shows the child's counter, and only the control button is left to press.
    lbluitkomst.setCaption(QString::number(stand));
    verbergknoppen();
    cmdcontrol.show();
}

// The expected result is read back from its hidden label; before the first exercise that label is
// empty, so the counter is judged wrong.
void frmautoteller2::cmdcontrol_Click()
{
    verbergknoppen();
    cmdplus.show();
    cmdmin.show();
    cmdstop.show();
    const bool juist = common::isJuist(lbltest.caption(), stand);
    kleurSom(juist ? juistkleur : foutkleur);
    // Both marks of the chosen colour appear, one beside the result and one beside the place
    // totals.
    for (auto& [i, mark] : juist ? imggroen : imgrood)
        mark->show();
    // The strike line crosses the equals sign only when the counter is wrong, and it is hidden
    // again after a right check.
    linefout.setVisible(!juist);
}

void frmautoteller2::cmdstop_Click()
{
    // The chooser is shown before this window hides. Buttons and exercise are then cleared, so
    // Activate finds an empty board.
    forms::show(QStringLiteral("frmkiesbasis"));
    Hide();
    verbergknoppen();
    wisoefening();
}

} // namespace sequences
