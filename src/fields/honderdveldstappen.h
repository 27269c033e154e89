#pragma once

#include "common/getallenveld.h"
#include "forms/form.h"

#include <cstdint>

namespace fields {

// A sum of two two-digit numbers worked on the hundred field in a tens step and a units step, each
// marking the number reached; the child answers by clicking the result's cell. The subtraction and the
// addition window bring their own texts, places, reward pictures and draws.
class HonderdveldStappen : public forms::Form {
protected:
    struct Soort {
        QString naam;
        QString titel;
        QString zoek;
        int zoekLeft;
        int juistTop;
        int hulpTop;
        int teken; // -1 takes away, +1 adds
        common::Beloningsprenten beloningen;
    };
    explicit HonderdveldStappen(const Soort& soort);

    // Draws the digits T1, T2, E1, E2 of a new sum (the generator is already seeded).
    virtual void trekSom() = 0;

    common::Honderdveld veld;
    forms::Label& lblzoek =
        label("lblzoek", {720, 2160, 1935, 615}).back(0x6A6A00).fore(0xC0FFFF).font("Arial", 21.75).centre();
    forms::Label& lblstart = label("lblstart", {480, 2880, 2775, 975})
                                 .back(common::veldkleur::oefening)
                                 .fore(common::veldkleur::oefentekst)
                                 .font("Arial", 36)
                                 .centre();
    forms::Label& lbljuist = label("lbljuist", {480, 4800, 2775, 975})
                                 .back(common::veldkleur::oefening)
                                 .fore(common::veldkleur::oefentekst)
                                 .font("Arial", 24)
                                 .centre()
                                 .hidden();
    forms::Label& lblHweg = stapLabel("lblHweg", 1680);
    forms::Label& lblTweg = stapLabel("lblTweg", 2760);
    forms::Label& lblEweg = stapLabel("lblEweg", 3840);
    forms::Label& lblhulp = label("lblhulp", {9960, 6480, 1935, 495})
                                .caption("hulp")
                                .back(common::veldkleur::oefening)
                                .fore(common::veldkleur::oefentekst)
                                .font("Arial", 21.75)
                                .centre()
                                .hidden();
    forms::Shape& Shape3 = shape("Shape3", 0, {480, 1320, 2775, 5655}, forms::ShapeKind::RoundedRectangle)
                               .opaque()
                               .back(0x6A6A00)
                               .borderColour(0x6A6A00);
    forms::Shape& Shape4 = shape("Shape4", {9960, 1200, 1935, 5895}).opaque().back(0x9F6B00).borderColour(0x9F6B00);
    forms::Shape& Shape2 = shape("Shape2", {0, 7080, 12015, 975}).opaque().back(0x76EC).borderColour(0x76EC);
    forms::CommandButton& cmdHweg = stapknop("cmdHweg", 1920);
    forms::CommandButton& cmdTweg = stapknop("cmdTweg", 3000);
    forms::CommandButton& cmdstop =
        button("cmdstop", {960, 7200, 1335, 615}).graphical(0x80).picture("stopknop").tip("STOP");
    forms::CommandButton& cmdstart =
        button("cmdstart", {5040, 7200, 1335, 615}).graphical(0xC000C0).picture("startknop").tip("start");

    std::int16_t T1 = 0, E1 = 0;
    std::int16_t T2 = 0, E2 = 0;
    std::int16_t getal1 = 0, getal2 = 0, uitkomst = 0;

private:
    forms::Label& stapLabel(const QString& naam, int top);
    forms::CommandButton& stapknop(const QString& naam, int top);

    void Form_Load() override;
    void Form_Activate() override;
    void cmdstart_Click();
    void cmdHweg_Click();
    void cmdTweg_Click();
    void cmdstop_Click();
    void lbl100veld_Click(int index);
    void wisoefening();

    std::int16_t na(int n, int bedrag) const { return std::int16_t(n + teken_ * bedrag); }
    QString tekenTekst() const;
    QString som(int a, int b, int c) const;

    int teken_;
};

} // namespace fields
