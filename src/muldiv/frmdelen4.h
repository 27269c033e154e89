/*
 * Declares the drill form as member controls that are built in declaration order by the form's
 * factory calls and the helpers blauw, vraagLabel, tafelknop and maakAntwoorden. Those helpers use
 * only constants and their arguments, so they can run while the members are still being
 * initialised. Six 16-bit numbers follow the controls and hold the current question and the series
 * score.
 */
#pragma once

#include "forms/form.h"

#include <array>
#include <cstdint>

namespace muldiv {

// Division facts of the tables 2 to 10 in series of 20: the child picks a table, reads the division
// and clicks one of ten answers; a wrong answer shows the table as help.
class frmdelen4 : public forms::Form {
public:
    frmdelen4();

private:
    // The stroke lies on the equals sign, and the question lies on the decoration.
    forms::Line& Line1 = line("Line1", 4800, 1560, 4560, 1920).colour(0xFFFFFF).lineWidth(5).hidden();
    // The question row lies at top 1440 with lefts 1200, 2280, 3240, 4200 and 5160; lbluitkomst
    // takes the quotient's place and shows the clicked answer.
    forms::Label& lblproduct = vraagLabel("lblproduct", 1200);
    forms::Label& lbdeel = vraagLabel("lbdeel", 2280).caption(":");
    forms::Label& lbldeler = vraagLabel("lbldeler", 3240);
    forms::Label& lblgelijk = vraagLabel("lblgelijk", 4200).caption("=");
    forms::Label& lbluitkomst = vraagLabel("lbluitkomst", 5160);
    // A hidden holder for the right answer next to lbluitkomst; only its caption is written.
    forms::Label& lblquotient = label("lblquotient", {5280, 1320, 975, 735}).hidden();
    forms::Label& lblmemo = blauw(label("lblmemo", {1200, 2520, 4815, 855})).font("Arial", 15.75, true);
    // The decoration is made after the question labels, so it lies behind them.
    forms::Image& Image1 = image("Image1", {0, 0, 7530, 5280}).picture("sierprentdelen");

    // The answer buttons cmdlinks1 … cmdlinks10 (element k - 1 answers k).
    std::array<forms::CommandButton*, 10> cmdlinks = maakAntwoorden();
    // The blue band covers 5520 to 7095, behind both rows of table buttons.
    forms::Shape& Shape1 =
        shape("Shape1", {0, 5520, 7455, 1575}).opaque().back(0xB40000).borderColour(0xDAA0A0).borderWidth(5);
    // The third argument is the button's place: its row comes from place < 5 and its column from
    // place % 5.
    forms::CommandButton& cmdtwee = tafelknop("cmdtwee", ":  2", 0);
    forms::CommandButton& cmddrie = tafelknop("cmddrie", ": 3", 1);
    forms::CommandButton& cmdvier = tafelknop("cmdvier", ": 4", 2);
    forms::CommandButton& cmdvijf = tafelknop("cmdvijf", ": 5", 3);
    forms::CommandButton& cmdzes = tafelknop("cmdzes", ": 6", 4);
    forms::CommandButton& cmdzeven = tafelknop("cmdzeven", ": 7", 5);
    forms::CommandButton& cmdacht = tafelknop("cmdacht", ": 8", 6);
    forms::CommandButton& cmdnegen = tafelknop("cmdnegen", ": 9", 7);
    forms::CommandButton& cmdtien = tafelknop("cmdtien", ": 10", 8);
    forms::CommandButton& cmdstart = tafelknop("cmdstart", "alles", 9);

    // The rewards lie in front of the help table on the right panel.
    forms::ControlArray<forms::Image> imgspace = array<forms::Image>("imgspace", 0, 19, [](int i) {
        // Element i gives reward i its left and top in three columns (8280, 9600, 10800), in an
        // order that scatters successive rewards over the panel.
        static constexpr std::array<std::array<int, 2>, 20> plekken{
            {{8280, 4032}, {9600, 1028},  {8280, 720},  {10800, 4032}, {8280, 2928}, {10800, 2928}, {8280, 5136},
             {8280, 6240}, {10800, 1824}, {9600, 1936}, {9600, 3752},  {9600, 5568}, {9600, 4660},  {10800, 6240},
             {10800, 720}, {8280, 1824},  {9600, 120},  {10800, 5136}, {9600, 6480}, {9600, 2844}}};
        return forms::Twips{plekken[i][0], plekken[i][1], 480, 480};
    });
    // The help label fits inside Shape2 (7800, 0, 4095 × 7095), and Shape2 is made after it so it
    // lies behind.
    forms::Label& lblhulp = blauw(label("lblhulp", {7920, 240, 3735, 6735})).font("Arial", 21.75, true).hidden();
    forms::Shape& Shape2 =
        shape("Shape2", {7800, 0, 4095, 7095}).opaque().back(0xB40000).borderColour(0xDAA0A0).borderWidth(5);
    // lblteller, the slash Line2 and lbltotaal read as "right / answered" on Shape3.
    forms::Label& lblteller = blauw(label("lblteller", {6240, 7200, 975, 615})).font("Arial", 27.75);
    forms::Line& Line2 = line("Line2", 7680, 7200, 7440, 7800).colour(0xFFFFFF).lineWidth(5);
    forms::Label& lbltotaal = blauw(label("lbltotaal", {8280, 7200, 975, 615})).font("Arial", 27.75);
    forms::Shape& Shape3 = shape("Shape3", {5880, 7200, 3495, 615}).opaque().back(0xB40000).borderColour(0xB40000);
    forms::CommandButton& cmdstop =
        button("cmdstop", {1440, 7200, 1215, 615}).graphical(0x000080).picture("stopknop").tip("STOP");
    // The button stays hidden until controleereinde shows it after the 20th answer.
    forms::CommandButton& cmdnieuw =
        button("cmdnieuw", {3360, 7200, 1215, 615}).graphical(0xDAA0A0).picture("space16").hidden();
    forms::Image& Image2 = image("Image2", {11280, 7440, 480, 420}).picture("logo");

    // tafel is the divisor from 1 to 10; product = tafel × oplossing is at most 100; teller and
    // totaal run from 0 to 20.
    std::int16_t tafel = 0;
    std::int16_t oplossing = 0;
    std::int16_t product = 0;
    std::int16_t antwoord = 0;
    std::int16_t teller = 0;
    std::int16_t totaal = 0;

    forms::Label& blauw(forms::Label& l);
    forms::Label& vraagLabel(const QString& naam, int left);
    forms::CommandButton& tafelknop(const QString& naam, const QString& opschrift, int plek);
    std::array<forms::CommandButton*, 10> tafelknoppen() const;
    std::array<forms::CommandButton*, 10> maakAntwoorden();

    void Form_Load() override;
    void kiesTafel(int deler);
    void cmdlinks_Click(int k);
    void controleer();
    void toontafel(int deler);
    void nieuwevraag();
    void toontafelknoppen();
    void verbergtafelknoppen();
    void toonantwoorden();
    void verbergantwoorden();
    void controleereinde();
    void cmdnieuw_Click();
    void cmdstop_Click();
    void nieuweReeks();
};

} // namespace muldiv
