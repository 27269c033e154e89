/*
 * Lets a child watch a three-digit number of blocks being dealt into between two and nine groups,
 * and then shows the division written as a sentence with its remainder. Start draws the divisor
 * and the dividend, shows the dividend's plates, bars and cubes, and reveals only the divisor
 * button for that divisor. Clicking that button hides the dividend, shows the same amount in every
 * group frame with the leftover cubes, and shows the sentence row. Start then returns, so each
 * deal ends where the next begins. Every clear goes through wisoefening, which start and stop both
 * call first.
 */
#include "muldiv/frmcijferdeel.h"

#include "common/logo.h"
#include "common/random.h"
#include "forms/registry.h"

namespace muldiv {

namespace {
constexpr std::uint32_t donkerrood = 0x0000C0;
constexpr std::uint32_t donkergroen = 0x006400;
constexpr std::uint32_t oranje = 0x0080FF;
constexpr std::uint32_t wit = 0xFFFFFF;
} // namespace

// Styles every control and leaves the blocks, the divisor buttons and the group contents hidden.
// The hundreds plates and ten bars hidden here only appear again when start draws an exercise.
frmcijferdeel::frmcijferdeel()
    : Form("frmcijferdeel", "kijk eens hoe je deelt, soms is er een rest.", 11865, 7935, 0x8000000F)
{
    for (auto& [i, img] : img100H)
        img->picture("honderdplaat").hide();
    for (auto& [i, img] : img10T)
        img->picture("tienstaaf").hide();
    for (auto& [i, img] : img1E)
        img->picture("eenheid").hide();
    // Only the first hundreds plate and the first ten bar get automatic dragging.
    img100H(0).dragAutomatic();
    img10T(0).dragAutomatic();
    for (auto& [i, memo] : lblmemo)
        memo->back(donkerrood).fore(wit).font("Arial", 24).centre().hide();
    lblmemo(0).setCaption("rest");
    lblT(0).back(donkerrood);
    for (auto& [i, paneel] : lblshape2)
        paneel->back(donkerrood);

    // The three column letters above the digit panel, in order hundreds, tens, ones.
    const QStringList orde{"H", "T", "E"};
    for (auto& [i, vak] : txtorde)
        vak->back(donkergroen).fore(wit).font("Arial", 27.75).centre().setText(orde[i]);
    for (auto& [i, vak] : txtquotient)
        vak->back(wit).font("Arial", 27.75).centre();
    for (auto& [i, knop] : cmddeler)
        knop->graphical(oranje).font("Arial", 21.75).caption(QString::number(i)).hide();

    // Each group frame gets its number, counted from 1, and styles its own amount label and block
    // images.
    for (auto& [k, groep] : frmdeler) {
        groep->back(donkergroen).fore(wit).font("Arial", 15.75).caption(QString::number(k + 1));
        lbluitkomst(k).back(donkergroen).fore(wit).font("MS Sans Serif", 9.75).centre();
        for (auto& [i, staaf] : img10Tgroep[k])
            staaf->picture("tienstaaf").hidden();
        for (auto& [i, eenheid] : img1Egroep[k])
            eenheid->picture("eenheid").hidden();
    }
    for (auto& [i, plaat] : img100deel)
        plaat->picture("honderdplaat").hide();
    Image2.tip(common::logoTip);

    // Start and stop come first, then the divisor buttons in the order 0 to 9.
    setTabOrder({&cmdstart, &cmdstop2, &cmddeler(0), &cmddeler(1), &cmddeler(2), &cmddeler(3), &cmddeler(4),
                 &cmddeler(5), &cmddeler(6), &cmddeler(7), &cmddeler(8), &cmddeler(9)});
    cmdstart.onClick([this] { cmdstart_Click(); });
    cmddeler.onClick([this](int) { cmddeler_Click(); });
    cmdstop2.onClick([this] { cmdstop2_Click(); });
}

forms::Label& frmcijferdeel::zinLabel(const QString& naam, int left, int width)
{
    return label(naam, {left, 7320, width, 495}).back(donkergroen).fore(wit).font("Arial", 14.25);
}

// Builds one image array in each of the nine group frames, named after the group counted from 1
// (for example img10T1 to img10T9), with indices 0 to hi. It is called from a member initializer,
// so frmdeler must already be built by then.
std::array<forms::ControlArray<forms::Image>, 9> frmcijferdeel::maakGroepen(const QString& naam, int hi,
                                                                            forms::Twips (*plaats)(int))
{
    std::array<forms::ControlArray<forms::Image>, 9> groepen;
    for (int k = 0; k < 9; ++k)
        groepen[k] =
            forms::Builder(*this).in(frmdeler(k)).array<forms::Image>(naam + QString::number(k + 1), 0, hi, plaats);
    return groepen;
}

// The seven labels of the sentence "dividend : divisor = quotient rest remainder", shown and
// hidden together.
std::vector<forms::Label*> frmcijferdeel::zin()
{
    return {&lbltot, &lbltekdeel, &lbltekdelers, &lbltekgelijk, &lblQ, &lbltekrest, &lblrest};
}

void frmcijferdeel::cmdstart_Click()
{
    wisoefening();
    common::Randomize();

    // Int(Rnd*9)+1 gives 1 to 9, and 1 is drawn again, so the divisor is 2 to 9.
    do
        aantalgroepen = std::int16_t(common::Int(common::Rnd() * 9) + 1);
    while (aantalgroepen < 2);
    const int d = aantalgroepen;
    cmddeler(d).show();
    for (int k = 0; k < d; ++k)
        frmdeler(k).show();

    // A hundreds digit below twice the divisor keeps the quotient below 200. The dividend is at
    // most 100·(2d−1)+99 = 200d−1. For d = 2 only 1, 2 or 3 can be drawn, and from d = 5 on any
    // digit can be.
    do
        deeltalH = std::int16_t(common::Int(common::Rnd() * 9) + 1);
    while (deeltalH >= 2 * d);
    for (int i = 0; i < deeltalH; ++i)
        img100H(i).show();
    // The digit panel's lower row shows the dividend digit by digit.
    txtquotient(0).setText(QString::number(deeltalH));

    // The tens and ones digits are 1 to 9, never 0, so there is always at least one bar and one
    // cube.
    deeltalT = std::int16_t(common::Int(common::Rnd() * 9) + 1);
    for (int i = 0; i < deeltalT; ++i)
        img10T(i).show();
    txtquotient(1).setText(QString::number(deeltalT));

    deeltalE = std::int16_t(common::Int(common::Rnd() * 9) + 1);
    for (int i = 0; i < deeltalE; ++i)
        img1E(i).show();
    txtquotient(2).setText(QString::number(deeltalE));

    // Example: d = 4 and digits 5, 3, 7 give 537. The amount per group is 537/4 = 134, split into
    // 1, 3 and 4, and the remainder is 537 − 4·134 = 1.
    deeltal = std::int16_t(100 * deeltalH + 10 * deeltalT + deeltalE);
    lbltot.setCaption(QString::number(deeltal));
    pergroep = std::int16_t(deeltal / d);
    lblQ.setCaption(QString::number(pergroep));
    pergroepH = std::int16_t(pergroep / 100);
    pergroepT = std::int16_t((pergroep - 100 * pergroepH) / 10);
    pergroepE = std::int16_t(pergroep - 100 * pergroepH - 10 * pergroepT);
    rest = std::int16_t(deeltal - d * pergroep);
    lblrest.setCaption(QString::number(rest));
    lbltekdelers.setCaption(QString::number(d));

    cmdstart.hide();
    // Only the button for the drawn divisor was shown, so it is the only way on.
    cmddeler(d).setFocus();
}

void frmcijferdeel::cmddeler_Click()
{
    // Because the quotient is below 200, its hundreds digit is 0 or 1. Plates 0 and 1 lie in the
    // first group and the others in one group each, so showing them all gives every group one
    // plate.
    if (pergroepH == 1)
        for (auto& [i, plaat] : img100deel)
            plaat->show();
    for (auto* reeks : {&img100H, &img10T, &img1E})
        for (auto& [i, img] : *reeks)
            img->hide();
    // The remainder is below the divisor, so at most 8 of the ten cubes are left behind as the
    // remainder.
    for (int i = 0; i < rest; ++i)
        img1E(i).show();
    lblmemo(0).show();
    lblmemo(1).show();
    lblmemo(1).setCaption(QString::number(rest));
    toontientallen();
    tooneenheden();
    for (auto& [k, label] : lbluitkomst)
        label->setCaption(QString::number(pergroep));
    // All divisor buttons are hidden, and lbldelertje takes the button's place, showing the
    // divisor.
    for (auto& [i, knop] : cmddeler)
        knop->hide();
    cmdstart.show();
    cmdstart.setFocus();
    lbldelertje.setCaption(QString::number(aantalgroepen));
    lbldelertje.show();
    cmdstop2.show();
    for (forms::Label* l : zin())
        l->show();
}

// Stop before the deal leaves start to come back to: the window would otherwise offer only stop.
void frmcijferdeel::cmdstop2_Click()
{
    wisoefening();
    cmdstart.show();
    forms::show(QStringLiteral("frmkiesbasis"));
    Hide();
}

void frmcijferdeel::wisoefening()
{
    for (auto& [i, img] : img100H)
        img->hide();
    // The digit panel is emptied with its blocks, so no digit outlives the blocks it describes.
    txtquotient(0).setText("");
    for (auto& [i, img] : img10T)
        img->hide();
    txtquotient(1).setText("");
    for (auto& [i, img] : img1E)
        img->hide();
    txtquotient(2).setText("");
    for (auto& [k, groep] : frmdeler)
        groep->hide();
    for (auto& [i, knop] : cmddeler)
        knop->hide();
    for (auto& [i, plaat] : img100deel)
        plaat->hide();
    lblmemo(0).hide();
    lblmemo(1).hide();
    lblmemo(1).setCaption("");
    for (auto& [k, label] : lbluitkomst)
        label->setCaption("");
    verbergtientallen();
    verbergeenheden();
    for (forms::Label* l : zin())
        l->hide();
}

namespace {

// Elements 0 … n of every group's array; element 0 lies on element 1, so n blocks are seen.
void toon(std::array<forms::ControlArray<forms::Image>, 9>& groepen, int n)
{
    // For n ≥ 1, showing elements 0 to n leaves n blocks in view, because element 0 covers element
    // 1. For n = 0 every element is hidden again, so a zero digit leaves the group empty. This is
    // done for all nine groups, shown or not.
    for (auto& groep : groepen) {
        for (int i = 0; i <= n; ++i)
            groep(i).show();
        if (n == 0)
            for (int i = 0; i <= 9; ++i)
                groep(i).hide();
    }
}

// Hides indices 0 to 9 of each group's array.
void verberg(std::array<forms::ControlArray<forms::Image>, 9>& groepen)
{
    for (auto& groep : groepen)
        for (int i = 0; i <= 9; ++i)
            groep(i).hide();
}

} // namespace

// Each group gets the quotient's tens digit as bars and its ones digit as cubes.
void frmcijferdeel::toontientallen()
{
    toon(img10Tgroep, pergroepT);
}

void frmcijferdeel::tooneenheden()
{
    toon(img1Egroep, pergroepE);
}

void frmcijferdeel::verbergtientallen()
{
    verberg(img10Tgroep);
}

void frmcijferdeel::verbergeenheden()
{
    verberg(img1Egroep);
}

} // namespace muldiv
