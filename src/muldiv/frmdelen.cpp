/*
 * Drives a series of 20 division exercises built on a product field. Start fills the field, and a
 * cell click shows that many butterflies with a "per d" button for each d that divides the number
 * into at most ten groups. Choosing d shows the groups and ten answer buttons, and the answer is
 * compared with the number of groups. Each answer raises the total; correct ones also raise the
 * score, and wrong ones turn the counters red. After 20 answers one reward picture per correct
 * answer appears, with new series and stop.
 */
#include "muldiv/frmdelen.h"

#include "common/kleuren.h"
#include "common/logo.h"
#include "forms/builder.h"
#include "forms/registry.h"

#include <QPoint>

namespace muldiv {

namespace {

constexpr std::uint32_t donkerrood = 0xC4;
constexpr std::uint32_t tellergroen = 28416; // &H6F00: the counters and their panel as designed
// The number of answers in one series.
constexpr int reekslengte = 20;

// The loose butterflies in the frame "verdeel ": each its own place, none overlapping another, none
// under the big number in the corner.
constexpr std::array<QPoint, 100> bolplaatsen{{
    {1680, 600},  {720, 840},   {2760, 2640}, {2520, 960},  {5280, 960},  {2040, 1680}, {480, 2160},  {3360, 1200},
    {4320, 1440}, {3360, 600},  {3600, 2640}, {5280, 2160}, {5040, 1800}, {1200, 480},  {2280, 2280}, {3960, 1800},
    {1560, 3480}, {4440, 3480}, {480, 3600},  {3360, 120},  {3720, 3120}, {120, 2760},  {120, 2280},  {840, 1920},
    {240, 1680},  {1200, 2280}, {2160, 1200}, {3720, 840},  {2880, 720},  {1680, 1320}, {600, 1320},  {5400, 120},
    {5640, 600},  {5880, 120},  {5040, 1320}, {4200, 720},  {3000, 1200}, {4680, 720},  {2280, 360},  {2160, 720},
    {1200, 960},  {1200, 2880}, {2040, 3480}, {1560, 2520}, {5760, 3000}, {3600, 3600}, {3000, 3240}, {1560, 960},
    {480, 2880},  {1200, 3600}, {4080, 3480}, {3120, 3600}, {4680, 2880}, {3240, 2400}, {2160, 2760}, {3840, 2280},
    {2760, 2160}, {4320, 3120}, {3000, 360},  {3240, 2880}, {840, 3240},  {3960, 1200}, {3000, 1680}, {3360, 2040},
    {1800, 2160}, {4320, 1080}, {5040, 2880}, {5160, 600},  {5760, 1080}, {5640, 2520}, {4800, 2280}, {5160, 2520},
    {4800, 1080}, {2520, 1440}, {2520, 3120}, {3600, 1680}, {4080, 2760}, {1440, 1800}, {2400, 1920}, {5400, 1680},
    {5760, 1440}, {5760, 2040}, {4320, 120},  {2640, 120},  {360, 840},   {840, 2520},  {120, 3240},  {4440, 2520},
    {3840, 240},  {1680, 3000}, {960, 120},   {1080, 1560}, {1680, 120},  {4200, 2160}, {120, 1200},  {600, 240},
    {2520, 3600}, {4560, 1800}, {4800, 240},  {120, 480},
}};

// The reward pictures, spread over the window.
constexpr std::array<QPoint, 20> dinoplaatsen{{
    {720, 3840},  {7560, 3240}, {2040, 3240}, {7320, 5160}, {5640, 2640},  {1200, 2040}, {10920, 5640},
    {5280, 6120}, {9240, 3960}, {360, 120},   {4920, 3720}, {3840, 1560},  {7320, 1920}, {9000, 120},
    {5880, 0},    {480, 6000},  {2880, 6240}, {5640, 4440}, {10440, 2640}, {3120, 120},
}};

// pernamen and perleft give, for divisor d at index d−1, the button's name and its left edge.
const std::array<const char*, 10> pernamen{"cmdeen", "cmdtwee",  "cmddrie", "cmdvier",  "cmdvijf",
                                           "cmdzes", "cmdzeven", "cmdacht", "cmdnegen", "cmdtien"};
constexpr std::array<int, 10> perleft{240, 1320, 2506, 3639, 4772, 5905, 7080, 8171, 9304, 10440};

QString getal(int n)
{
    return QString::number(n);
}

} // namespace

// Each per button passes its own d and each answer button its own number. The field reports the
// index of the cell clicked.
frmdelen::frmdelen() : Form("frmdelen", "Kijk en deel ", 11760, 8010, 0xFFD7EB)
{
    Image1.tip(common::logoTip);

    cmdstart.onClick([this] { cmdstart_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
    cmdnieuw.onClick([this] { cmdnieuw_Click(); });
    cmdnieuw2.onClick([this] { cmdnieuw2_Click(); });
    for (int d = 1; d <= 10; ++d)
        perknoppen[std::size_t(d - 1)]->onClick([this, d] { cmdper_Click(d); });
    for (int k = 1; k <= 10; ++k)
        antwoordknoppen[std::size_t(k - 1)]->onClick([this, k] { cmdlinks_Click(k); });
    veld.lbl100veld.onClick([this](int index) { lbl100veld_Click(index); });
}

// ---- the design

forms::ControlArray<forms::Image> frmdelen::maakDinos()
{
    // Twenty reward pictures, dino0 to dino19, each at its own place in dinoplaatsen, all hidden.
    forms::ControlArray<forms::Image> dinos;
    for (int i = 0; i < 20; ++i) {
        const QPoint p = dinoplaatsen[std::size_t(i)];
        dinos.add(image("imgdino", i, {p.x(), p.y(), 480, 480}).picture(QStringLiteral("dino%1").arg(i)).hidden());
    }
    return dinos;
}

// One hundred butterflies built inside the frame "verdeel", index i at bolplaatsen[i]. A cell
// click shows the first product of them, so a product needs at most 100.
forms::ControlArray<forms::Image> frmdelen::maakBollen()
{
    forms::ControlArray<forms::Image> bollen;
    forms::Builder inVerdeel = forms::Builder(*this).in(Frameverdeel);
    for (int i = 0; i < 100; ++i) {
        const QPoint p = bolplaatsen[std::size_t(i)];
        bollen.add(inVerdeel.image("imgbol", i, {p.x(), p.y(), 240, 240}).picture("bol").hidden());
    }
    return bollen;
}

std::array<forms::CommandButton*, 10> frmdelen::maakPerknoppen()
{
    std::array<forms::CommandButton*, 10> knoppen{};
    for (int d = 1; d <= 10; ++d)
        knoppen[std::size_t(d - 1)] =
            &button(pernamen[std::size_t(d - 1)], {perleft[std::size_t(d - 1)], 7080, 975, 615})
                 .graphical(0xE100)
                 .font("MS Sans Serif", 12)
                 .caption(QStringLiteral("per %1").arg(d))
                 .hidden();
    return knoppen;
}

std::array<forms::CommandButton*, 10> frmdelen::maakAntwoordknoppen()
{
    std::array<forms::CommandButton*, 10> knoppen{};
    // Ten answer buttons in one row, 480 twips apart, captioned 1 to 10.
    for (int k = 1; k <= 10; ++k)
        knoppen[std::size_t(k - 1)] =
            &button(QStringLiteral("cmdlinks%1").arg(k), {600 + 480 * (k - 1), 5040, 495, 495})
                 .font("MS Sans Serif", 12, true)
                 .caption(getal(k))
                 .hidden();
    return knoppen;
}

forms::Label& frmdelen::rijLabel(const QString& naam, int left, int width)
{
    return label(naam, {left, 4320, width, 735}).back(donkerrood).fore(0xFFFFFF).font("Arial", 27.75).centre();
}

forms::Label& frmdelen::tekstLabel(const QString& naam, const forms::Twips& plaats)
{
    return label(naam, plaats).back(donkerrood).fore(0xFFFFFF).font("Arial", 14.25).centre().hidden();
}

forms::Label& frmdelen::tellerLabel(const QString& naam, int left)
{
    return label(naam, {left, 5760, 975, 735})
        .back(tellergroen)
        .fore(0xFFFFFF)
        .font("Arial", 27.75)
        .centre()
        .caption(QStringLiteral("0"));
}

// ---- the series

void frmdelen::Form_Load()
{
    // Loading or reactivating the window centres it and starts the counters at 0, so each time it
    // is shown a fresh series begins.
    centreer();
    tellersOpNul();
}

void frmdelen::Form_Activate()
{
    centreer();
    tellersOpNul();
}

void frmdelen::tellersOpNul()
{
    teller = 0;
    totaal = 0;
    lblteller.setCaption(getal(teller));
    lbltotaal.setCaption(getal(totaal));
}

void frmdelen::cmdstart_Click()
{
    // Fills the product field. The cells hold no number until this runs.
    veld.vulproductveld();
    Frameverdeel.show();
    veld.frameveld.show();
    cmdstart.hide();
    cmdstop.hide();
    lblmemo2.setCaption(QStringLiteral(" maak 20 oefeningen")).show();
}

// A cell without a number (every cell before start) does nothing. Cell 0 cannot be divided: the
// next-exercise button takes the child back to the field.
void frmdelen::lbl100veld_Click(int index)
{
    const std::optional<std::int16_t> n = veld.getal(index);
    if (!n)
        return;
    Frameverdeel.show();
    lbluitkomst.setCaption(getal(*n));
    lblproduct.setCaption(getal(*n));
    product = *n;
    veld.frameveld.hide();
    lbluitkomst.show();
    // Shows one butterfly for each unit of the number clicked.
    for (int i = 0; i < product; ++i)
        imgbol(i).show();
    if (product == 0) {
        lblmemo.setCaption(QStringLiteral(" 0 is niet deelbaar")).show();
        cmdnieuw.show();
        return;
    }
    // Only divisors that leave no remainder and give at most ten groups get a button, matching the
    // ten answer buttons. Example: 12 offers per 2, 3, 4 and 6. Per 1 would give 12 groups and per
    // 12 does not exist.
    for (int d = 1; d <= 10; ++d)
        if (product % d == 0 && product / d <= 10)
            perknoppen[std::size_t(d - 1)]->show();
}

void frmdelen::cmdper_Click(int d)
{
    // "Per d" means groups of d, so deler holds the number of groups and quotient holds d.
    // Example: 12 per 3 gives deler 4, quotient 3, the correct answer 4, and later the text "12 =
    // 4 x 3".
    Frameverdeel.hide();
    verbergperknoppen();
    groepjes.toongroepjesvan(d);
    toonantwoorden();
    lblquotient.setCaption(getal(d));
    deler = std::int16_t(product / d);
    quotient = std::int16_t(d);
    const QString n = getal(product);
    lblmemo2
        .setCaption(QStringLiteral("hoeveel keer ") + getal(d) + QStringLiteral(" in ") + n + QStringLiteral(" ? ") +
                    forms::CRLF + QStringLiteral("hoeveel maal ") + getal(d) + QStringLiteral(" in ") + n +
                    QStringLiteral(" ? "))
        .show();
    groepjes.toonkaders(deler);
}

void frmdelen::cmdlinks_Click(int k)
{
    // Every answer counts toward the series, right or wrong.
    ++totaal;
    lbltotaal.setCaption(getal(totaal));
    lbldeler.setCaption(getal(k));
    verbergantwoorden();
    lblmemo.setCaption(getal(product) + QStringLiteral(" = ") + getal(deler) + QStringLiteral(" x ") + getal(quotient));
    cmdnieuw.show();
    const QString groepjesTekst =
        forms::CRLF + QStringLiteral(" je ziet ") + getal(deler) + QStringLiteral(" groepjes van ") + getal(quotient);
    // The answer is right when it equals the number of groups.
    if (k == deler) {
        ++teller;
        lblteller.setCaption(getal(teller));
        lblmemo2.setCaption(QStringLiteral("JUIST ") + groepjesTekst).show();
    } else {
        lblmemo2.setCaption(QStringLiteral("FOUT ") + groepjesTekst).show();
        // A wrong answer shows Line1 and turns the counter panel red until next exercise or new
        // series restores green.
        Line1.show();
        kleurrood();
    }
    controleereinde();
}

void frmdelen::controleereinde()
{
    // Does nothing until the 20th answer, so it is safe to call after every answer.
    if (totaal != reekslengte)
        return;
    Frameverdeel.hide();
    veld.frameveld.hide();
    groepjes.verberggroepjes();
    // One reward picture for each correct answer, 0 to 20 of them.
    for (int i = 0; i < teller; ++i)
        imgdino(i).show();
    cmdnieuw2.show();
    // At the end only new series and stop stay offered.
    cmdnieuw.hide();
    cmdstop.show();
    for (forms::Label* l : {&lblmemo2, &lblmemo, &lblproduct, &lbldeler, &lblquotient})
        l->setCaption(QString());
    lblmemo.hide();
    lblmemo2.hide();
}

// What next exercise, new series and stop clear alike: the groups, the butterflies, the texts and the
// equation, with the product field back in view.
void frmdelen::wisoefening()
{
    // Each of the 100 places is hidden both as a loose butterfly and as a green butterfly in the
    // groups.
    groepjes.verberggroepjes();
    for (int i = 0; i < 100; ++i) {
        imgbol(i).hide();
        groepjes.imgbolgroen(i).hide();
    }
    lblmemo2.hide();
    lblmemo2.setCaption(QString());
    Line1.hide();
    verbergperknoppen();
    Frameverdeel.hide();
    lbluitkomst.hide();
    veld.frameveld.show();
    // Comes after verbergperknoppen, which shows lblmemo, so the message ends up hidden.
    lblmemo.hide();
    lblproduct.setCaption(QString());
    lbldeler.setCaption(QString());
    lblquotient.setCaption(QString());
    cmdnieuw.hide();
}

void frmdelen::cmdnieuw_Click()
{
    // Zeroing product and turning the counters green again undo what the exercise left behind.
    // Score and total stay.
    product = 0;
    wisoefening();
    kleurgroen();
}

void frmdelen::cmdnieuw2_Click()
{
    // A new series keeps the numbers in the field, so cells can be clicked at once without start,
    // which stays hidden.
    for (auto& [i, dino] : imgdino)
        dino->hide();
    wisoefening();
    tellersOpNul();
    cmdnieuw2.hide();
    cmdstart.hide();
    kleurgroen();
}

// Stop leaves the window as it first opened (an empty product field, start and stop), so that it can
// be used again whenever it is shown again.
void frmdelen::cmdstop_Click()
{
    for (auto& [i, dino] : imgdino)
        dino->hide();
    wisoefening();
    lblmemo.setCaption(QString());
    // Empties the field, so cell clicks do nothing until start fills it again.
    veld.wisnummers();
    tellersOpNul();
    cmdnieuw2.hide();
    kleurgroen();
    cmdstart.show();
    cmdstop.show();
    forms::show(QStringLiteral("frmkiesbasis"));
    Hide();
}

// ---- small procedures

void frmdelen::verbergperknoppen()
{
    // Hiding the per buttons also brings the message label into view.
    for (forms::CommandButton* knop : perknoppen)
        knop->hide();
    lblmemo.show();
}

void frmdelen::verbergantwoorden()
{
    for (forms::CommandButton* knop : antwoordknoppen)
        knop->hide();
}

void frmdelen::toonantwoorden()
{
    for (forms::CommandButton* knop : antwoordknoppen)
        knop->show();
}

void frmdelen::kleurrood()
{
    kleurtellers(common::kleur::fout);
}

void frmdelen::kleurgroen()
{
    kleurtellers(tellergroen);
}

// The counters and their panel share one colour, and the panel's border takes that colour too.
void frmdelen::kleurtellers(std::uint32_t kleur)
{
    lblteller.setBackColor(kleur);
    lbltotaal.setBackColor(kleur);
    Shape2.setBackColor(kleur);
    Shape2.borderColour(kleur);
}

} // namespace muldiv
