/*
 * Runs a long-division board where a three-digit dividend is split into hundreds, tens and units.
 * The child fills in the quotient digits and the written record of products and differences, one
 * box at a time. Each change handler reveals the next boxes and lines and moves the focus, so the
 * boxes are filled in a fixed order. The shared flag wissen silences every change handler while
 * wisbord empties the board. The remainder box assembles the quotient and Command1 judges it,
 * while teller (right) and totaal (tried) count a series of reekslengte exercises.
 */
#include "muldiv/cijferdeelbord.h"

#include "common/antwoordvak.h"
#include "common/kleuren.h"
#include "common/logo.h"
#include "common/random.h"
#include "forms/registry.h"

#include <optional>

namespace muldiv {

namespace kleur = common::kleur;

namespace {

constexpr std::uint32_t grijs = 0xC0C0C0;
constexpr std::uint32_t donkergroen = 0x008000;
constexpr int reekslengte = 10;

// A quotient digit as the child typed it: a whole number that is not negative; anything else (an
// empty box, letters, a number too large) is none.
std::optional<int> cijfer(const QString& tekst)
{
    const std::optional<std::int16_t> waarde = common::alsGeheel(tekst);
    if (!waarde || *waarde < 0)
        return std::nullopt;
    return *waarde;
}

} // namespace

Cijferdeelbord::Cijferdeelbord(const CijferdeelOntwerp& ontwerp)
    : Form(ontwerp.naam, "cijferen : delen", 11880, 7935, grijs), o(ontwerp)
{
    // Index i of txtorde takes orde[i], so the six place-value labels read H, T, E twice. They
    // stay hidden until cmdstart_Click shows them.
    const QStringList orde{"H", "T", "E", "H", "T", "E"};
    for (auto& [i, letter] : txtorde)
        letter->back(donkergroen).fore(0xFFFFFF).font("Arial", 27.75).centre().setText(orde[i]).hide();
    std::vector<forms::TextBox*> vakken{&txtdeler, &txtHr, &txtTr, &txtrest};
    for (auto* reeks : {&txtdeeltal, &txtquotient, &txtHx, &txtT, &txtE})
        for (auto& [i, v] : *reeks)
            vakken.push_back(v);
    for (forms::TextBox* v : vakken)
        v->back(0xFFFFFF).font("Arial", 27.75).centre();
    // These record boxes start hidden; cmdstart_Click and the change handlers show them as the
    // exercise proceeds.
    for (forms::TextBox* v :
         {&txtHx(0), &txtHr, &txtT(0), &txtT(1), &txtT(2), &txtTr, &txtE(0), &txtE(1), &txtE(2), &txtrest})
        v->hide();
    Image2.tip(common::logoTip);

    setTabOrder({&cmdstart, &Command1, &cmdnieuw, &cmdstop2, &txtquotient(0), &txtHx(0), &txtHr, &txtquotient(1),
                 &txtT(1), &txtT(2), &txtTr, &txtE(0), &txtquotient(2), &txtE(1), &txtE(2), &txtrest});

    cmdstart.onClick([this] { cmdstart_Click(); });
    txtquotient.onChange([this](int i) {
        if (!wissen)
            txtquotient_Change(i);
    });
    txtHx.onChange([this](int) {
        if (!wissen)
            txtHx_Change();
    });
    txtHr.onChange([this] {
        if (!wissen)
            txtHr_Change();
    });
    txtT.onChange([this](int i) {
        if (!wissen)
            txtT_Change(i);
    });
    txtTr.onChange([this] {
        if (!wissen)
            txtTr_Change();
    });
    txtE.onChange([this](int i) {
        if (!wissen)
            txtE_Change(i);
    });
    txtrest.onChange([this] {
        if (!wissen)
            txtrest_Change();
    });
    // Clicking a quotient or units box empties it and puts the caret there. A hundreds-product or
    // tens box is only emptied.
    txtquotient.onClick([this](int i) {
        txtquotient(i).setText("");
        txtquotient(i).setFocus();
    });
    txtE.onClick([this](int i) {
        txtE(i).setText("");
        txtE(i).setFocus();
    });
    txtHx.onClick([this](int i) { txtHx(i).setText(""); });
    txtT.onClick([this](int i) { txtT(i).setText(""); });
    // The remainder box is cleared on click only in exercises without a remainder.
    if (!o.metRest)
        txtrest.onClick([this] {
            txtrest.setText("");
            txtrest.setFocus();
        });
    Command1.onClick([this] { Command1_Click(); });
    cmdnieuw.onClick([this] { cmdnieuw_Click(); });
    cmdstop2.onClick([this] { cmdstop2_Click(); });
}

forms::Line& Cijferdeelbord::lijn(const QString& naam, int index, int x1, int y1, int x2, int y2)
{
    // Every line is moved down by the design's omlaag and drawn dark green with width 5.
    return line(naam, index, x1, y1 + o.omlaag, x2, y2 + o.omlaag).colour(donkergroen).lineWidth(5);
}

forms::Label& Cijferdeelbord::teller_(const QString& naam, int top)
{
    return label(naam, {10800, top, 1095, 855}).back(0x808000).fore(0xFFFFFF).font("Arial", 27.75).centre();
}

forms::Label& Cijferdeelbord::verborgen(const QString& naam, int top)
{
    return label(naam, {120, top, 1215, 615}).font("Arial", 20.25).hidden();
}

void Cijferdeelbord::nulTellers()
{
    teller = 0;
    totaal = 0;
    lblteller.setCaption(QString::number(teller));
    lbltotaal.setCaption(QString::number(totaal));
}

void Cijferdeelbord::Form_Load()
{
    centreer();
    nulTellers();
    cmdstop2.show();
}

void Cijferdeelbord::Form_Activate()
{
    centreer();
    // Activation, not only loading, resets the counters, so coming back to this board starts a new
    // series.
    nulTellers();
    cmdstop2.show();
}

void Cijferdeelbord::cmdstart_Click()
{
    for (auto& [i, letter] : txtorde)
        letter->show();
    ++totaal;
    lbltotaal.setCaption(QString::number(totaal));
    lneHT.hide();
    cmdstart.hide();
    cmdnieuw.hide();
    for (auto& [i, v] : txtdeeltal)
        v->setText("");
    for (auto& [i, v] : txtquotient)
        v->show();
    txtdeler.setText("");

    // The exercise is drawn before deeltal is split. For 347 the digits come out as H 3, T (347 -
    // 300) / 10 = 4 and E 347 - 300 - 40 = 7.
    trek();
    deeltalH = std::int16_t(deeltal / 100);
    deeltalT = std::int16_t((deeltal - 100 * deeltalH) / 10);
    deeltalE = std::int16_t(deeltal - 100 * deeltalH - 10 * deeltalT);
    txtdeeltal(0).setText(QString::number(deeltalH));
    txtdeeltal(1).setText(QString::number(deeltalT));
    txtdeeltal(2).setText(QString::number(deeltalE));

    // When the divisor goes into the hundreds digit, as in 347 ÷ 2, the child starts at the
    // quotient's hundreds box.
    if (deeltalH >= deler) {
        txtquotient(0).setFocus();
        return;
    }
    // The hundreds do not go into the divisor: the board writes H - 0 = H and brings the tens down,
    // and the child begins with the quotient's tens digit.
    txtquotient(0).setText("");
    txtquotient(1).setFocus();
    lneHT.show();
    txtHx(0).show();
    txtHx(0).setText("0");
    txtHr.show();
    txtHr.setText(txtdeeltal(0).text());
    txtT(0).show();
    txtT(0).setText(txtdeeltal(1).text());
    lneHT1[1]->show();
    lnemin[0]->show();
    // The hidden, emptied hundreds box is read as 0 when txtrest_Change assembles the quotient.
    // Its H label, txtorde(3), is hidden with it.
    txtquotient(0).hide();
    txtorde(3).hide();
}

void Cijferdeelbord::txtquotient_Change(int i)
{
    lnemin[0]->show();
    // The hundreds product box follows a hundreds quotient digit only when the divisor goes into
    // the hundreds; otherwise cmdstart_Click has already filled it with 0.
    if (i == 0 && deeltalH >= deler) {
        txtHx(0).show();
        txtHx(0).setFocus();
        lneHT1[0]->show();
    }
    if (deeltalH < deler)
        lneHT1[1]->show();
    if (i == 1) {
        txtT(1).show();
        txtT(1).setFocus();
    }
    if (i == 2) {
        txtE(1).show();
        txtE(2).show();
        lnemin[2]->show();
        lneHT1[3]->show();
        txtE(1).setFocus();
    }
}

void Cijferdeelbord::txtHx_Change()
{
    txtHr.show();
    txtHr.setFocus();
    txtT(0).show();
}

void Cijferdeelbord::txtHr_Change()
{
    lneE[0]->show();
    lneE[1]->show();
    // Once cmdnieuw is visible the exercise has been judged, so later edits no longer move the
    // flow. The tens, units and remainder handlers keep the same guard.
    if (cmdnieuw.visible())
        return;
    txtT(0).show();
    txtT(0).setText(txtdeeltal(1).text());
    txtquotient(1).setFocus();
    txtTr.setText("");
}

void Cijferdeelbord::txtT_Change(int i)
{
    if (cmdnieuw.visible())
        return;
    // The tens row runs T(0), quotient tens, T(1), T(2), then the tens remainder, with each change
    // passing the focus to the next.
    if (i == 0) {
        txtquotient(1).setFocus();
    } else if (i == 1) {
        lnemin[1]->show();
        lneHT1[2]->show();
        txtTr.show();
        txtT(2).show();
        txtT(2).setFocus();
    } else {
        txtTr.setFocus();
    }
}

void Cijferdeelbord::txtTr_Change()
{
    for (int i = 2; i <= 5; ++i)
        lneE[i]->show();
    txtE(0).show();
    txtE(0).setFocus();
}

void Cijferdeelbord::txtE_Change(int i)
{
    if (cmdnieuw.visible())
        return;
    // The units row runs E(0), quotient units, E(1), E(2), then the remainder box.
    if (i == 0) {
        txtquotient(2).setFocus();
    } else if (i == 1) {
        txtE(2).setFocus();
    } else {
        txtrest.show();
        txtrest.setFocus();
    }
}

// The remainder joins the quotient's digits into one number. An exercise already judged stays as it
// was judged; a digit box that holds no digit leaves the quotient unknown ("?"), which is judged wrong.
void Cijferdeelbord::txtrest_Change()
{
    if (cmdnieuw.visible())
        return;
    lbluitkomst.show();
    if (txtquotient(0).text().isEmpty())
        txtquotient(0).setText("0");
    const std::optional<int> q0 = cijfer(txtquotient(0).text());
    const std::optional<int> q1 = cijfer(txtquotient(1).text());
    const std::optional<int> q2 = cijfer(txtquotient(2).text());
    // Quotient boxes holding 2, 4 and 5 give the caption 245. The boxes are then hidden, so only
    // the assembled number is judged.
    lbluitkomst.setCaption(q0 && q1 && q2 ? QString::number(100 * *q0 + 10 * *q1 + *q2) : QStringLiteral("?"));
    for (auto& [i, v] : txtquotient)
        v->hide();
    Command1.show();
    Command1.setFocus();
}

void Cijferdeelbord::Command1_Click()
{
    const bool rest = restJuist();
    // The remainder and the quotient must both be right, and the quotient is compared with lblQ as
    // caption text.
    if (rest && lblQ.caption() == lbluitkomst.caption()) {
        setBackColor(kleur::juist);
        ++teller;
        lblteller.setCaption(QString::number(teller));
        // totaal was raised when the exercise started, so on the tenth exercise it already equals
        // reekslengte here.
        reeksEinde();
    } else {
        setBackColor(kleur::fout);
    }
    cmdnieuw.show();
    Command1.hide();
    cmdnieuw.setFocus();
}

// Only a right 10th exercise ends the series with a verdict; 6 right gets none.
void Cijferdeelbord::reeksEinde()
{
    if (totaal != reekslengte || teller == 6)
        return;
    lblprima.show();
    // With 7 to 10 right the verdict is prima; with 1 to 5 right it is kan beter.
    lblprima.setCaption(teller >= 7 ? "prima" : "kan beter");
    // Without a remainder the counts restart here at once; with one, cmdnieuw_Click restarts them
    // when totaal reaches reekslengte.
    if (!o.metRest)
        nulTellers();
}

void Cijferdeelbord::wisoefening()
{
    wisbord();
    verbergOordeel();
}

void Cijferdeelbord::verbergOordeel()
{
    // The verdict is cleared only after the counters were reset, so it stays until the series it
    // judged is closed.
    if (teller != 0)
        return;
    lblprima.hide();
    lblprima.setCaption("");
}

// Emptying the boxes would run the flow of the written record again, and in the middle of an exercise
// that reveals boxes after they were hidden; the board is cleared with the flow at rest.
void Cijferdeelbord::wisbord()
{
    // The flag is set before the first box is emptied and cleared only at the very end, so no
    // change handler runs in between.
    wissen = true;
    txtdeler.setText("");
    for (forms::TextBox* v : {&txtrest, &txtTr, &txtHr, &txtHx(0)}) {
        v->setText("");
        v->hide();
    }
    lbluitkomst.hide();
    lbluitkomst.setCaption("");
    lneHT.hide();
    setBackColor(grijs);
    cmdstart.show();
    cmdstart.setFocus();
    for (auto& [i, v] : txtquotient) {
        v->setText("");
        v->hide();
    }
    for (auto& [i, v] : txtdeeltal)
        v->setText("");
    for (auto* reeks : {&txtE, &txtT})
        for (auto& [i, v] : *reeks) {
            v->setText("");
            v->hide();
        }
    for (forms::Line* l : lneE)
        l->hide();
    for (forms::Line* l : lneHT1)
        l->hide();
    for (forms::Line* l : lnemin)
        l->hide();
    txtHr.setText("");
    txtHr.hide();
    txtHx(0).hide();
    Command1.hide();
    cmdnieuw.hide();
    cmdstart.show();
    cmdstart.setFocus();
    for (auto& [i, letter] : txtorde)
        letter->hide();
    wissen = false;
}

void Cijferdeelbord::cmdnieuw_Click()
{
    wisbord();
    // With a remainder, a full series restarts the counts before the verdict check, so its verdict
    // is hidden now. Without one, a series that reeksEinde already reset loses its verdict here. A
    // series it did not reset, after a wrong tenth exercise or 6 right, is reset after the check.
    if (o.metRest) {
        if (totaal == reekslengte)
            nulTellers();
        verbergOordeel();
        return;
    }
    verbergOordeel();
    if (totaal == reekslengte)
        nulTellers();
}

void Cijferdeelbord::cmdstop2_Click()
{
    wisoefening();
    cmdstart.show();
    cmdstop2.show();
    // The choice window is created through the registry if it does not exist yet; this board is
    // hidden, not destroyed.
    forms::show(QStringLiteral("frmkiesbasis"));
    Hide();
}

} // namespace muldiv
