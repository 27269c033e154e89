/*
 * Runs a window with two grids, one to add and one to subtract, each a Roosterhelft with a frame,
 * a sign, three column numbers, four row numbers and twelve answer cells. A start draws the row
 * digits for its grid, lets the subclass fill the column digits through vulkolommenplus or
 * vulkolommenmin, and shows the numbers built from them. The check then expects in cell k row k /
 * 3 plus or minus column k % 3 and colours each cell. Stop empties both grids and returns to
 * frmkiesbasis; the digits stay until the next start.
 */
#include "exchange/roosterbord.h"

#include "common/antwoordvak.h"
#include "common/kleuren.h"
#include "common/logo.h"
#include "common/random.h"
#include "forms/registry.h"

namespace exchange {

namespace kleur = common::kleur;

namespace {

// The column numbers (one row, index j) or the row numbers (one column, index r) of a grid.
forms::ControlArray<forms::Label> getallen(forms::Builder& maak, const QString& naam, forms::Frame& kader,
                                           std::uint32_t kleur, bool kolommen)
{
    forms::ControlArray<forms::Label> labels;
    forms::Builder inKader = maak.in(kader);
    // Three column labels across the top or four row labels down the side, placed on the cells'
    // own columns and rows.
    for (int i = 0; i <= (kolommen ? 2 : 3); ++i) {
        const forms::Twips plaats =
            kolommen ? forms::Twips{1440 + 960 * i, 480, 975, 855} : forms::Twips{480, 1320 + 840 * i, 975, 855};
        labels.add(inKader.label(naam, i, plaats).back(kleur).border().font("Arial", 21.75).centre());
    }
    return labels;
}

forms::ControlArray<forms::TextBox> cellen(forms::Builder& maak, const QString& naam, forms::Frame& kader)
{
    forms::ControlArray<forms::TextBox> vakken;
    forms::Builder inKader = maak.in(kader);
    // Cell k sits in column k % 3 and row k / 3: cell 7 is column 1, row 2, at (2400, 3000).
    for (int k = 0; k <= 11; ++k)
        vakken.add(inKader.textBox(naam, k, {1440 + 960 * (k % 3), 1320 + 840 * (k / 3), 975, 855})
                       .back(kleur::wit)
                       .font("Arial", 21.75)
                       .centre());
    return vakken;
}

} // namespace

// ---- one grid

Roosterhelft::Roosterhelft(forms::Builder maak, const Ontwerp& o)
    : kader(maak.frame(o.kader, {o.left, 840, 4815, 5175}).caption("")),
      teken(maak.in(kader).label(o.teken, o.tekenplaats).font("Arial", 48).centre().caption(o.tekst)),
      lblkolom(getallen(maak, o.kolommen, kader, o.labelkleur, true)),
      lblrij(getallen(maak, o.rijen, kader, o.labelkleur, false)), vakken(cellen(maak, o.vakken, kader)),
      cmdstart(maak.button(o.start, {o.left, 6120, 1815, 855}).graphical(0xC000C0).picture("startknop").tip("start")),
      cmdcontrole(maak.button(o.controle, {o.left + 3000, 6120, 1815, 855})
                      .graphical(0xC0FFC0)
                      .picture("controleknop")
                      .tip("controle")
                      .hidden())
{
    // A click empties just that cell and whitens it, undoing the check's colour there alone.
    vakken.onClick([this](int k) { vakken(k).back(kleur::wit).setText(""); });
    // Typing into the last cell is what brings the check button.
    vakken.onChange([this](int k) {
        // Typing in any other cell does nothing here.
        if (k == 11)
            cmdcontrole.show();
    });
}

void Roosterhelft::wis()
{
    // Cells lose their text and check colour; the check button is left as it is.
    for (auto& [k, vak] : vakken)
        vak->setText("").back(kleur::wit);
    for (const auto* labels : {&lblkolom, &lblrij})
        for (auto& [i, l] : *labels)
            l->setCaption("");
}

void Roosterhelft::toongetallen(const std::array<int, 4>& rijen, const std::array<int, 3>& kolommen)
{
    // Four row numbers and three column numbers, in index order.
    for (int r = 0; r <= 3; ++r)
        lblrij(r).setCaption(QString::number(rijen[std::size_t(r)]));
    for (int j = 0; j <= 2; ++j)
        lblkolom(j).setCaption(QString::number(kolommen[std::size_t(j)]));
}

void Roosterhelft::controleer(const std::array<int, 4>& rijen, const std::array<int, 3>& kolommen, int teken)
{
    // All cells are normalised before any is judged, so each shows the value it was judged by.
    for (auto& [k, vak] : vakken)
        vak->setText(common::numeriekOfNul(vak->text()));
    for (auto& [k, vak] : vakken) {
        // Example: with teken -1, row 2 = 752 and column 1 = 100, cell 7 must hold 652.
        const int juist = rijen[std::size_t(k / 3)] + teken * kolommen[std::size_t(k % 3)];
        vak->setBackColor(common::isJuist(vak->text(), juist) ? kleur::juist : kleur::fout);
    }
}

// ---- the window with its two grids

int16_t Roosterbord::trek(int n)
{
    // Same cut as in the chopper: 1 to n.
    return int16_t(common::Int(common::Rnd() * n) + 1);
}

Roosterbord::Roosterbord(const RoosterOntwerp& ontwerp)
    : Form(ontwerp.naam, ontwerp.titel, 11880, 7935, 0xC0C0C0), o(ontwerp)
{
    // The logo's tip is set here; the rest of its look comes with the control.
    Image1.tip(common::logoTip);

    // Tab order: the twelve adding cells, its start and check, then the subtracting cells, its
    // check, its start and stop.
    std::vector<forms::Control*> volgorde;
    for (auto& [k, vak] : plus.vakken)
        volgorde.push_back(vak);
    volgorde.insert(volgorde.end(), {&plus.cmdstart, &plus.cmdcontrole});
    for (auto& [k, vak] : min.vakken)
        volgorde.push_back(vak);
    volgorde.insert(volgorde.end(), {&min.cmdcontrole, &min.cmdstart, &cmdstop});
    setTabOrder(volgorde);

    plus.cmdstart.onClick([this] { cmdstart_Click(); });
    // The sign passed, +1 or -1, is what makes the same check add or subtract.
    plus.cmdcontrole.onClick([this] { plus.controleer(rijgetallen(), kolomgetallen(), +1); });
    min.cmdstart.onClick([this] { cmdstart2_Click(); });
    min.cmdcontrole.onClick([this] { min.controleer(rijgetallenb(), kolomgetallenb(), -1); });
    cmdstop.onClick([this] { cmdstop_Click(); });
}

std::array<int, 4> Roosterbord::rijgetallen() const
{
    std::array<int, 4> r{};
    for (std::size_t i = 0; i < 4; ++i)
        r[i] = 100 * rijH[i] + 10 * rijT[i] + rijE[i];
    return r;
}

std::array<int, 4> Roosterbord::rijgetallenb() const
{
    std::array<int, 4> r{};
    for (std::size_t i = 0; i < 4; ++i)
        r[i] = 100 * rijbH[i] + 10 * rijbT[i] + rijbE[i];
    return r;
}

std::array<int, 3> Roosterbord::kolomgetallen() const
{
    // The column numbers come from the subclass's kolomgetal, which decides how its digits make a
    // number.
    return {kolomgetal(0), kolomgetal(1), kolomgetal(2)};
}

std::array<int, 3> Roosterbord::kolomgetallenb() const
{
    return {kolomgetalb(0), kolomgetalb(1), kolomgetalb(2)};
}

void Roosterbord::cmdstart_Click()
{
    plus.wis();
    common::Randomize();
    // Adding rows get hundreds 1 to 5, tens and ones 1 to 9.
    for (auto& h : rijH)
        h = trek(5);
    for (auto& t : rijT)
        t = trek(9);
    for (auto& e : rijE)
        e = trek(9);
    common::Randomize();
    // The subclass fills the column digits only after the rows are drawn, and before any number is
    // shown.
    vulkolommenplus();
    plus.toongetallen(rijgetallen(), kolomgetallen());
    // Focus on cell 0 so typing starts at the top left.
    plus.vakken(0).setFocus();
}

void Roosterbord::cmdstart2_Click()
{
    min.wis();
    common::Randomize();
    for (auto& h : rijbH)
        h = trek(9);
    // A row's hundreds stay at least 5, so that no difference goes below zero.
    constexpr std::array<int16_t, 4> vervanging{7, 9, 8, 6};
    // Example: drawn hundreds {3, 6, 1, 8} become {7, 6, 8, 8}, so every row's hundreds lie
    // between 5 and 9.
    for (std::size_t r = 0; r < 4; ++r)
        if (rijbH[r] < 5)
            rijbH[r] = vervanging[r];
    common::Randomize();
    for (auto& t : rijbT)
        t = trek(9);
    for (auto& e : rijbE)
        e = trek(9);
    // The subtracting columns are filled after the rows, as in the adding start.
    vulkolommenmin();
    min.toongetallen(rijgetallenb(), kolomgetallenb());
    min.vakken(0).setFocus();
}

void Roosterbord::cmdstop_Click()
{
    // Both grids are emptied, so a later visit starts blank.
    plus.wis();
    min.wis();
    forms::show("frmkiesbasis");
    Hide();
}

} // namespace exchange
