/*
 * Builds and runs the number-row exercise: 45 cells in five rows of nine, with ten text boxes laid
 * over chosen cells. Start draws a start number per row, clamps it, writes it and the number after
 * it into two neighbouring cells, and gives each box as its answer the start number plus its
 * cell's distance from the start cell. Controle normalises and judges every box, counts the score
 * and calls cyclus.uitslag(); Nieuw clears boxes and cells.
 */
#include "sequences/frmgetalrij.h"

#include "common/antwoordvak.h"
#include "common/logo.h"
#include "common/random.h"

namespace sequences {

namespace {

constexpr int kolommen = 9;
constexpr std::uint32_t celKleur = 0x8D9922;
constexpr std::uint32_t vakKleur = 0x70E8EB;
constexpr std::uint32_t fout = 0x6F36D6;

forms::Twips celPlaats(int k)
{
    // Cell k lies in column k % 9 of row k / 9: cell 17 is column 8 of row 1, at x 360 + 9600 =
    // 9960 and y 1080 + 1080 = 2160.
    return {360 + 1200 * (k % kolommen), 1080 + 1080 * (k / kolommen), 1215, 735};
}

// The cell each box lies over; boxes 2r and 2r + 1 belong to row r.
constexpr int vakCel[10] = {1, 6, 10, 17, 18, 25, 29, 34, 36, 44};
// The cell of each row's start number; the number after it stands in the next cell.
constexpr int startCel[5] = {3, 13, 23, 30, 39};

// A start number too close to 0 or 1000 is replaced by a fixed number of its row.
constexpr int laagsteStart = 15;
// Box cells lie from 5 before to 5 after the start cell, so starts of 15 … 995 keep every answer
// in 10 … 999: the third row's box at cell 18 asks 15 − 5 = 10, the fifth row's box at cell 44
// asks 994 + 5 = 999.
constexpr int hoogsteStart[5] = {995, 995, 995, 994, 994};
constexpr int vervangLaag[5] = {777, 677, 683, 449, 764};
constexpr int vervangHoog[5] = {932, 932, 955, 629, 241};

const std::vector<Eindbeloning::Prent> bloemen = {
    {"prentje14", 5520, 3360},  {"prentje05", 1920, 3360}, {"prentje12", 9240, 2280}, {"prentje18", 6720, 4440},
    {"prentje15", 10320, 4440}, {"prentje02", 6720, 5520}, {"prentje09", 9120, 5520}, {"prentje03", 720, 2280},
    {"prentje19", 720, 4440},   {"prentje04", 720, 1200}};
const std::vector<Eindbeloning::Prent> vlinders = {
    {"prentje01", 1920, 5520}, {"prentje06", 3120, 5520},  {"prentje20", 3240, 1200}, {"prentje07", 10320, 3360},
    {"prentje13", 4200, 2280}, {"prentje08", 10320, 1200}, {"prentje16", 7920, 4440}, {"prentje17", 7920, 2280},
    {"prentje11", 6720, 1200}, {"prentje10", 4320, 3360}};

} // namespace

frmgetalrij::frmgetalrij()
    : Form("frmgetalrij", "Een getallenrij aanvullen", 11880, 7935, achtergrond),
      beloning(forms::Builder(*this), bloemen, vlinders, 480)
{
    shape("Shape2", {2280, 6360, 6615, 1455}, forms::ShapeKind::RoundedRectangle)
        .opaque()
        .back(0x917748)
        .borderColour(0x5E4D2F)
        .borderWidth(4);
    image("Image1", {11160, 7200, 480, 420}).picture("logo").tip(common::logoTip);

    // Tab order: start and stop, the ten boxes in box order, then controle and nieuw.
    std::vector<forms::Control*> volgorde{&cmdstart, &cmdstop};
    for (auto& [b, box] : txtinvul)
        volgorde.push_back(box);
    volgorde.push_back(&cmdcontrole);
    volgorde.push_back(&cmdnieuw);
    setTabOrder(volgorde);

    cmdstart.onClick([this] { cmdstart_Click(); });
    cmdcontrole.onClick([this] { cmdcontrole_Click(); });
    cmdnieuw.onClick([this] { cmdnieuw_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
    txtinvul.onClick([this](int index) { txtinvul_Click(index); });
}

forms::ControlArray<forms::Label> frmgetalrij::cellen()
{
    auto cellen = array<forms::Label>("lblgetalrij", 0, 44, celPlaats);
    for (auto& [k, cel] : cellen) {
        // Cells 3 and 4 hold the first row's start number and the number after it.
        cel->back(celKleur).fore(0x0AFCEA).font("Arial", k == 3 || k == 4 ? 24 : 26.25).centre();
        cel->border();
    }
    return cellen;
}

forms::ControlArray<forms::TextBox> frmgetalrij::vakken()
{
    auto vakken = array<forms::TextBox>("txtinvul", 0, 9, [](int b) { return celPlaats(vakCel[b]); });
    for (auto& [b, box] : vakken)
        box->back(vakKleur).font("Arial", 26.25).centre();
    return vakken;
}

void frmgetalrij::Form_Load()
{
    centreer();
    cyclus.score = 0;
}

void frmgetalrij::Form_Activate()
{
    // Each activation, not only the first load, re-centres the window and sets the score to 0.
    centreer();
    cyclus.score = 0;
}

void frmgetalrij::cmdstart_Click()
{
    common::Randomize();
    for (auto& s : start)
        s = common::Int(common::Rnd() * 999 + 1);
    begrensstart();
    for (std::size_t r = 0; r < start.size(); ++r)
        tweede[r] = start[r] + 1;
    // Only the start cell and the next one are written in each row. For the first row, start cell
    // 3 and boxes at cells 1 and 6 give answers start − 2 and start + 3: a start of 400 asks 398
    // and 403.
    vulrijen();
    // Each box asks the number of its own column in its row's run.
    for (int b = 0; b < 10; ++b)
        antwoord[b] = std::int16_t(start[b / 2] + vakCel[b] - startCel[b / 2]);
    cyclus.scoreNul();
    cyclus.begin();
    txtinvul(0).setFocus();
    for (auto& [b, box] : txtinvul)
        box->setForeColor(tekstkleur);
}

void frmgetalrij::begrensstart()
{
    for (int r = 0; r < 5; ++r) {
        // A start below 15 or above its row's limit gets the row's fixed number; every replacement
        // lies inside that range, so after the loop each start is in range whatever was drawn.
        if (start[r] < laagsteStart)
            start[r] = vervangLaag[r];
        if (start[r] > hoogsteStart[r])
            start[r] = vervangHoog[r];
    }
}

void frmgetalrij::vulrijen()
{
    for (int r = 0; r < 5; ++r) {
        lblgetalrij(startCel[r]).setCaption(QString::number(start[r]));
        lblgetalrij(startCel[r] + 1).setCaption(QString::number(tweede[r]));
    }
}

void frmgetalrij::cmdcontrole_Click()
{
    for (auto& [b, box] : txtinvul)
        box->setText(common::numeriekOfNul(box->text()));
    controleer();
    cyclus.uitslag();
}

void frmgetalrij::controleer()
{
    for (auto& [b, box] : txtinvul) {
        if (common::isJuist(box->text(), antwoord[b])) {
            box->setBackColor(celKleur);
            ++cyclus.score;
        } else {
            box->setBackColor(fout);
        }
    }
    // After judging, every box text takes the colour vakKleur; Start and Nieuw set it back to
    // tekstkleur.
    for (auto& [b, box] : txtinvul)
        box->setForeColor(vakKleur);
}

void frmgetalrij::cmdnieuw_Click()
{
    for (auto& [b, box] : txtinvul) {
        box->setText(QString());
        box->setBackColor(vakKleur);
        box->setForeColor(tekstkleur);
    }
    cyclus.nogEens();
    // All 45 captions are cleared, not only the ten that Start wrote.
    for (auto& [k, cel] : lblgetalrij)
        cel->setCaption(QString());
}

void frmgetalrij::cmdstop_Click()
{
    cyclus.naarkeuzebord();
}

void frmgetalrij::txtinvul_Click(int index)
{
    txtinvul(index).setText(QString());
}

} // namespace sequences
