/*
 * Runs the division drill, where the child picks a table and clicks one of ten answers. kiesTafel
 * starts each question: it calls nieuwevraag, then draws the divisor tafel and the answer
 * oplossing and shows product : tafel. cmdlinks_Click stores the clicked answer in antwoord. It
 * then calls controleer, which updates teller and totaal and shows praise or help. Last comes
 * controleereinde, which ends the series after 20 answers. nieuweReeks clears this state for both
 * the new-series button and the stop button.
 */
#include "muldiv/frmdelen4.h"

#include "common/logo.h"
#include "common/random.h"
#include "forms/registry.h"

namespace muldiv {

using forms::CRLF;

namespace {
constexpr std::uint32_t donkerblauw = 0xB40000;
constexpr std::uint32_t lila = 0xDAA0A0;
constexpr std::uint32_t oranje = 0x5B91FF;
constexpr std::uint32_t groen = 35328;
constexpr std::uint32_t rood = 2042364;
constexpr int reekslengte = 20;

const QString streep = QStringLiteral(" ________________________");

// "  2 : 2 =   1 ", " 12 : 3 =   4 ", "100 : 10 = 10 ": blanks line the products and quotients up.
QString tafelregel(int k, int deler)
{
    const int p = k * deler;
    QString voor;
    if (deler == 2)
        voor = p < 10 ? "  " : " ";
    else if (deler == 10)
        voor = p < 100 ? "  " : "";
    else
        voor = p < 10 ? "   " : " ";
    return voor + QString::number(p) + " : " + QString::number(deler) + " = " + (k < 10 ? "  " : "") +
           QString::number(k) + " ";
}

} // namespace

frmdelen4::frmdelen4() : Form("frmdelen4", "Deling automatiseren", 11880, 7935, oranje)
{
    // Reward picture i shows the image "space<i>" and stays hidden until a series ends.
    for (auto& [i, prent] : imgspace)
        prent->picture(QStringLiteral("space%1").arg(i)).hide();
    Image2.tip(common::logoTip);

    // Elements 0 to 8 are cmdtwee to cmdtien, so element i asks table i + 2, and element 9
    // (cmdstart) is wired separately with 0 for a drawn table.
    const std::array<forms::CommandButton*, 10> knoppen = tafelknoppen();
    for (int i = 0; i < 9; ++i)
        knoppen[i]->onClick([this, i] { kiesTafel(i + 2); });
    cmdstart.onClick([this] { kiesTafel(0); });
    for (int k = 1; k <= 10; ++k)
        cmdlinks[k - 1]->onClick([this, k] { cmdlinks_Click(k); });
    cmdnieuw.onClick([this] { cmdnieuw_Click(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
}

std::array<forms::CommandButton*, 10> frmdelen4::maakAntwoorden()
{
    std::array<forms::CommandButton*, 10> knoppen{};
    // The buttons sit 480 twips apart but are 495 wide, so neighbours overlap by 15: k = 1 starts
    // at 1200 and k = 10 at 5520.
    for (int k = 1; k <= 10; ++k)
        knoppen[k - 1] = &button("cmdlinks" + QString::number(k), {1200 + 480 * (k - 1), 3720, 495, 495})
                              .font("MS Sans Serif", 12, true)
                              .caption(QString::number(k))
                              .hidden();
    return knoppen;
}

forms::Label& frmdelen4::blauw(forms::Label& l)
{
    return l.back(donkerblauw).fore(0xFFFFFF).centre();
}

forms::Label& frmdelen4::vraagLabel(const QString& naam, int left)
{
    return blauw(label(naam, {left, 1440, 975, 735})).font("Arial", 27.75, true);
}

forms::CommandButton& frmdelen4::tafelknop(const QString& naam, const QString& opschrift, int plek)
{
    // Places 0 to 4 form the top row at 5760 and places 5 to 9 the row at 6360, with the column
    // from plek % 5. For example, cmdnegen (place 7) lands at 3060, 6360.
    static constexpr std::array<int, 5> links{240, 1650, 3060, 4470, 5880};
    return button(naam, {links[plek % 5], plek < 5 ? 5760 : 6360, 1215, 495})
        .graphical(lila)
        .font("Arial", 14.25)
        .caption(opschrift);
}

std::array<forms::CommandButton*, 10> frmdelen4::tafelknoppen() const
{
    return {&cmdtwee, &cmddrie, &cmdvier, &cmdvijf, &cmdzes, &cmdzeven, &cmdacht, &cmdnegen, &cmdtien, &cmdstart};
}

void frmdelen4::Form_Load()
{
    centreer();
    setBackColor(oranje);
    teller = 0;
    totaal = 0;
    lblteller.setCaption("0");
    lbltotaal.setCaption("0");
}

// A table button, or "alles" (0), which draws the divisor from 1 to 10.
void frmdelen4::kiesTafel(int deler)
{
    // Clearing comes first so that colour, stroke and help from the previous answer are gone
    // before the new question shows; the stop button stays hidden while a series runs.
    nieuwevraag();
    cmdstop.hide();
    common::Randomize();
    tafel = std::int16_t(deler != 0 ? deler : common::Int(common::Rnd() * 10 + 1));
    lbldeler.setCaption(QString::number(tafel));
    // The answer is drawn and the product is built from it, so the division always comes out
    // whole: tafel 7 and oplossing 6 give 42 : 7.
    oplossing = std::int16_t(common::Int(common::Rnd() * 10 + 1));
    lblquotient.setCaption(QString::number(oplossing));
    product = std::int16_t(tafel * oplossing);
    lblproduct.setCaption(QString::number(product));
}

void frmdelen4::cmdlinks_Click(int k)
{
    lbluitkomst.setCaption(QString::number(k));
    antwoord = std::int16_t(k);
    // controleer must run before controleereinde, which reads the totaal it has just raised.
    controleer();
    // The table buttons return here, but controleereinde hides them again after the 20th answer.
    toontafelknoppen();
    verbergantwoorden();
    controleereinde();
}

void frmdelen4::controleer()
{
    // totaal counts every answer, while teller counts only the right ones.
    ++totaal;
    lbltotaal.setCaption(QString::number(totaal));
    if (antwoord == oplossing) {
        ++teller;
        lblteller.setCaption(QString::number(teller));
        setBackColor(groen);
        // A right answer restates the division as a product, for example "42 = 7 x 6". The return
        // skips the red background and the help.
        lblmemo.setCaption(" dat is juist" + CRLF + QString::number(product) + " = " + QString::number(tafel) + " x " +
                           QString::number(oplossing));
        return;
    }
    setBackColor(rood);
    Line1.show();
    lblmemo.setCaption(" dat is fout");
    // The divisor 1, which only "alles" draws, has no help table.
    if (tafel >= 2)
        toontafel(tafel);
}

void frmdelen4::toontafel(int deler)
{
    lblhulp.show();
    // The help is a heading, a rule, the ten lines k = 1 … 10 each on its own line, and a closing
    // rule.
    QString tekst = " even herhalen " + streep;
    for (int k = 1; k <= 10; ++k)
        tekst += CRLF + tafelregel(k, deler);
    lblhulp.setCaption(tekst + streep);
}

void frmdelen4::nieuwevraag()
{
    lbluitkomst.setCaption("");
    setBackColor(oranje);
    lblhulp.setCaption("");
    lblhulp.hide();
    Line1.hide();
    // Answers are shown and table buttons hidden, so the child must answer before choosing another
    // table.
    toonantwoorden();
    verbergtafelknoppen();
    lblmemo.setCaption("");
}

void frmdelen4::toontafelknoppen()
{
    for (forms::CommandButton* knop : tafelknoppen())
        knop->show();
}

void frmdelen4::verbergtafelknoppen()
{
    for (forms::CommandButton* knop : tafelknoppen())
        knop->hide();
}

void frmdelen4::toonantwoorden()
{
    for (forms::CommandButton* knop : cmdlinks)
        knop->show();
}

void frmdelen4::verbergantwoorden()
{
    for (forms::CommandButton* knop : cmdlinks)
        knop->hide();
}

void frmdelen4::controleereinde()
{
    if (totaal != reekslengte)
        return;
    // Only the first teller rewards appear: 17 right out of 20 shows imgspace 0 … 16.
    for (int i = 0; i < teller; ++i)
        imgspace(i).show();
    // Hiding the table buttons again leaves only new series and stop as ways on.
    verbergtafelknoppen();
    cmdnieuw.show();
    cmdstop.show();
    lblhulp.setCaption("");
    lblmemo.setCaption("");
}

// What new series and stop both reset; new series also forgets the expected answer.
void frmdelen4::nieuweReeks()
{
    for (auto& [i, prent] : imgspace)
        prent->hide();
    teller = 0;
    totaal = 0;
    lblteller.setCaption("0");
    lbltotaal.setCaption("0");
    lblproduct.setCaption("");
    lbldeler.setCaption("");
    // nieuwevraag shows the answer buttons, but no question is set yet, so they are hidden again
    // and the table buttons offered instead.
    nieuwevraag();
    verbergantwoorden();
    toontafelknoppen();
    cmdnieuw.hide();
}

void frmdelen4::cmdnieuw_Click()
{
    nieuweReeks();
    lblquotient.setCaption("");
}

void frmdelen4::cmdstop_Click()
{
    // The form is reset before it hides, so the next time it is shown it starts from zero.
    nieuweReeks();
    forms::show(QStringLiteral("frmkiesbasis"));
    Hide();
}

} // namespace muldiv
