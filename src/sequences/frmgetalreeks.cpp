/*
 * Builds and runs the number-line exercise: three lines of seven cells, with nine text boxes laid
 * over chosen cells. Start draws a centre and a step per row, writes all 21 numbers into the
 * cells, then reads the nine answers back from the captions of the cells under the boxes, so each
 * box covers a number that is already written. Controle normalises each box, colours it right or
 * wrong, counts the score and then calls cyclus.uitslag(). An arrow button shows its row's step in
 * a hint label, and any edit in a box hides every hint again.
 */
#include "sequences/frmgetalreeks.h"

#include "common/antwoordvak.h"
#include "common/logo.h"
#include "common/random.h"

#include <QFontMetricsF>

namespace sequences {

namespace {

// Positions in twips per row: rijTop is the top of the cells, lijnY the height of the number line
// below them, celLeft each cell's left edge and streepX the x of the tick under that cell.
constexpr int rijTop[3] = {1200, 3120, 4920};
constexpr int lijnY[3] = {2280, 4200, 6000};
constexpr int celLeft[3][7] = {{720, 2040, 3480, 4860, 6240, 7620, 9000},
                               {720, 2160, 3480, 4920, 6240, 7680, 9000},
                               {720, 2160, 3480, 4800, 6240, 7560, 9000}};
constexpr int streepX[3][7] = {{1080, 2475, 3885, 5280, 6675, 8085, 9480},
                               {1080, 2480, 3880, 5280, 6680, 8080, 9480},
                               {1080, 2475, 3885, 5280, 6675, 8085, 9480}};
// The colour of a row's given cells; a right box takes the colour of its row.
constexpr std::uint32_t rijKleur[3] = {0x2E6103, 0x348323, 0x606C33};
// Only the first row gives its free cells a colour of their own; in the other rows a free cell has
// the row colour.
constexpr std::uint32_t vrijeCelRij1 = 0x8D9922;
constexpr std::uint32_t vak = 0x383872;
constexpr std::uint32_t vakTekst = 0x0FFFFF;
constexpr std::uint32_t fout = 0x6F36D6;
constexpr int celWidth = 855;
constexpr int celHeight = 615;
constexpr double celPunt = 20.25;

// Box b lies over cell vakCel[b] of row vakRij[b].
constexpr int vakRij[9] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
// Three boxes per row: boxes 0–2 cover cells 0, 1 and 4 of the first row, 3–5 cells 2, 5 and 6 of
// the second, 6–8 cells 0, 2 and 4 of the third.
constexpr int vakCel[9] = {0, 1, 4, 2, 5, 6, 0, 2, 4};

// A centre too close to 0 or 1000 is replaced by a fixed number of its row.
constexpr int laagsteMidden = 21;
// The centre sits in cell 3, so a row's ends are the centre ± 3 × step: in the third row, with
// steps up to 8, a centre of 978 reaches 978 + 24 = 1002 and a centre of 21 reaches 21 − 24 = −3.
constexpr int hoogsteMidden = 978;
constexpr std::int16_t vervangLaag[3] = {777, 883, 849};
constexpr std::int16_t vervangHoog[3] = {832, 655, 729};

bool isVrij(int r, int k)
{
    for (int b = 0; b < 9; ++b)
        if (vakRij[b] == r && vakCel[b] == k)
            return true;
    return false;
}

const std::vector<Eindbeloning::Prent> bloemen = {
    {"prentje14", 8520, 3720}, {"prentje13", 1080, 2640}, {"prentje12", 1560, 3720},
    {"prentje11", 4320, 1800}, {"prentje10", 7920, 2640}, {"prentje09", 8400, 5520},
    {"prentje08", 6240, 720},  {"prentje07", 5760, 3720}, {"prentje06", 9360, 4440}};
const std::vector<Eindbeloning::Prent> vlinders = {
    {"prentje20", 2880, 1800}, {"prentje05", 4920, 2640}, {"prentje19", 1560, 5520},
    {"prentje18", 3480, 4440}, {"prentje17", 9360, 720},  {"prentje16", 4320, 5520},
    {"prentje15", 6240, 4440}, {"prentje04", 960, 720},   {"prentje03", 8520, 1800}};

// Row 3 reaches 1002 and -3: a number wider than its cell is written smaller until it fits, so no digit
// is cut off.
void schrijfGetal(forms::Label& cel, int getal)
{
    const QString tekst = QString::number(getal);
    cel.setFontSize(celPunt);
    cel.setCaption(tekst);
    const int ruimte = cel.widget()->contentsRect().width();
    // Each pass takes 0.75 point off the font; the loop ends once the text fits the label's inner
    // width or the size is 8 or less, so starting from 20.25 the smallest size it can reach is
    // 7.5.
    while (QFontMetricsF(cel.widget()->font()).horizontalAdvance(tekst) > ruimte && cel.fontSize() > 8)
        cel.setFontSize(cel.fontSize() - 0.75);
}

} // namespace

frmgetalreeks::frmgetalreeks()
    : Form("frmgetalreeks", "Getallenreeksen verder zetten, zoek eerst hoe ver 2 getallen van elkaar af liggen", 11880,
           7935, achtergrond),
      beloning(forms::Builder(*this), bloemen, vlinders, 480)
{
    maakGetallenlijnen();
    line("Line1", 3, 10680, 960, 11880, 960).colour(lijnkleur).lineWidth(5);
    shape("Shape2", {2040, 6360, 6615, 1455}, forms::ShapeKind::RoundedRectangle)
        .opaque()
        .back(0x917748)
        .borderColour(0x5E4D2F)
        .borderWidth(4);
    image("Image1", {11160, 7320, 480, 420}).picture("logo").tip(common::logoTip);
    // The window's own picture, drawn on its surface behind every control.
    image("Picture", {0, 0, 480, 480}).picture("prentje01");

    // Tab order: the nine boxes in box order, then the four round buttons, then the arrow buttons
    // from the bottom row up.
    std::vector<forms::Control*> volgorde;
    for (auto& [i, box] : txtinvul)
        volgorde.push_back(box);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&cmdcontrole, &cmdnieuw, &cmdstart, &cmdstop,
                                                                    &cmdpijl3, &cmdpijl2, &cmdpijl1})
        volgorde.push_back(c);
    setTabOrder(volgorde);

    cmdstart.onClick([this] { cmdstart_Click(); });
    cmdcontrole.onClick([this] { cmdcontrole_Click(); });
    cmdnieuw.onClick([this] { cmdnieuw_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
    cmdpijl1.onClick([this] { toonStap(0, lblinfo1); });
    cmdpijl2.onClick([this] { toonStap(1, lblinfo2); });
    cmdpijl3.onClick([this] { toonStap(2, lblinfo3); });
    // Any edit in any box hides all three hints; a click empties only the box that was clicked.
    txtinvul.onChange([this](int) { txtinvul_Change(); });
    txtinvul.onClick([this](int index) { txtinvul_Click(index); });
}

forms::Label& frmgetalreeks::hint(const char* naam, int top)
{
    return label(naam, {11160, top, 615, 375}).back(achtergrond).fore(vak).font("Arial", 14.25).centre().hidden();
}

forms::ControlArray<forms::Label> frmgetalreeks::rij(const char* naam, int r)
{
    auto cellen = array<forms::Label>(naam, 0, 6, [r](int k) {
        return forms::Twips{celLeft[r][k], rijTop[r], celWidth, celHeight};
    });
    for (auto& [k, cel] : cellen) {
        const bool vrij = isVrij(r, k);
        cel->back(r == 0 && vrij ? vrijeCelRij1 : rijKleur[r]).fore(vakTekst).font("Arial", celPunt).centre();
        cel->border(!vrij);
    }
    return cellen;
}

forms::ControlArray<forms::TextBox> frmgetalreeks::vakken()
{
    auto vakken = array<forms::TextBox>("txtinvul", 0, 8, [](int b) {
        const int r = vakRij[b];
        return forms::Twips{celLeft[r][vakCel[b]], rijTop[r], celWidth, celHeight};
    });
    for (auto& [b, box] : vakken)
        box->back(vak).fore(vakTekst).font("Arial", celPunt).centre();
    return vakken;
}

forms::CommandButton& frmgetalreeks::pijlknop(const char* naam, int top)
{
    return button(naam, {10800, top, 255, 255}).graphical(lijnkleur);
}

void frmgetalreeks::maakGetallenlijnen()
{
    // Each row gets a line from x 480 to 10680, a tick of 360 twips rising from it under every
    // cell, and an arrowhead of two strokes meeting at the line's right end.
    for (int r = 0; r < 3; ++r)
        line("Line1", r, 480, lijnY[r], 10680, lijnY[r]).colour(lijnkleur).lineWidth(5);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 7; ++k)
            line("Line2", 7 * r + k, streepX[r][k], lijnY[r] - 360, streepX[r][k], lijnY[r])
                .colour(lijnkleur)
                .lineWidth(5);
    for (int r = 0; r < 3; ++r) {
        line("Line3", r, 10320, lijnY[r] - 360, 10680, lijnY[r]).colour(lijnkleur).lineWidth(5);
        line("Line4", r, 10320, lijnY[r] + 360, 10680, lijnY[r]).colour(lijnkleur).lineWidth(5);
    }
}

