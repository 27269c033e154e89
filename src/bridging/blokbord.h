#pragma once

#include "forms/form.h"

#include <cstdint>

namespace bridging {

// The board on which a child works a sum with base-ten blocks, step by step: the sum row, the H, T
// and green areas with their pictures, the column markers, the step buttons, the side panel of
// written steps, the verdict panel and the bottom band with start, check and stop.
//
// A block window derives from it, draws its own numbers (trekGetallen) and writes its own steps by
// overriding the step-button and move handlers. The board does what every block window shares:
// start, the opening of the answer, the check, stop and the shared part of the reset.
//
// Controls that only the tens-and-ones windows have (their two extra step buttons, the E marker, the
// three extra side-panel labels, the E column with its ones, its area and its arrow) are made when
// the layout asks for them and are null (or empty arrays) otherwise. The E area is a drop target
// (`lblshape2`) in the subtracting windows and a plain label (`lblEent`) in the adding ones.
class Blokbord : public forms::Form {
protected:
    struct Opzet {
        bool aftrekken = false; // "-" in the sum row and captions, and the subtracting layout
        bool eenheden = false;  // tens and ones: the E column's extra controls and places
        bool ouder = false;     // no instruction line, the answer box open, the other button places
        bool smal = false;      // the narrower H and T areas
        int stapknopLeft = 2400;
    };

    Blokbord(const QString& name, const QString& caption, const Opzet& opzet);

    // Draws getal1, getal2 and the step amounts, and shows the numbers' pictures.
    virtual void trekGetallen() = 0;
    // What the window writes after the verdict (its last side-panel label).
    virtual void naOordeel() = 0;
    // What the window adds to the shared reset.
    virtual void wisVenster() {}
    // What the window also puts away when the child stops.
    virtual void naStop() {}

    virtual void cmdbijTien_Click() {}
    virtual void cmdrestT_Click() {}
    virtual void cmdbijEen_Click() {}
    virtual void cmdrestEen_Click() {}
    // Moves of block pictures. The board only passes them on while a sum stands in the sum row.
    virtual void img100H_Click() {}
    virtual void img100H_DragDrop() {}
    virtual void img10T_Click() {}
    virtual void img10T_DragDrop() {}
    virtual void lblH_DragOver() {}
    virtual void lblH_DragDrop() {}
    virtual void lblT_DragOver() {}
    virtual void lblshape2_DragOver() {}

    void Form_Load() override;
    void Form_Activate() override;

    // ---- helpers for the steps

    // "+ " or "- " followed by the amount: the caption of a step button.
    QString stapCaption(int bedrag) const;
    // Gives a step button its caption and shows it; the instruction asks for it.
    void biedAan(forms::CommandButton& knop, int bedrag);
    // A written step: "70 + 30 = 100".
    QString stap(int a, int b, int c) const;
    // The first number as the sum row shows it.
    int getal1Terug() const;
    void zetUitleg(const QString& tekst);
    // The instruction that asks for a step button: "klik op  + 30" on the second line.
    static QString klikOp(const forms::CommandButton& knop);
    void wisselMarker(forms::Label& van, forms::Label& naar);
    // Adding: the tens that fill up the hundred go, a new hundred waits beside the T column and the rest
    // of the tens stands ready; the explanation says what to do with the hundred.
    void vulAanTotHonderd(const QString& uitleg);
    // The last step: the answer box opens and the check button waits.
    void openAntwoord(forms::Label& marker);
    // The older windows leave the answer box open; their rest steps empty it and put the cursor in it.
    void leegOuderAntwoord();
    static void toon(const forms::ControlArray<forms::Image>& plaatjes, int van, int tot);
    static void verberg(const forms::ControlArray<forms::Image>& plaatjes, int van, int tot);
    void toonPijl(bool zichtbaar);
    // The arrow of the ten's move, between the T and the E column.
    void toonPijlE(bool zichtbaar);
    // Brings the window's own controls in front of the board, the first given in front.
    static void naarVoren(std::initializer_list<forms::Control*> vanVoorNaarAchter);

    const Opzet opzet;

