/*
 * Runs one splitting exercise on a window whose derived class draws the numbers and supplies the
 * texts through the pure virtuals. Start draws a task and shows it on the wide button. Clicking
 * that button reveals the two partial tasks with their check buttons disabled. Typing in a box
 * enables its check button, and each check compares the box with the expected partial result. When
 * both boxes are right, "+" appears; it adds the two checked answers and shows the whole equation.
 * Stop hands over to the chooser window.
 */
#include "muldiv/splitsbord.h"

#include "common/kleuren.h"
#include "forms/registry.h"

namespace muldiv {

namespace kleur = common::kleur;

namespace {
constexpr std::uint32_t knopkleur = 0x8000000F; // the platform's button face
constexpr std::uint32_t geel = 0x55FFFF;
constexpr std::uint32_t pluskleur = 0x00D200;
} // namespace

Splitsbord::Splitsbord(const SplitsOntwerp& ontwerp)
    : Form(ontwerp.naam, ontwerp.titel, 11880, 7935, 0x8000000F), o(ontwerp)
{
    // The keyboard order follows the exercise: start, whole task, tens check, units check, tens
    // box, "+", units box, stop.
    setTabOrder({&cmdstart, &cmdTE, &cmdT, &cmdE, &txtT, &cmdplus, &txtE, &cmdstop});
    cmdstart.onClick([this] { cmdstart_Click(); });
    cmdTE.onClick([this] { cmdTE_Click(); });
    // Clicking a box empties it, so a wrong answer does not have to be erased by hand before
    // retyping.
    txtT.onClick([this] { txtT.setText(""); });
    txtE.onClick([this] { txtE.setText(""); });
    txtT.onChange([this] { cmdT.setEnabled(true); });
    txtE.onChange([this] { txtE_Change(); });
    cmdT.onClick([this] { cmdT_Click(); });
    cmdE.onClick([this] { cmdE_Click(); });
    cmdplus.onClick([this] { cmdplus_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
}

void Splitsbord::Form_Load()
{
    // Load and Activate both clear the board, so a window shown again from the chooser starts
    // blank and without the whole-task button.
    wisoefening();
    cmdTE.hide();
    centreer();
}

void Splitsbord::Form_Activate()
{
    wisoefening();
    cmdTE.hide();
    centreer();
}

void Splitsbord::wisoefening()
{
    cmdTE.setCaption("");
    cmdT.setCaption("");
    cmdE.setCaption("");
    txtT.setText("");
    txtE.setText("");
    lbluitkomst.setCaption("");
    cmdplus.hide();
    txtT.setBackColor(kleur::wit);
    txtE.setBackColor(kleur::wit);
}

void Splitsbord::cmdstart_Click()
{
    cmdTE.show();
    imgpijl1.show();
    imgpijlstart.hide();
    cmdstart.hide();
    cmdstop.hide();
    wisoefening();
    // The flags are reset before drawing, so "+" cannot appear on the strength of the previous
    // exercise.
    juistT = false;
    juistE = false;
    trek();
    // `taak` is called only after `trek`, so the caption describes the numbers just drawn.
    cmdTE.setCaption(taak());
    imgpijl2.hide();
    // The check buttons go back to the button face colour, because a change in the units box
    // painted them yellow.
    cmdT.setBackColor(knopkleur);
    cmdE.setBackColor(knopkleur);
    txtT.setEnabled(true);
    txtE.setEnabled(true);
}

void Splitsbord::cmdTE_Click()
{
    imgpijl3.show();
    imgpijl1.hide();
    cmdT.show();
    // Both check buttons stay disabled until their box is typed in: `txtT` changes enable `cmdT`
    // and `txtE_Change` enables `cmdE`.
    cmdT.setEnabled(false);
    cmdE.show();
    cmdE.setEnabled(false);
    cmdT.setCaption(taakT());
    cmdE.setCaption(taakE());
    txtT.setFocus();
    cmdTE.hide();
}

void Splitsbord::txtE_Change()
{
    cmdE.setEnabled(true);
    imgpijl3.hide();
    imgpijl2.show();
    cmdE.setBackColor(geel);
    cmdT.setBackColor(geel);
}

// The typed text must be the result's own digits: a leading zero or a blank is wrong. A box judged
// right is closed, so that it cannot be changed afterwards while its check button is gone.
bool Splitsbord::controleer(forms::TextBox& vak, forms::Label& juist, std::int16_t uitkomstVak, std::int16_t& antwoord)
{
    // The expected result is written as a number into the hidden label and the box text must equal
    // that caption exactly. Example: an expected 40 accepts "40" but rejects "040".
    juist.setCaption(QString::number(uitkomstVak));
    if (vak.text() != juist.caption()) {
        vak.setBackColor(kleur::fout);
        return false;
    }
    vak.setBackColor(kleur::juist);
    // `antwoord` is set only on a right answer, so "+" later adds checked values only.
    antwoord = uitkomstVak;
    vak.setEnabled(false);
    return true;
}

void Splitsbord::cmdT_Click()
{
    // `beideJuist` runs after every check, right or wrong; it returns early until both flags are
    // set.
    if (controleer(txtT, lblT, uitkomstT(), antwoordT)) {
        juistT = true;
        cmdT.hide();
    }
    beideJuist();
}

void Splitsbord::cmdE_Click()
{
    if (controleer(txtE, lblE, uitkomstE(), antwoordE)) {
        juistE = true;
        cmdE.hide();
        // After the units are right, the arrow moves from the check-button row to the box row.
        imgpijl2.hide();
        imgpijl3.show();
    }
    beideJuist();
}

void Splitsbord::beideJuist()
{
    if (!juistT || !juistE)
        return;
    cmdplus.setBackColor(pluskleur);
    cmdplus.show();
    cmdplus.setFocus();
}

void Splitsbord::cmdplus_Click()
{
    // The sum is computed in int and narrowed back to int16_t. The derived window's `vergelijking`
    // can then read `uitkomst`.
    uitkomst = std::int16_t(antwoordT + antwoordE);
    lbluitkomst.setCaption(vergelijking());
    cmdplus.hide();
    imgpijl3.hide();
    imgpijlstart.show();
    cmdstart.show();
    cmdstop.show();
    // The boxes stay closed until the next start enables them again.
    txtT.setEnabled(false);
    txtE.setEnabled(false);
    cmdstart.setFocus();
}

void Splitsbord::cmdstop_Click()
{
    wisoefening();
    // The chooser is shown before this window hides. The arrow and button states are then restored
    // for the next visit.
    forms::show(QStringLiteral("frmkiesbasis"));
    Hide();
    imgpijl1.show();
    imgpijlstart.hide();
    cmdstart.show();
    cmdstop.show();
    cmdTE.hide();
    imgpijl2.hide();
    imgpijl3.hide();
}

} // namespace muldiv
