/*
 * Builds and drives the board that both number windows share. The constructor makes every control
 * with its place and look, and leaves the picture arrays hidden. A window starts with wisoefening
 * and trekGetal, uses the word and verdict methods to show results, and finishes with
 * sluitOefening or naarkeuzebord. The drawn digits and number stay in fields that the windows
 * read, so trekGetal must run before anything that shows or checks them.
 */
#include "sequences/getalvormbord.h"

#include "common/getalwoorden.h"
#include "common/kleuren.h"
#include "common/random.h"
#include "forms/registry.h"

#include <QFontMetricsF>

namespace sequences {

namespace {

constexpr std::uint32_t bandblauw = 0xA87200; // the answer band and the labels on it
constexpr std::uint32_t geel = 0xFFFF;
constexpr std::uint32_t paneel = 0xC0;
constexpr std::uint32_t strook = 0x91FFFF; // the bands behind the two rows of letters
constexpr double letterGrootte = 36;

// Plates fill two rows of five columns: k = 1 and 2 share x = 480 and stack at y = 1440 and 2640,
// and k = 10 lands at x = 480 + 960 × 4 = 4320, y = 2640.
forms::Twips honderdPlaats(int k)
{
    return {480 + 960 * ((k - 1) / 2), 1440 + 1200 * ((k - 1) % 2), 900, 900};
}
// Rods stack in one column 240 apart, so k = 10 sits at y = 1320 + 240 × 9 = 3480.
forms::Twips tienPlaats(int k)
{
    return {6960, 1320 + 240 * (k - 1), 900, 90};
}
// Cubes pair up like the plates but 240 apart: k = 3 sits at x = 9360 + 240 = 9600, y = 1320.
forms::Twips eenPlaats(int k)
{
    return {9360 + 240 * ((k - 1) / 2), 1320 + 240 * ((k - 1) % 2), 150, 135};
}

// Gives a label the look that all six letter labels share, with only the text and colours varying.
// It returns the label so the call can sit inside a member initialiser.
forms::Label& letter(forms::Label& l, const QString& tekst, std::uint32_t achtergrond, std::uint32_t tekstkleur)
{
    return l.back(achtergrond).fore(tekstkleur).font("Arial", letterGrootte).centre().caption(tekst);
}

} // namespace

// Members are initialised in declaration order, so bouwen_ is set before imgpijl and lblmaak test
// it. Only a board made with Soort::Bouwen has those two; on any other board both hold null.
Getalvormbord::Getalvormbord(const QString& naam, const QString& titel, Soort soort)
    : Form(naam, titel, 11880, 7935, 0x8000000F), bouwen_(soort == Soort::Bouwen),
      img100H(array<forms::Image>("img100H", 1, 10, honderdPlaats)),
      img10T(array<forms::Image>("img10T", 1, 10, tienPlaats)), img1E(array<forms::Image>("img1E", 1, 10, eenPlaats)),
      lblH(letter(label("lblH", {1920, 120, 1335, 855}), "H", 0xFF8080, 0xFFFFFF)),
      lblT(letter(label("lblT", {6720, 120, 1335, 855}), "T", 0x80FF, 0xFFFFFF)),
      lblE(letter(label("lblE", {9240, 120, 1335, 855}), "E", 0xFFFFFF, 0)),
      lblcontroH(letter(label("lblcontroH", {2040, 3960, 1335, 855}), "H", 0xFF8080, 0xFFFFFF)),
      lblcontroT(letter(label("lblcontroT", {6720, 3960, 1335, 855}), "T", 0x80FF, 0xFFFFFF)),
      lblcontroE(letter(label("lblcontroE", {9240, 3960, 1335, 855}), "E", 0xFFFFFF, 0)),
      imgpijl(bouwen_ ? &image("imgpijl", {120, 3960, 600, 915}).picture("pijl").hidden() : nullptr),
      lblmaak(bouwen_ ? &label("lblmaak", {120, 5040, 1815, 495})
                             .centre()
                             .font("MS Sans Serif", 18)
                             .fore(geel)
                             .back(bandblauw)
                             .caption("maak :")
                             .hidden()
                      : nullptr),
      lblhonderd(
          label("lblhonderd", {1920, 5040, 3855, 495}).back(bandblauw).fore(geel).font("MS Sans Serif", 18).right()),
      lblleesgetal(label("lblleesgetal", {5880, 5040, 3855, 495}).back(bandblauw).fore(geel).font("MS Sans Serif", 18)),
      lblmemo(array<forms::Label>("lblmemo", 0, 1,
                                  [](int i) {
                                      // Two verdict labels flank the box: index 0 at x = 360 on
                                      // its left, index 1 at x = 9360 on its right.
                                      return forms::Twips{i == 0 ? 360 : 9360, 5520, 2055, 1095};
                                  })),
      Image1(image("Image1", {11280, 7320, 480, 420}).picture("logo")),
      Shape2(shape("Shape2", {360, 1200, 5055, 2535}).opaque().back(paneel).borderColour(paneel)),
      Shape1(shape("Shape1", {6720, 1200, 1335, 2535}).opaque().back(paneel).borderColour(paneel)),
      Shape3(shape("Shape3", {9240, 1200, 1335, 615}).opaque().back(paneel).borderColour(paneel)),
      Shape4(shape("Shape4", {-3360, 1080, 15480, 2775}).opaque().back(0x8000).borderColour(0xDFDF)),
      Shape7(shape("Shape7", {0, 0, 12015, 1095}).opaque().back(strook).borderColour(strook)),
      Shape8(shape("Shape8", {0, 3840, 12015, 1215}).opaque().back(strook).borderColour(strook)),
      Shape5(shape("Shape5", {0, 5040, 12015, 1695}).opaque().back(bandblauw).borderColour(bandblauw)),
      Shape6(shape("Shape6", {0, 6720, 12975, 1215}).opaque().back(0x6000BF).borderColour(0x6000BF)),
      txtsom(textBox("txtsom", {3000, 5520, 6135, 1095}).font("Arial", 36).centre().back(0xFFFFFF).fore(0)),
      cmdstop(button("cmdstop", {3000, 6960, 1815, 855}).graphical(0x80).picture("stopknop").tip("stop !").hidden()),
      cmdcontrole(button("cmdcontrole", {5160, 6960, 1815, 855})
                      .graphical(0xC0FFC0)
                      .picture("controleknop")
                      .tip("controle")
                      .hidden()),
      cmdstart(button("cmdstart", {7320, 6960, 1815, 855}).graphical(0xC000C0).picture("startknop").tip("start"))
{
    // Every piece starts hidden, and a window shows only as many as the drawn digits ask for.
    for (auto* rij : {&img100H, &img10T, &img1E})
        for (auto& [k, prent] : *rij)
            prent->hide();
    for (auto& [k, prent] : img100H)
        prent->picture("honderdplaat");
    for (auto& [k, prent] : img10T)
        prent->picture("tienstaaf");
    for (auto& [k, prent] : img1E)
        prent->picture("eenheid");
    for (auto& [i, memo] : lblmemo)
        memo->back(bandblauw).fore(0xFFFFFF).font("Arial", letterGrootte).centre();
}

void Getalvormbord::wisoefening()
{
    for (auto* rij : {&img100H, &img10T, &img1E})
        for (auto& [k, prent] : *rij)
            prent->hide();
    // The check labels get their letters back, replacing the digits that the previous check wrote
    // into them.
    lblcontroH.setCaption("H");
    lblcontroT.setCaption("T");
    lblcontroE.setCaption("E");
    txtsom.setText(QString());
    txtsom.setBackColor(common::kleur::wit);
    txtsom.setForeColor(common::kleur::zwart);
    // Reopens the box that sluitOefening disabled after the previous verdict.
    txtsom.setEnabled(true);
    for (forms::Label* l : {&lblhonderd, &lblleesgetal}) {
        l->setCaption(QString());
        l->setBackColor(bandblauw);
    }
    Shape5.setBackColor(bandblauw);
    // Empties both verdict labels and puts them back on the band colour that toonFout may have
    // replaced.
    zetOordeel(QString(), 0xFFFFFF, bandblauw);
}

void Getalvormbord::trekGetal()
{
    common::Randomize();
    // With the digits 1 … 9 the number lies between 111 and 999, so no place value is ever empty.
    cijferH = std::int16_t(common::Int(common::Rnd() * 9) + 1);
    cijferT = std::int16_t(common::Int(common::Rnd() * 9) + 1);
    cijferE = std::int16_t(common::Int(common::Rnd() * 9) + 1);
    // getalTE keeps the last two digits together for the tens-and-units word: the digits 4, 7 and
    // 2 give getalTE 72 and getal 472.
    getalTE = std::int16_t(10 * cijferT + cijferE);
    getal = std::int16_t(100 * cijferH + getalTE);
}

// Passes cijferH, so it shows nonsense unless trekGetal has run for this exercise.
void Getalvormbord::toonhonderdtalwoord()
{
    common::toonhonderdtalwoord(lblhonderd, cijferH, honderdtalwoord);
}

void Getalvormbord::toongetalwoord()
{
    // Works from getalTE alone; the hundreds part is left to toonhonderdtalwoord.
    common::toongetalwoord(lblleesgetal, getalTE);
}

void Getalvormbord::toonJuist()
{
    txtsom.setBackColor(common::kleur::juist);
    zetOordeel(QStringLiteral("goed zo"), geel, bandblauw);
}

// Unlike toonJuist, it also colours the word labels and the whole answer band, and wisoefening is
// what restores them.
void Getalvormbord::toonFout()
{
    txtsom.setBackColor(common::kleur::fout);
    txtsom.setForeColor(common::kleur::wit);
    for (forms::Label* l : {&lblleesgetal, &lblhonderd})
        l->setBackColor(common::kleur::fout);
    Shape5.setBackColor(common::kleur::fout);
    zetOordeel(QStringLiteral("FOUT"), 0xFFFFFF, common::kleur::fout);
}

void Getalvormbord::sluitOefening()
{
    txtsom.setEnabled(false);
    cmdcontrole.hide();
    cmdstart.show();
    cmdstop.show();
}

// Clearing before leaving means the window comes back empty when it is shown again.
void Getalvormbord::naarkeuzebord()
{
    wisoefening();
    forms::show(QStringLiteral("frmkiesbasis"));
    Hide();
}

// "goed zo" at the letters' size is wider than a verdict label: the size steps down until the verdict
// fits on one line, so it never breaks into a half-hidden second line.
void Getalvormbord::zetOordeel(const QString& tekst, std::uint32_t tekstkleur, std::uint32_t achtergrond)
{
    for (auto& [i, memo] : lblmemo) {
        memo->setCaption(tekst);
        memo->setForeColor(tekstkleur);
        memo->setBackColor(achtergrond);
        // Two units are held back from the content width so that text ending exactly at the edge
        // still counts as too wide.
        const double ruimte = memo->widget()->contentsRect().width() - 2;
        double grootte = letterGrootte;
        // The size is reset to the full size first, so a short verdict after a long one is not
        // left shrunk.
        memo->setFontSize(grootte);
        // Steps of 1.5 from 36 stop at 12 at the lowest, 36 − 1.5 × 16 = 12, even if the text
        // still does not fit there.
        while (grootte > 12 &&
               QFontMetricsF(memo->widget()->font(), memo->widget()).horizontalAdvance(tekst) > ruimte) {
            grootte -= 1.5;
            memo->setFontSize(grootte);
        }
    }
}

} // namespace sequences
