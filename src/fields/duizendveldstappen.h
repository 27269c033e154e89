#pragma once

#include "common/getallenveld.h"
#include "forms/form.h"

#include <cstdint>

namespace fields {

// A sum of two three-digit numbers worked on the thousand field in a hundreds, a tens and a units step,
// each marking the number reached; the child answers by clicking the result's cell. The subtraction and
// the addition window bring their own texts, reward pictures, draws and stop.
class DuizendveldStappen : public forms::Form {
protected:
    struct Soort {
        QString naam;
        QString titel;
        QString zoek;
        int teken; // -1 takes away, +1 adds
        common::Beloningsprenten beloningen;
    };
    explicit DuizendveldStappen(const Soort& soort);

    // Draws the six digits of a new sum.
    virtual void trekSom() = 0;
    virtual void cmdstop_Click() = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void wisoefening();
    void wisveld();
    void naarkeuzebord();

    common::Duizendveld veld;
    forms::Label& lblzoek =
        label("lblzoek", {480, 1800, 1935, 615}).back(0x6A6A00).fore(0xC0FFFF).font("Arial", 21.75).centre();
    forms::Label& lblstart = label("lblstart", {120, 2880, 2775, 1095})
                                 .back(common::veldkleur::oefening)
                                 .fore(common::veldkleur::oefentekst)
                                 .font("Arial", 21.75)
                                 .centre();
    forms::Label& lbljuist = label("lbljuist", {120, 4800, 2775, 1095})
                                 .back(common::veldkleur::oefening)
                                 .fore(common::veldkleur::oefentekst)
                                 .font("Arial", 18)
                                 .centre()
                                 .hidden();
    forms::Label& lblHweg = stapLabel("lblHweg", 1680);
    forms::Label& lblTweg = stapLabel("lblTweg", 2760);
    forms::Label& lblEweg = stapLabel("lblEweg", 3840);
    forms::Label& lblhulp = label("lblhulp", {10080, 6480, 1935, 495})
                                .caption("hulp")
                                .back(common::veldkleur::oefening)
                                .fore(common::veldkleur::oefentekst)
                                .font("Arial", 21.75)
                                .centre()
                                .hidden();
    forms::Image& Image1 = image("Image1", {11280, 7440, 480, 420}).picture("logo");
    forms::Shape& Shape3 = shape("Shape3", 0, {120, 1320, 2775, 5655}, forms::ShapeKind::RoundedRectangle)
                               .opaque()
                               .back(0x6A6A00)
                               .borderColour(0x6A6A00);
    forms::Shape& Shape4 = shape("Shape4", {10080, 1200, 1935, 5895}).opaque().back(0x9F6B00).borderColour(0x9F6B00);
    forms::Shape& Shape2 = shape("Shape2", {0, 7080, 12015, 975}).opaque().back(0x76EC).borderColour(0x76EC);
    forms::CommandButton& cmdHweg = stapknop("cmdHweg", 1920);
    forms::CommandButton& cmdTweg = stapknop("cmdTweg", 3000);
    forms::CommandButton& cmdEweg = stapknop("cmdEweg", 4080);
    forms::CommandButton& cmdstop =
        button("cmdstop", {840, 7200, 1335, 615}).graphical(0x80).picture("stopknop").tip("STOP");
    forms::CommandButton& cmdstart =
        button("cmdstart", {4020, 7200, 1335, 615}).graphical(0xC000C0).picture("startknop").tip("start");

    std::int16_t H1 = 0, T1 = 0, E1 = 0;
    std::int16_t H2 = 0, T2 = 0, E2 = 0;
    std::int16_t getal1 = 0, getal2 = 0, uitkomst = 0;

private:
    forms::Label& stapLabel(const QString& naam, int top);
    forms::CommandButton& stapknop(const QString& naam, int top);

    void cmdstart_Click();
    void cmdHweg_Click();
    void cmdTweg_Click();
    void cmdEweg_Click();
    void lbl100veld_Click(int index);
    void imgveld_Click(int k);
    void toonhonderdknop();

    // The number reached after taking a step of the given amount from n.
    std::int16_t na(int n, int bedrag) const { return std::int16_t(n + teken_ * bedrag); }
    QString tekenTekst() const;
    QString stapknopTekst(int bedrag) const;
    QString som(int a, int b, int c) const;

    int teken_;
};

} // namespace fields
