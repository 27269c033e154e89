#pragma once

#include "forms/form.h"
#include "muldiv/groepjes.h"
#include "muldiv/productveld.h"

#include <array>
#include <cstdint>

namespace muldiv {

// Division as making equal groups: the child clicks a product, sees that many loose butterflies,
// chooses a group size, sees the groups and answers how many there are. A series has 20 answers and
// ends with one reward picture per right answer.
class frmdelen : public forms::Form {
public:
    frmdelen();

private:
    // The controls are made in this order on purpose, because where they overlap the one made first lies
    // in front: the reward pictures over everything they touch, the stroke Line1 over the "=" it strikes
    // through, the slash Line2 over the counters' panel; the stop button over "per 3", which lies wholly
    // inside it; and on the product field each cell over the cells after it.
    forms::ControlArray<forms::Image> imgdino = maakDinos();
    forms::Line& Line1 = line("Line1", 3720, 4440, 3600, 4800).colour(0xFFFFFF).lineWidth(5).hidden();
    forms::Line& Line2 = line("Line2", 9600, 5760, 9120, 6480).colour(0xFFFFFF).lineWidth(5);
    forms::Label& lblproduct = rijLabel("lblproduct", 600, 975);
    forms::Label& lbdeel = rijLabel("lbdeel", 1560, 855).caption(":");
    forms::Label& lbldeler = rijLabel("lbldeler", 2400, 855);
    forms::Label& lblgelijk = rijLabel("lblgelijk", 3240, 855).caption("=");
    forms::Label& lblquotient = rijLabel("lblquotient", 4080, 1335);
    forms::Label& lblmemo = tekstLabel("lblmemo", {600, 5040, 4815, 615});
    forms::Label& lblmemo2 = tekstLabel("lblmemo2", {600, 5640, 4815, 855});
    forms::Label& lblteller = tellerLabel("lblteller", 7560);
    forms::Label& lbltotaal = tellerLabel("lbltotaal", 9600);
    forms::Shape& Shape2 = shape("Shape2", {7200, 5640, 3495, 975}).opaque().back(0x6F00);
    forms::Image& Image1 = image("Image1", {11160, 6360, 480, 420}).picture("logo");
    forms::Shape& Shape1 = shape("Shape1", {120, 6840, 11655, 1095}, forms::ShapeKind::RoundedRectangle)
                               .opaque()
                               .back(0xAAFFAA)
                               .borderColour(0x6F00)
                               .borderWidth(5);

    forms::CommandButton& cmdstart =
        button("cmdstart", {8040, 7080, 1215, 615}).graphical(0xC000C0).picture("startknop");
    forms::CommandButton& cmdstop =
        button("cmdstop", {2400, 7080, 1215, 615}).graphical(0x80).picture("stopknop").tip("STOP");
    forms::CommandButton& cmdnieuw =
        button("cmdnieuw", {6160, 7080, 1215, 615}).graphical(0xC4).picture("nieuwknop").hidden();
    forms::CommandButton& cmdnieuw2 =
        button("cmdnieuw2", {4280, 7080, 1215, 615}).graphical(0xC4).picture("nieuwknop").hidden();
    // cmdeen … cmdtien, "per 1" … "per 10": the button of group size d at index d − 1.
    std::array<forms::CommandButton*, 10> perknoppen = maakPerknoppen();
    // cmdlinks1 … cmdlinks10: the button answering k at index k − 1.
    std::array<forms::CommandButton*, 10> antwoordknoppen = maakAntwoordknoppen();

    forms::Frame& Frameverdeel = frame("Frameverdeel", {0, 0, 6255, 4215}).caption("verdeel ").back(0xC7C7C7).hidden();
    forms::Label& lbluitkomst = label("lbluitkomst", {5040, 3360, 1095, 615})
                                    .in(Frameverdeel)
                                    .back(0xC4)
                                    .fore(0xFFFFFF)
                                    .font("Arial", 27.75)
                                    .centre()
                                    .hidden();
    forms::ControlArray<forms::Image> imgbol = maakBollen();
    Productveld veld{*this};
    Groepjes groepjes{*this};

    std::int16_t product = 0;
    std::int16_t deler = 0;
    std::int16_t quotient = 0;
    std::int16_t teller = 0;
    std::int16_t totaal = 0;

    forms::ControlArray<forms::Image> maakDinos();
    forms::ControlArray<forms::Image> maakBollen();
    std::array<forms::CommandButton*, 10> maakPerknoppen();
    std::array<forms::CommandButton*, 10> maakAntwoordknoppen();
    forms::Label& rijLabel(const QString& naam, int left, int width);
    forms::Label& tekstLabel(const QString& naam, const forms::Twips& plaats);
    forms::Label& tellerLabel(const QString& naam, int left);

    void Form_Load() override;
    void Form_Activate() override;
    void cmdstart_Click();
    void lbl100veld_Click(int index);
    void cmdper_Click(int d);
    void cmdlinks_Click(int k);
    void cmdnieuw_Click();
    void cmdnieuw2_Click();
    void cmdstop_Click();

    void controleereinde();
    void wisoefening();
    void tellersOpNul();
    void verbergperknoppen();
    void verbergantwoorden();
    void toonantwoorden();
    void kleurrood();
    void kleurgroen();
    void kleurtellers(std::uint32_t kleur);
};

} // namespace muldiv