const forms::ControlArray<forms::Label>& frmgetalreeks::cellen(int r) const
{
    return r == 0 ? lblgetalrij : r == 1 ? lblreeks2 : lblreeks3;
}

forms::Label& frmgetalreeks::celOnder(int b) const
{
    return cellen(vakRij[b])(vakCel[b]);
}

void frmgetalreeks::Form_Load()
{
    centreer();
    cyclus.score = 0;
    for (auto& [b, box] : txtinvul)
        box->setText(QStringLiteral("?"));
}

void frmgetalreeks::cmdstart_Click()
{
    common::Randomize();
    // The draws must come before begrensmidden and vulreeksen, which read midden and stap; the
    // boxes are emptied last, after the answers have been read.
    for (auto& m : midden)
        m = std::int16_t(common::Int(common::Rnd() * 999 + 1));
    stap[0] = std::int16_t(common::Int(common::Rnd() * 7 + 1));
    stap[1] = std::int16_t(common::Int(common::Rnd() * 6 + 1));
    stap[2] = std::int16_t(common::Int(common::Rnd() * 8 + 1));
    begrensmidden();
    vulreeksen();
    txtinvul(0).setFocus();
    cyclus.scoreNul();
    cyclus.begin();
    for (auto& [b, box] : txtinvul)
        box->setText(QString());
}

