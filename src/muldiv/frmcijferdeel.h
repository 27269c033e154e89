/*
 * Declares the dealing window: the dividend's blocks on coloured panels, a digit panel with the
 * divisor buttons, nine group frames holding the dealt blocks, a sentence row, and start and stop.
 * Most controls are built in member initializers, in declaration order. The group-frame arrays are
 * built through frmdeler, so they must stay declared after it. The ten short integers hold one
 * drawn exercise between start and the divisor click.
 */
#pragma once

#include "forms/builder.h"
#include "forms/form.h"

#include <array>
#include <cstdint>

namespace muldiv {

// A three-digit number of blocks dealt into groups by a one-digit divisor, with the remainder left
// behind and the division written out.
class frmcijferdeel : public forms::Form {
public:
    frmcijferdeel();

private:
    // The dividend's blocks lie in front of their dark red panels.
    forms::ControlArray<forms::Image> img100H = array<forms::Image>("img100H", 0, 9, [](int i) {
        return forms::Twips{360 + 960 * (i / 2), 480 + 1200 * (i % 2), 900, 900};
    });
    // The ten bars lie in one column, 240 twips apart.
    forms::ControlArray<forms::Image> img10T = array<forms::Image>("img10T", 0, 9, [](int i) {
        return forms::Twips{5640, 480 + 240 * i, 900, 90};
    });
    forms::ControlArray<forms::Image> img1E = array<forms::Image>("img1E", 0, 9, [](int i) {
        return forms::Twips{6960 + 240 * (i / 2), 480 + 240 * (i % 2), 150, 135};
    });
    forms::ControlArray<forms::Label> lblmemo = array<forms::Label>("lblmemo", 0, 1, [](int i) {
        return forms::Twips{6840, 1320 + 720 * i, 1215, 615};
    });
    forms::Label& lblH = label("lblH", {0, 120, 5415, 2895}).back(0x0000C0);
    forms::ControlArray<forms::Label> lblT = array<forms::Label>("lblT", 0, 0, [](int) {
        return forms::Twips{5400, 120, 1455, 2895};
    });
    forms::ControlArray<forms::Label> lblshape2 = array<forms::Label>("lblshape2", 0, 1, [](int i) {
        return i == 0 ? forms::Twips{6840, 120, 1335, 1095} : forms::Twips{6840, 1200, 1335, 1815};
    });

    // The digit panel on its grey rectangle.
    forms::ControlArray<forms::TextBox> txtorde = array<forms::TextBox>("txtorde", 0, 2, [](int i) {
        return forms::Twips{9120 + 720 * i, 120, 735, 735};
    });
    forms::ControlArray<forms::TextBox> txtquotient = array<forms::TextBox>("txtquotient", 0, 2, [](int i) {
        return forms::Twips{9120 + 720 * i, 960, 735, 735};
    });
    forms::Label& Label1 = label("Label1", {9120, 1800, 2175, 495})
                               .back(0x808080)
                               .fore(0xFFFFFF)
                               .font("Arial", 18)
                               .caption("gedeeld door ");
    // All ten divisor buttons share one place, and start shows only the one for the drawn divisor.
    forms::ControlArray<forms::CommandButton> cmddeler = array<forms::CommandButton>("cmddeler", 0, 9, [](int) {
        return forms::Twips{9000, 2280, 2295, 735};
    });
    // Sits on the divisor buttons' place and shows the divisor once the button is gone.
    forms::Label& lbldelertje =
        label("lbldelertje", {9000, 2280, 2295, 735}).back(0x0080FF).font("Arial", 21.75).centre().hidden();
    forms::Shape& Shape1 = shape("Shape1", {8280, 0, 3615, 3135}).opaque().back(0x808080).borderColour(0x808080);

