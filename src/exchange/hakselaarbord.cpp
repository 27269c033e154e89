/*
 * Builds the chopper windows' controls through makers that give each its shared look and keep
 * pointers or arrays of the ones the shared steps work on, and runs the exercise of the windows
 * that exchange a hundred. The start draws the sum and lays the hundreds on the block area.
 * Dragging the draggable hundred over the chopper turns it into ten tens, and the step button
 * takes the second number's tens away. The check judges the box by value and shows the verdict;
 * stop resets and returns to frmkiesbasis. The handlers reach controls only through what the
 * makers stored, so those controls must be made before any handler runs; wisselTiental and
 * streepEenhedenDoor are steps for a window's own handlers.
 */
#include "exchange/hakselaarbord.h"

#include "common/antwoordvak.h"
#include "common/kleuren.h"
#include "common/logo.h"
#include "common/random.h"
#include "forms/registry.h"

#include <algorithm>
#include <array>

namespace exchange {

using forms::CRLF;
namespace kleur = common::kleur;

namespace {
// One colour for the sum bar and for every sign and number label on it, so the labels blend into
// the bar.
constexpr std::uint32_t balkkleur = 0xD5006A;
// Left edges of the five tray columns where the strokes are drawn; the ones use eenhedenX, so a
// stroke sits slightly apart from its one.
constexpr std::array<int, 5> strepenX{7680, 8520, 9240, 10080, 10920};
// Left edges of the five tray columns of ones; index i / 2 picks the column and i % 2 the row, so
// the ones fill the tray two per column.
constexpr std::array<int, 5> eenhedenX{7680, 8490, 9300, 10110, 10920};

// A digit 1 … 9 of the exercise.
int16_t trekCijfer()
{
    // Int cuts the scaled draw and 1 is added: a draw of 0.5 gives Int(4.5) + 1 = 5.
    return int16_t(common::Int(common::Rnd() * 9) + 1);
}
} // namespace

// The width is the same for every chopper window and only the height varies; aftrekker_ decides
// whether the start draws ones for the second number.
Hakselaarbord::Hakselaarbord(const QString& naam, const QString& titel, int hoogte, Aftrekker aftrekker)
    : Form(naam, titel, 11880, hoogte, 0x8000000F), aftrekker_(aftrekker)
{
}

// ---- makers

forms::Line& Hakselaarbord::pijllijn(const QString& naam, QPoint van, QPoint naar)
{
    // Hidden at first, because toonPijl shows the arrow only while a drag onto the chopper is
    // expected.
    return line(naam, van.x(), van.y(), naar.x(), naar.y()).lineWidth(5).hidden();
}

forms::Line& Hakselaarbord::pijl(const QString& naam, QPoint van, QPoint naar)
{
    // Only lines made here are registered, so toonPijl leaves a line made directly with pijllijn
    // alone.
    forms::Line& l = pijllijn(naam, van, naar);
    pijl_.push_back(&l);
    return l;
}

forms::ControlArray<forms::Line> Hakselaarbord::strepen(int bovenrij)
{
    for (int i = 0; i <= 9; ++i) {
        // Trace: i = 0 gives vak 9, column strepenX[4] = 10920 and the lower row; i = 1 gives vak
        // 8, the upper row of the same column; i = 2 gives vak 7, the lower row one column left.
        const int vak = 9 - i; // the strokes cross out from the lower right square leftwards
        const int x = strepenX[vak / 2];
        const int y = bovenrij + 600 * (vak % 2);
        // A diagonal from the square's upper right to 600 left and 480 lower, drawn over the one
        // beneath it.
        strepen_.add(line("lijnmin1", i, x + 600, y, x, y + 480).lineWidth(5).hidden());
    }
    return strepen_;
}

forms::ControlArray<forms::Shape> Hakselaarbord::blokjes(int bovenrij)
{
    // Trace: i = 5 gives column eenhedenX[2] = 9300 and the lower row, bovenrij + 600; one 0 is
    // the upper left square.
    for (int i = 0; i <= 9; ++i) {
        const forms::Twips plaats{eenhedenX[i / 2], bovenrij + 600 * (i % 2), 555, 495};
        // Opaque white and hidden; wisselTiental shows all ten at once, and the reset hides them
        // again.
        eenheden_.add(shape("shp1", i, plaats).back(0xFFFFFF).opaque().hidden());
    }
    return eenheden_;
}

forms::Shape& Hakselaarbord::bak(const forms::Twips& plaats)
{
    // The grey tray is always visible, so the ones appear and vanish on it.
    return shape("Shape2", plaats, forms::ShapeKind::RoundedRectangle).back(0x808080).opaque();
}

forms::Label& Hakselaarbord::somgetal(const QString& naam, const forms::Twips& plaats)
{
    // A number is a sign label with an empty caption; it is registered so that wisGetallen empties
    // it and the start finds the first two.
    forms::Label& l = somteken(naam, plaats, QString());
    getallen_.push_back(&l);
    return l;
}

forms::Label& Hakselaarbord::somteken(const QString& naam, const forms::Twips& plaats, const QString& teken)
{
    return label(naam, plaats).back(balkkleur).fore(0xFFFFFF).font("Arial", 27.75).centre().caption(teken);
}

forms::TextBox& Hakselaarbord::antwoordvak()
{
    // The board keeps exactly one answer box; its pointer is what the check, the tens step and the
    // reset work on.
    antwoord_ = &textBox("txtuitkomst", {10200, 0, 1575, 1005}).back(0xFFFFFF).fore(0).font("Arial", 36).centre();
    antwoord_->setText("?");
    // A click empties the box so the child types over the "?" rather than after it.
    antwoord_->onClick([this] { antwoord_->setText(""); });
    return *antwoord_;
}

forms::Label& Hakselaarbord::memo(const forms::Twips& plaats)
{
    // Hidden until a verdict; toonOordeel overwrites this back colour with the verdict's own.
    memo_ = &label("lblmemo", plaats).fore(0xFFFFFF).back(37632).font("Arial", 15.75).centre().hidden();
    return *memo_;
}

forms::ControlArray<forms::Image> Hakselaarbord::beloningen(QPoint van, QPoint tot)
{
    // Eight pictures, 0 to 7, spread evenly from van to tot: with van (5640, 2280), tot (5760,
    // 2640) and i = 3, (tot - van) * 3 / 7 rounds to (51, 154), giving (5691, 2434).
    beloningen_ = array<forms::Image>("imgpop", 0, 7, [&](int i) {
        const QPoint p = van + (tot - van) * i / 7;
        return forms::Twips{p.x(), p.y(), 1200, 1200};
    });
    for (auto& [i, img] : beloningen_)
        img->picture(QStringLiteral("beloning%1").arg(i)).hide();
    return beloningen_;
}

forms::Shape& Hakselaarbord::pop(const forms::Twips& plaats)
{
    // Hidden with the memo; the two are shown and hidden together by toonOordeel and
    // verbergOordeel.
    pop_ =
        &shape("shppop", plaats, forms::ShapeKind::RoundedRectangle).back(37632).borderColour(37632).opaque().hidden();
    return *pop_;
}

forms::Image& Hakselaarbord::hakselaar(const QString& naam, const forms::Twips& plaats)
{
    forms::Image& img = image(naam, plaats).picture("hakselaar");
    // A second or later chopper starts hidden, and wisoefening keeps only the first visible.
    if (!hakselaars_.empty())
        img.hide();
    // The pointer is kept in the order of making, because the reset shows index 0 and hides the
    // others.
    hakselaars_.push_back(&img);
    return img;
}

forms::Shape& Hakselaarbord::kader(const forms::Twips& plaats)
{
    // The white frame behind the chopper, always visible.
    return shape("Shape1", plaats, forms::ShapeKind::RoundedRectangle).back(0xFFFFFF).opaque();
}

forms::ControlArray<forms::Image> Hakselaarbord::honderdprenten(const std::vector<QPoint>& plaatsen, int maat)
{
    forms::ControlArray<forms::Image> prenten;
    // Eleven places are needed, for indices 0 to 10; with fewer, at throws std::out_of_range.
    for (int i = 0; i <= 10; ++i) {
        const QPoint p = plaatsen.at(std::size_t(i));
        auto& prent = image("img100H", i, {p.x(), p.y(), maat, maat}).picture("honderdplaat").hidden();
        prenten.add(prent);
        // Each picture also joins honderden_, so toonHonderden and the reset reach pictures and
        // buttons alike.
        honderden_.add(prent);
    }
    return prenten;
}

forms::ControlArray<forms::CommandButton> Hakselaarbord::honderdknoppen(const std::vector<QPoint>& plaatsen)
{
    forms::ControlArray<forms::CommandButton> knoppen;
    // Same eleven places as the pictures; index 0 is never shown by toonHonderden.
    for (int i = 0; i <= 10; ++i) {
        const QPoint p = plaatsen.at(std::size_t(i));
        auto& knop = button("cmd100", i, {p.x(), p.y(), 975, 975}).graphical(0xFFC0C0).picture("honderdplaat").hidden();
        // Hundred 1 is the one to drag onto the chopper, which is why imghakselaar_DragOver hides
        // exactly honderden_(1).
        if (i == 1)
            knop.dragAutomatic();
        knoppen.add(knop);
        honderden_.add(knop);
    }
    return knoppen;
}

forms::Image& Hakselaarbord::logo(const QString& naam, QPoint plaats)
{
    // Fixed size 480 by 420 at the given corner, with the shared logo tip.
    return image(naam, {plaats.x(), plaats.y(), 480, 420}).picture("logo").tip(common::logoTip);
}

forms::Shape& Hakselaarbord::sombalk(int left)
{
    // A negative left lets the bar start outside the window, as frmhakselaarTE does with -840.
    return shape("Shape3", {left, 0, 11895, 975}).back(balkkleur).borderColour(balkkleur).opaque();
}

forms::Shape& Hakselaarbord::blokvlak()
{
    // The light block area behind the hundreds and tens.
    return shape("Shape5", {0, 960, 5295, 6015}).back(0xC0E0FF).borderColour(0xC0E0FF).opaque();
}

forms::Shape& Hakselaarbord::knoppenbalk(const QString& naam, const forms::Twips& plaats, std::uint32_t kleur)
{
    // The window picks the colour; border and fill match so the bar has no visible edge.
    return shape(naam, plaats).back(kleur).borderColour(kleur).opaque();
}

forms::ControlArray<forms::CommandButton> Hakselaarbord::staven(const std::vector<QPoint>& plaatsen,
                                                                const std::vector<int>& sleepbaar)
{
    // One ten per place, from index 0; frmhakselaarTE passes ten places and makes ten 0 the
    // draggable one with {0}.
    for (int i = 0; i < int(plaatsen.size()); ++i) {
        const QPoint p = plaatsen[std::size_t(i)];
        auto& staaf = button("cmd10", i, {p.x(), p.y(), 2295, 375}).graphical(0x0080FF).hidden();
        // Only the listed indices drag automatically; every other ten is a plain button.
        if (std::find(sleepbaar.begin(), sleepbaar.end(), i) != sleepbaar.end())
            staaf.dragAutomatic();
        staven_.add(staaf);
    }
    return staven_;
}

forms::CommandButton& Hakselaarbord::stapknop(const QString& naam, const forms::Twips& plaats)
{
    // Hidden until a step needs it; this does not register the button, so min_ is set only through
    // minknop.
    return button(naam, plaats).graphical(0x00FF00).font("Arial", 24).hidden();
}

forms::CommandButton& Hakselaarbord::minknop(const forms::Twips& plaats)
{
    // min_ is what imghakselaar_DragOver and cmdmin_Click use, so the hundred-exchange windows
    // must make their cmdmin here.
    min_ = &stapknop("cmdmin", plaats);
    return *min_;
}

forms::CommandButton& Hakselaarbord::stopknop(const forms::Twips& plaats)
{
    // Visible from the start, unlike the check button, so the child can always leave.
    stop_ = &button("cmdstop", plaats).graphical(0x000080).picture("stopknop").tip("stop !");
    return *stop_;
}

forms::CommandButton& Hakselaarbord::controleknop(const forms::Twips& plaats, const QString& beeld, std::uint32_t kleur)
{
    // Hidden until there is an answer to judge.
    controle_ = &button("cmdcontrole", plaats).graphical(kleur).picture(beeld).tip("controle").hidden();
    return *controle_;
}

forms::CommandButton& Hakselaarbord::startknop(const QString& naam, const forms::Twips& plaats)
{
    // Visible from the start; the hundred-exchange start hides it and the check shows it again.
    start_ = &button(naam, plaats).graphical(0xC000C0).picture("startknop").tip("start");
    return *start_;
}

// ---- the windows that exchange a hundred

void Hakselaarbord::cmdstart_Click()
{
    // The reset comes first so that what the last exercise left is gone before the new numbers are
    // laid out.
    wisoefening();
    toonPijl(true);
    common::Randomize();
    honderdtal = trekCijfer();
    getal1 = int16_t(100 * honderdtal);
    tiental = trekCijfer();
    tientallen = int16_t(10 * tiental);
    // In a window made with Tientallen the ones are never drawn, so eenheden keeps its load value
    // 0 and getal2 is whole tens.
    if (aftrekker_ == Aftrekker::TientallenEnEenheden)
        eenheden = trekCijfer();
    getal2 = int16_t(tientallen + eenheden);
    // Example: hundreds 4, tens 3, ones 6 give 400 - 36 = 364.
    uitkomst = int16_t(getal1 - getal2);
    toonHonderden(honderdtal);
    // The first two somgetal labels made are the sum's numbers; with fewer than two, at throws.
    getallen_.at(0)->setCaption(QString::number(getal1));
    getallen_.at(1)->setCaption(QString::number(getal2));
    // Start and stop stay hidden until the check shows them again.
    start_->hide();
    stop_->hide();
}

// Runs while the hundred hovers over the chopper: the exchange needs no release, and once the
// hundred is gone nothing more happens. The hundred becomes ten tens; cmdmin takes some away.
void Hakselaarbord::imghakselaar_DragOver()
{
    // The dragged hundred is hundred 1, the draggable one; the other hundreds stay where they are.
    honderden_(1).hide();
    toonPijl(false);
    // Ten tens, indices 1 to 10, stand for the exchanged hundred; ten 0 is hidden, so only these
    // ten remain.
    for (int i = 1; i <= 10; ++i)
        staven_(i).show();
    staven_(0).hide();
    // Example: tiental 3 labels the step button " - 30".
    min_->setCaption(" - " + QString::number(tientallen)).show();
}

// Takes the tens of the second number away, the lowest of the column. Without ones the answer is
// next: the box is emptied for it and gets the focus. Not when the child checked before this step:
// the step button outlives the verdict, and emptying the judged answer would bring the check button
// back and let a right answer be judged again as "0". With ones still to take away, the box shows "?"
// again: what was typed so far is not the answer yet.
void Hakselaarbord::cmdmin_Click()
{
    // Ten 0 is already hidden, so this removes tens 1 to tiental: with tiental 3, tens 4 to 10
    // stay, seven of them.
    for (int i = 0; i <= tiental; ++i)
        staven_(i).hide();
    if (aftrekker_ == Aftrekker::TientallenEnEenheden) {
        antwoord_->setText("?");
    } else if (antwoord_->enabled()) {
        antwoord_->setText("");
        antwoord_->setFocus();
    }
    // Hidden so the tens cannot be taken twice.
    min_->hide();
}

// The answer box is judged by value, then coloured and closed, with the verdict panel.
void Hakselaarbord::cmdcontrole_Click()
{
    forms::TextBox& vak = *antwoord_;
    // The text is written back normalised, so the box shows the value that was judged.
    vak.setText(common::numeriekOfNul(vak.text()));
    const bool juist = common::isJuist(vak.text(), uitkomst);
    if (juist) {
        vak.setBackColor(kleur::juist);
    } else {
        vak.setBackColor(kleur::fout);
        vak.setForeColor(kleur::wit);
    }
    // The closed box is what cmdmin_Click tests to leave a judged answer alone; wisoefening opens
    // it again.
    vak.setEnabled(false);
    toonOordeel(juist, aftreksom(getal1, getal2, uitkomst));
    // Start and stop return only now, so a new exercise or leaving follows a verdict.
    start_->show();
    stop_->show();
    controle_->hide();
}

// The reset's "?" is a change, which in frmhakselaarH offers the check button again.
void Hakselaarbord::cmdstop_Click()
{
    // Reset before hiding, so the window shows a clean board when it is shown again.
    wisoefening();
    forms::show("frmkiesbasis");
    Hide();
    controle_->hide();
}

// ---- shared steps

void Hakselaarbord::toonHonderden(int aantal)
{
    // Index 0 is shown and then hidden: with aantal 4, hundreds 1 to 4 show; with 0, none.
    for (int i = 0; i <= aantal; ++i)
        honderden_(i).show();
    honderden_(0).hide();
}

QString Hakselaarbord::aftreksom(int eerste, int tweede, int verschil)
{
    // Example: (400, 36, 364) gives "400 - 36 = 364".
    return QString::number(eerste) + " - " + QString::number(tweede) + " = " + QString::number(verschil);
}

void Hakselaarbord::toonPijl(bool zichtbaar)
{
    // Only the lines registered through pijl.
    for (forms::Line* l : pijl_)
        l->setVisible(zichtbaar);
}

void Hakselaarbord::wisselTiental(forms::Control& staaf, forms::CommandButton& stap, const QString& opschrift)
{
    // The dragged ten goes and all ten ones appear in the tray in its place.
    staaf.hide();
    for (auto& [i, eenheid] : eenheden_)
        eenheid->show();
    // frmhakselaarTE passes " - " with its ones, for example " - 6".
    stap.setCaption(opschrift).show();
}

void Hakselaarbord::streepEenhedenDoor(int aantal, forms::CommandButton& stap)
{
    // Strokes 0 to aantal - 1: with 6, six ones are crossed out; with 0, none.
    for (int i = 0; i < aantal; ++i)
        strepen_(i).show();
    // The box is emptied and focused so the child can type the result now that the last step is
    // done.
    antwoord_->setText("");
    antwoord_->setFocus();
    stap.hide();
    // The step button goes and the check button comes, in that order of steps.
    controle_->show();
}

void Hakselaarbord::toonOordeel(bool juist, const QString& som)
{
    if (juist) {
        common::Randomize();
        // 0 to 7 by the same cut as trekCijfer without the + 1, matching the eight reward
        // pictures.
        beloningnr = int16_t(common::Int(common::Rnd() * 8));
        beloningen_(beloningnr).show();
    }
    const std::uint32_t kleur = juist ? kleur::oordeelJuistHakselaar : kleur::oordeelFout;
    pop_->back(kleur).borderColour(kleur).show();
    // The verdict word, a line break, then the sum with the right result.
    memo_->back(kleur).caption((juist ? "prima" : "fout") + CRLF + som).show();
}

void Hakselaarbord::verbergOordeel()
{
    // Every reward picture is hidden, since the last one shown is not tracked.
    for (auto& [i, img] : beloningen_)
        img->hide();
    // Panel and memo get the right-answer colour back, so a hidden wrong verdict leaves no colour
    // behind.
    pop_->back(kleur::oordeelJuistHakselaar).borderColour(kleur::oordeelJuistHakselaar).hide();
    memo_->back(kleur::oordeelJuistHakselaar).caption("").hide();
}

void Hakselaarbord::wisGetallen()
{
    // Every somgetal label, including those beyond the sum's first two.
    for (forms::Label* l : getallen_)
        l->setCaption("");
}

void Hakselaarbord::wisoefening()
{
    for (auto& [i, honderd] : honderden_)
        honderd->hide();
    for (auto& [i, staaf] : staven_)
        staaf->hide();
    // The check closes and colours the box; these lines undo that for the next exercise.
    antwoord_->setEnabled(true);
    antwoord_->setBackColor(kleur::wit);
    antwoord_->setForeColor(kleur::zwart);
    wisGetallen();
    // Set after the numbers are cleared; the "?" is the box's waiting state.
    antwoord_->setText("?");
    toonPijl(false);
    verbergOordeel();
    // Only chopper 0 stays visible, whatever a step showed or hid.
    for (std::size_t i = 0; i < hakselaars_.size(); ++i)
        hakselaars_[i]->setVisible(i == 0);
    for (auto& [i, eenheid] : eenheden_)
        eenheid->hide();
    for (auto& [i, streep] : strepen_)
        streep->hide();
}

} // namespace exchange
