/*
 * Runs the exercise of naming the previous and next ten of five two-digit numbers. Start draws the
 * numbers and writes the expected tens into hidden labels 5 … 14. Check compares the ten boxes
 * with those labels and hands the count to the shared `Controlecyclus`, which shows score and
 * rewards. New clears the boxes for another round. The member order fixes the layering, with the
 * numbers and rewards made before the strips.
 */
#include "sequences/frm100veldtiental.h"

#include "common/antwoordvak.h"
#include "common/kleuren.h"
#include "common/logo.h"
#include "common/random.h"

namespace sequences {

namespace {

constexpr std::uint32_t getalKleur = 0x2CEAEF;
constexpr std::uint32_t getalTekst = 0xB30000;
constexpr std::uint32_t juist = 0x1FD91A;
constexpr std::uint32_t fout = 0x5A37FF;

const std::vector<Eindbeloning::Prent> bloemen = {
    {"bloem0", 6480, 1680}, {"bloem1", 3360, 3600}, {"bloem2", 7440, 3600}, {"bloem3", 6480, 4560},
    {"bloem4", 7440, 4560}, {"bloem5", 6480, 5520}, {"bloem6", 7440, 5520}, {"bloem7", 3360, 2640},
    {"bloem8", 3360, 4560}, {"bloem9", 3360, 1680}};
const std::vector<Eindbeloning::Prent> vlinders = {
    {"vlinder0", 3360, 5520}, {"vlinder1", 4200, 5520}, {"vlinder2", 4200, 1680}, {"vlinder3", 7440, 1680},
    {"vlinder4", 6480, 3600}, {"vlinder5", 6480, 2640}, {"vlinder6", 4200, 4560}, {"vlinder7", 4200, 2640},
    {"vlinder8", 7440, 2640}, {"vlinder9", 4200, 3600}};

} // namespace

frm100veldtiental::frm100veldtiental()
    : Form("frm100veldtiental", "Vorige en volgende tiental bepalen ", 11880, 7935, achtergrond),
      beloning(forms::Builder(*this), bloemen, vlinders, 240)
{
    shape("Shape2", {1200, 6240, 8775, 1455}, forms::ShapeKind::RoundedRectangle)
        .opaque()
        .back(0x536952)
        .borderColour(0x2E5A30)
        .borderWidth(4);
    image("Image1", {11280, 7200, 480, 420}).picture("logo").tip(common::logoTip);

    // The boxes pair up line by line: the previous ten, then the next ten of the same number.
    std::vector<forms::Control*> volgorde;
    // Box i holds the previous ten of number i and box 5 + i its next ten. Interleaving them gives
    // the order 0, 5, 1, 6, …, so Tab walks each number's pair before the next line.
    for (int i = 0; i < 5; ++i) {
        volgorde.push_back(&txtinvul(i));
        volgorde.push_back(&txtinvul(5 + i));
    }
    for (forms::Control* c : std::initializer_list<forms::Control*>{&cmdstart, &cmdcontrole, &cmdnieuw, &cmdstop})
        volgorde.push_back(c);
    setTabOrder(volgorde);

    cmdstart.onClick([this] { cmdstart_Click(); });
    cmdcontrole.onClick([this] { cmdcontrole_Click(); });
    cmdnieuw.onClick([this] { cmdnieuw_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
    // The array handler passes the clicked box's index.
    txtinvul.onClick([this](int index) { txtinvul_Click(index); });
}

// The five numbers, then hidden under the boxes the previous tens (5 … 9) and the next tens (10 … 14).
forms::ControlArray<forms::Label> frm100veldtiental::getallen()
{
    // Example: k = 7 is the previous ten of number 2, at left 1920 and top 1560 + 1920 = 3480.
    // That is inside box 2's band of 3360 … 4080 in the same column.
    auto getallen = array<forms::Label>("lblgetal", 0, 14, [](int k) {
        if (k < 5)
            return forms::Twips{5040, 1440 + 960 * k, 1215, 720};
        if (k < 10)
            return forms::Twips{1920, 1560 + 960 * (k - 5), 1215, 615};
        return forms::Twips{8280, 1560 + 960 * (k - 10), 1215, 615};
    });
    for (auto& [k, getal] : getallen) {
        getal->back(getalKleur).fore(getalTekst).font("Arial", 26.25).centre();
        // Only the five numbers are visible; labels 5 … 14 stay hidden and serve as the answer
        // key.
        getal->setVisible(k < 5);
    }
    return getallen;
}

forms::ControlArray<forms::TextBox> frm100veldtiental::vakken()
{
    auto vakken = array<forms::TextBox>("txtinvul", 0, 9, [](int j) {
        // Boxes 0 … 4 form the left column (previous ten) and 5 … 9 the right column (next ten).
        // Each sits on row j % 5 at the height of its number.
        return forms::Twips{j < 5 ? 1920 : 8280, 1440 + 960 * (j % 5), 1215, 720};
    });
    for (auto& [j, box] : vakken)
        box->fore(getalTekst).font("Arial", 26.25).centre();
    return vakken;
}

forms::ControlArray<forms::Image> frm100veldtiental::stroken()
{
    auto stroken = array<forms::Image>("imglijnkuiken", 0, 5, [](int k) {
        // Index 5 is the strip at the top. Strips 0 … 4 run under the five rows, and only strip 0
        // starts slightly further right.
        if (k == 5)
            return forms::Twips{1320, 480, 8730, 285};
        return forms::Twips{k == 0 ? 1320 : 1200, 1920 + 960 * k, 8730, 285};
    });
    for (auto& [k, strook] : stroken)
        strook->picture("lijnkuiken");
    return stroken;
}

forms::Label& frm100veldtiental::kop(const char* naam, int left, const char* tekst)
{
    // Both headings share the height and style and differ only in left edge and text.
    return label(naam, {left, 840, 2415, 375})
        .back(0x6AF5F9)
        .fore(getalTekst)
        .font("Arial", 14.25, false, true)
        .centre()
        .caption(QString::fromUtf8(tekst));
}

void frm100veldtiental::Form_Load()
{
    centreer();
}

void frm100veldtiental::Form_Activate()
{
    centreer();
}

void frm100veldtiental::cmdstart_Click()
{
    cyclus.begin();
    // Only the number is reset here; the displayed count was set to "0" by `nogEens` or still
    // shows the last one.
    cyclus.score = 0;
    common::Randomize();
    // Tens and ones digits are both drawn as Int(Rnd · 9 + 1). For example, Rnd = 0.5 gives
    // Int(5.5), which is 5.
    for (auto& t : tiental)
        t = std::int16_t(common::Int(common::Rnd() * 9 + 1));
    for (auto& e : eenheid)
        e = std::int16_t(common::Int(common::Rnd() * 9 + 1));
    for (int i = 0; i < 5; ++i)
        lblgetal(i).setCaption(QString::number(10 * tiental[i] + eenheid[i]));
    for (int i = 0; i < 5; ++i) {
        lblgetal(5 + i).setCaption(QString::number(10 * tiental[i]));
        // A tens digit of 9 makes the next ten 100.
        lblgetal(10 + i).setCaption(QString::number(10 * tiental[i] + 10));
    }
    txtinvul(0).setFocus();
}

// The typed text must be the ten's own text, as the hidden label under the box holds it.
void frm100veldtiental::cmdcontrole_Click()
{
    for (auto& [j, box] : txtinvul) {
        // A box whose text `leesAntwoord` does not find numeric becomes "0". Since every expected
        // ten is at least 10, the second loop then always marks it wrong.
        if (!common::leesAntwoord(box->text()).numeriek) {
            box->setText(QStringLiteral("0"));
            box->setBackColor(fout);
        }
    }
    for (auto& [j, box] : txtinvul) {
        // Label 5 + j serves both columns. Boxes 0 … 4 meet labels 5 … 9, the previous tens, and
        // boxes 5 … 9 meet labels 10 … 14, the next tens.
        if (box->text() == lblgetal(5 + j).caption()) {
            box->setBackColor(juist);
            // At most ten right boxes, matching the 10 passed to the cycle and the "10" under the
            // counter.
            ++cyclus.score;
        } else {
            box->setBackColor(fout);
        }
    }
    // The cycle is told only after every box is coloured and counted.
    cyclus.uitslag();
}

void frm100veldtiental::cmdnieuw_Click()
{
    for (auto& [j, box] : txtinvul) {
        // The boxes go back to white and empty; then the cycle hides the rewards and brings back
        // start and stop.
        box->setText(QString());
        box->setBackColor(common::kleur::wit);
    }
    cyclus.nogEens();
}

void frm100veldtiental::cmdstop_Click()
{
    cyclus.naarkeuzebord();
}

void frm100veldtiental::txtinvul_Click(int index)
{
    // Clicking a box empties it for a fresh answer.
    txtinvul(index).setText(QString());
}

} // namespace sequences