    // The groups: one frame each, with their blocks and the amount per group inside.
    forms::ControlArray<forms::Frame> frmdeler = array<forms::Frame>("frmdeler", 0, 8, [](int k) {
        return forms::Twips{1320 * k, 3120, 1335, 3975};
    });
    // One amount label per frame. The one in frame 6 stands 120 twips further right.
    forms::ControlArray<forms::Label> lbluitkomst = inGroepen<forms::Label>(
        "lbluitkomst", 0, 8, [](int k) { return k; },
        [](int k) {
            return forms::Twips{k == 6 ? 600 : 480, 0, 855, 255};
        });
    // Plate 0 and plate 1 both lie in the first group.
    forms::ControlArray<forms::Image> img100deel = inGroepen<forms::Image>(
        "img100deel", 0, 9, [](int i) { return i == 0 ? 0 : i - 1; },
        [](int) {
            return forms::Twips{240, 360, 900, 900};
        });
    // Element 0 takes the place of element 1. Element i ≥ 1 lies at top 1320+240·(i−1), so element
    // 9 is at 3240.
    std::array<forms::ControlArray<forms::Image>, 9> img10Tgroep = maakGroepen("img10T", 9, [](int i) {
        const int plek = i == 0 ? 1 : i;
        return forms::Twips{240, 1320 + 240 * (plek - 1), 900, 90};
    });
    // Cubes fill two rows, column by column. Element 5 has plek 5, which gives left 120+240·2 =
    // 600 and top 3480. Indices run to 10, while toon and verberg use 0 to 9.
    std::array<forms::ControlArray<forms::Image>, 9> img1Egroep = maakGroepen("img1E", 10, [](int i) {
        const int plek = i == 0 ? 1 : i;
        return forms::Twips{120 + 240 * ((plek - 1) / 2), 3480 + 240 * ((plek - 1) % 2), 150, 135};
    });

    // The sentence row.
    forms::Label& lbltot = zinLabel("lbltot", 120, 735);
    forms::Label& lbltekdeel = zinLabel("lbltekdeel", 840, 615).centre().caption(":");
    forms::Label& lbltekdelers = zinLabel("lbltekdelers", 1440, 495).centre();
    forms::Label& lbltekgelijk = zinLabel("lbltekgelijk", 1920, 615).centre().caption("=");
    forms::Label& lblQ = zinLabel("lblQ", 2520, 735).centre();
    forms::Label& lbltekrest = zinLabel("lbltekrest", 3240, 735).centre().caption("rest");
    forms::Label& lblrest = zinLabel("lblrest", 3960, 495);

    forms::CommandButton& cmdstart =
        button("cmdstart", {6840, 7080, 1815, 855}).graphical(0xC000C0).picture("startknop").tip("START");
    forms::CommandButton& cmdstop2 =
        button("cmdstop2", {9000, 7080, 1815, 855}).graphical(0x000080).picture("stopknop").tip("stop !").hidden();
    forms::Image& Image2 = image("Image2", {11280, 7440, 480, 420}).picture("logo");

    // The divisor, 2 to 9.
    std::int16_t aantalgroepen = 0;
    std::int16_t deeltalH = 0;
    std::int16_t deeltalT = 0;
    std::int16_t deeltalE = 0;
    std::int16_t deeltal = 0;
    // The amount per group and its remainder. pergroepH, pergroepT and pergroepE hold the amount's
    // hundreds, tens and ones digits.
    std::int16_t pergroep = 0;
    std::int16_t rest = 0;
    std::int16_t pergroepH = 0;
    std::int16_t pergroepT = 0;
    std::int16_t pergroepE = 0;

    forms::Label& zinLabel(const QString& naam, int left, int width);
    // An array whose element i is built in the group frame frmdeler(groepVan(i)).
    template <class T, class GroepVan, class PlaceOf>
    forms::ControlArray<T> inGroepen(const QString& naam, int lo, int hi, GroepVan groepVan, PlaceOf plaats)
    {
        // Each element is built as a one-element array in its own frame, and only that element is
        // kept. This lets neighbouring indices live in different frames.
        forms::ControlArray<T> result;
        for (int i = lo; i <= hi; ++i)
            result.add(forms::Builder(*this).in(frmdeler(groepVan(i))).template array<T>(naam, i, i, plaats)(i));
        return result;
    }
    std::array<forms::ControlArray<forms::Image>, 9> maakGroepen(const QString& naam, int hi,
                                                                 forms::Twips (*plaats)(int));
    std::vector<forms::Label*> zin();

    // Centres the window each time it loads or becomes active.
    void Form_Load() override { centreer(); }
    void Form_Activate() override { centreer(); }
    void cmdstart_Click();
    void cmddeler_Click();
    void cmdstop2_Click();
    void wisoefening();
    void toontientallen();
    void tooneenheden();
    void verbergtientallen();
    void verbergeenheden();
};

} // namespace muldiv