    std::int16_t H = 0, T1 = 0, T2 = 0, E1 = 0, E2 = 0;
    std::int16_t getal1 = 0, getal2 = 0, uitkomst = 0, beloningnr = 0;
    std::int16_t bijTien = 0, restT = 0, bijEen = 0, restE = 0;

private:
    forms::CommandButton& hoofdknop(const QString& name, int left, const QString& face, const QString& tip,
                                    std::uint32_t colour);
    forms::CommandButton& stapknop(const QString& name);
    forms::Line& pijl(const QString& name, int deel);
    forms::Line* pijlE(const QString& name, int deel);
    forms::ControlArray<forms::Image> blokjesE(const QString& name, int van, int top);
    forms::Label& somLabel(const QString& name, const forms::Twips& place);
    forms::Label& zijLabel(const QString& name, int top, int height);
    forms::Label& marker(const QString& name, const QString& caption, std::uint32_t fore, std::uint32_t back);
    forms::ControlArray<forms::Image> blokken(const QString& name, const QString& role,
                                              forms::Twips (*plaats)(int, const Opzet&));
    static forms::Twips honderdPlaats(int k, const Opzet& o);
    static forms::Twips tienPlaats(int k, const Opzet& o);
    static forms::Twips bijTienPlaats(int k, const Opzet& o);
    static forms::Twips beloningPlaats(int i, const Opzet& o);
    void maakKnoppen();
    void maakBlokken();
    void maakSomEnZijpaneel();
    void maakVlakken();
    void maakSleepbaar();
    void verbindHandlers();
    int kolomLeft() const { return opzet.smal ? 6600 : 6240; }
    int kolomWidth() const { return opzet.smal ? 1335 : 1695; }

    void cmdstart_Click();
    void cmdcontrole_Click();
    void cmdstop_Click();
    void txtuitkomst_Click();
    void wisoefening();
    bool somStaat() const { return !lblgetal1->caption().isEmpty(); }

protected:
    // ---- the controls; the constructor makes them in their stacking order (see there). Those that
    // only some windows have are null (or empty arrays) in the others.

    forms::TextBox* txtuitkomst = nullptr;
    forms::CommandButton* cmdrestEen = nullptr;
    forms::CommandButton* cmdbijEen = nullptr;
    forms::CommandButton* cmdrestT = nullptr;
    forms::CommandButton* cmdbijTien = nullptr;
    forms::CommandButton* cmdstart = nullptr;
    forms::CommandButton* cmdcontrole = nullptr;
    forms::CommandButton* cmdstop = nullptr;

    forms::Label* lblmemo = nullptr;
    forms::ControlArray<forms::Image> imgpop;
    forms::Label* lbl1tje = nullptr;
    forms::Label* lbl100tje = nullptr;
    forms::Label* lbl10tje = nullptr;
    forms::ControlArray<forms::Image> img100H;
    forms::ControlArray<forms::Image> img10T;
    forms::ControlArray<forms::Image> imgbijT;
    forms::ControlArray<forms::Image> img1E;
    forms::ControlArray<forms::Image> imgbijE;
    forms::Line* lijnpijlE1 = nullptr;
    forms::Line* lijnpijlE2 = nullptr;
    forms::Line* lijnpijlE3 = nullptr;
    forms::Line* lijnpijl1 = nullptr;
    forms::Line* lijnpijl2 = nullptr;
    forms::Line* lijnpijl3 = nullptr;
    forms::Shape* shppop = nullptr;

    forms::Label* lblgetal1 = nullptr;
    forms::Label* lblmin = nullptr;
    forms::Label* lblgetal2 = nullptr;
    forms::Label* lblgelijk = nullptr;
    forms::Label* lblgetal2b = nullptr;
    forms::Label* lblmin2 = nullptr;
    forms::Label* lblgetal2c = nullptr;
    forms::Label* lblgelijk2 = nullptr;
    forms::Label* lblHbij = nullptr;
    forms::Label* lblHerbij = nullptr;
    forms::Label* lbltotaal = nullptr;
    forms::Label* lblEbij = nullptr;
    forms::Label* lblEtot = nullptr;
    forms::Label* lblsom = nullptr;
    forms::Label* lbluitleg = nullptr;
    forms::Image* Image1 = nullptr;

    forms::Label* lblH = nullptr;
    forms::Label* lblT = nullptr;
    forms::Label* lblbijT = nullptr;
    forms::Label* lblEent = nullptr;
    forms::Label* lblshape2 = nullptr;
    forms::Shape* Shape5 = nullptr;
    forms::Shape* Shape2 = nullptr;
    forms::Shape* Shape7 = nullptr;
    forms::Shape* Shape3 = nullptr;
    forms::Shape* Shape4 = nullptr;
    forms::Shape* Shape6 = nullptr;
    forms::Shape* Shape1 = nullptr;
    // The grey background of the E column: Shape8 in the adding windows, Shape9 in the subtracting
    // ones, whose Shape8 lies under the bottom band.
    forms::Shape* Shape8 = nullptr;
    forms::Shape* Shape9 = nullptr;
};

} // namespace bridging