void frmgetalreeks::begrensmidden()
{
    // A centre below 21 or above 978 gets its row's fixed number; every replacement lies inside
    // that range, so after the loop each centre is 21 … 978.
    for (int r = 0; r < 3; ++r) {
        if (midden[r] < laagsteMidden)
            midden[r] = vervangLaag[r];
        if (midden[r] > hoogsteMidden)
            midden[r] = vervangHoog[r];
    }
}

void frmgetalreeks::vulreeksen()
{
    // Cell k holds the centre + (k − 3) × step: centre 500 and step 4 give 488, 492, 496, 500,
    // 504, 508, 512.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 7; ++k)
            schrijfGetal(cellen(r)(k), midden[r] + (k - 3) * stap[r]);
    // The answers come from the captions just written, so this loop must follow the writing loop.
    for (int b = 0; b < 9; ++b)
        antwoord[b] = std::int16_t(celOnder(b).caption().toInt());
}

void frmgetalreeks::cmdcontrole_Click()
{
    for (auto& [b, box] : txtinvul)
        box->setText(common::numeriekOfNul(box->text()));
    controleer();
    cyclus.uitslag();
}

void frmgetalreeks::controleer()
{
    for (auto& [b, box] : txtinvul) {
        if (common::isJuist(box->text(), antwoord[b])) {
            // A right box takes the colour of its row and adds one to the score.
            box->setBackColor(rijKleur[vakRij[b]]);
            ++cyclus.score;
        } else {
            box->setBackColor(fout);
        }
    }
}

void frmgetalreeks::cmdnieuw_Click()
{
    for (auto& [b, box] : txtinvul) {
        box->setText(QStringLiteral("?"));
        box->setBackColor(vak);
    }
    cyclus.nogEens();
    wisRijen();
}

void frmgetalreeks::cmdstop_Click()
{
    wisRijen();
    cyclus.naarkeuzebord();
}

void frmgetalreeks::wisRijen()
{
    for (int r = 0; r < 3; ++r)
        for (auto& [k, cel] : cellen(r))
            cel->setCaption(QString());
}

void frmgetalreeks::toonStap(int r, forms::Label& lblinfo)
{
    // Focus goes to box 3r, the first box of row r.
    lblinfo.setCaption(QString::number(stap[r]));
    lblinfo.show();
    txtinvul(3 * r).setFocus();
}

void frmgetalreeks::txtinvul_Change()
{
    for (forms::Label* info : {&lblinfo1, &lblinfo2, &lblinfo3})
        info->hide();
}

void frmgetalreeks::txtinvul_Click(int index)
{
    txtinvul(index).setText(QString());
}

} // namespace sequences
