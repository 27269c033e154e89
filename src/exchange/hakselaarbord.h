#pragma once

#include "forms/form.h"

#include <QPoint>
#include <cstdint>
#include <vector>

namespace exchange {

// The chopper: a subtraction on a bar, hundreds and tens on a block area, a chopper picture that
// exchanges what is dragged onto it, a tray of ones, the verdict panel with a reward picture.
//
// Each window declares its own controls in its header, under their own names, and makes them with the
// board's makers below: a maker gives the control the design values the chopper windows share, puts it
// at the window's place and hands it back. The board keeps a pointer to what its shared steps work on.
// A window makes its controls front to back: within a layer, a control made earlier lies in front.
//
// The exercise of the windows that exchange a hundred (start, the exchange, the tens step, the check and
// stop) is written here once; frmhakselaarTE, which starts from hundreds and tens, has its own.
class Hakselaarbord : public forms::Form {
protected:
    // What the second number holds: tens only, or tens and ones.
    enum class Aftrekker { Tientallen, TientallenEnEenheden };
    Hakselaarbord(const QString& naam, const QString& titel, int hoogte, Aftrekker aftrekker);

    void Form_Load() override { centreer(); }
    void Form_Activate() override { centreer(); }

    // ---- makers, in the order the windows make their controls

    // A line of the arrow to the chopper; `pijl` lines are shown and hidden together by toonPijl.
    forms::Line& pijllijn(const QString& naam, QPoint van, QPoint naar);
    forms::Line& pijl(const QString& naam, QPoint van, QPoint naar);
    // The tray of ones: the crossing-out strokes, the ten ones (`blokjes`) and the grey tray itself.
    // `bovenrij` is the Top of the upper row of ones; the lower row stands 600 lower.
    forms::ControlArray<forms::Line> strepen(int bovenrij);
    forms::ControlArray<forms::Shape> blokjes(int bovenrij);
    forms::Shape& bak(const forms::Twips& plaats);
    // The sum bar: the numbers, emptied by the reset, and the signs between them. The first two numbers
    // made are the sum's, which the start writes.
    forms::Label& somgetal(const QString& naam, const forms::Twips& plaats);
    forms::Label& somteken(const QString& naam, const forms::Twips& plaats, const QString& teken);
    forms::TextBox& antwoordvak();
    // The verdict panel: its text, the eight reward pictures from `van` towards `tot`, the panel.
    forms::Label& memo(const forms::Twips& plaats);
    forms::ControlArray<forms::Image> beloningen(QPoint van, QPoint tot);
    forms::Shape& pop(const forms::Twips& plaats);
    // A chopper picture; the first one made is the one the reset shows, any later one it hides.
    forms::Image& hakselaar(const QString& naam, const forms::Twips& plaats);
    forms::Shape& kader(const forms::Twips& plaats);
    // The hundreds 0 to 10, as pictures or as buttons of which the upper right one can be dragged.
    forms::ControlArray<forms::Image> honderdprenten(const std::vector<QPoint>& plaatsen, int maat);
    forms::ControlArray<forms::CommandButton> honderdknoppen(const std::vector<QPoint>& plaatsen);
    forms::Image& logo(const QString& naam, QPoint plaats);
    forms::Shape& sombalk(int left);
    forms::Shape& blokvlak();
    forms::Shape& knoppenbalk(const QString& naam, const forms::Twips& plaats, std::uint32_t kleur);
    // The tens from index 0, and which of them can be dragged.
    forms::ControlArray<forms::CommandButton> staven(const std::vector<QPoint>& plaatsen,
                                                     const std::vector<int>& sleepbaar);
    forms::CommandButton& stapknop(const QString& naam, const forms::Twips& plaats);
    // The step button cmdmin of the windows that exchange a hundred: it takes the tens away.
    forms::CommandButton& minknop(const forms::Twips& plaats);
    forms::CommandButton& stopknop(const forms::Twips& plaats);
    forms::CommandButton& controleknop(const forms::Twips& plaats, const QString& beeld, std::uint32_t kleur);
    forms::CommandButton& startknop(const QString& naam, const forms::Twips& plaats);

    // ---- the windows that exchange a hundred: their handlers

    void cmdstart_Click();
    void imghakselaar_DragOver();
    void cmdmin_Click();
    void cmdcontrole_Click();
    void cmdstop_Click();

    // ---- steps the chopper windows share

    // Puts the hundreds 1 to `aantal` on the board; the hundred 0 is never shown.
    void toonHonderden(int aantal);
    void toonPijl(bool zichtbaar);
    // The ten dragged onto the chopper becomes ten ones.
    void wisselTiental(forms::Control& staaf, forms::CommandButton& stap, const QString& opschrift);
    // Crosses out the first `aantal` ones, from the lower right square leftwards.
    void streepEenhedenDoor(int aantal, forms::CommandButton& stap);
    // The verdict panel: "prima" with a reward picture, or "fout"; and the sum with its result.
    void toonOordeel(bool juist, const QString& som);
    void verbergOordeel();
    void wisGetallen();
    void wisoefening();
    static QString aftreksom(int eerste, int tweede, int verschil);

    // The exercise, 0 when the window is loaded and kept while it is hidden: the hundreds of the first
    // number, the tens and ones of the second, and the numbers of the sum.
    int16_t honderdtal = 0;
    int16_t tiental = 0;
    int16_t tientallen = 0;
    int16_t eenheden = 0;
    int16_t getal1 = 0;
    int16_t getal2 = 0;
    int16_t uitkomst = 0;
    int16_t beloningnr = 0;

private:
    Aftrekker aftrekker_;
    std::vector<forms::Line*> pijl_;
    forms::ControlArray<forms::Line> strepen_;
    forms::ControlArray<forms::Shape> eenheden_;
    std::vector<forms::Label*> getallen_;
    forms::TextBox* antwoord_ = nullptr;
    forms::Label* memo_ = nullptr;
    forms::ControlArray<forms::Image> beloningen_;
    forms::Shape* pop_ = nullptr;
    std::vector<forms::Image*> hakselaars_;
    forms::ControlArray<forms::Control> honderden_;
    forms::ControlArray<forms::CommandButton> staven_;
    forms::CommandButton* min_ = nullptr;
    forms::CommandButton* stop_ = nullptr;
    forms::CommandButton* controle_ = nullptr;
    forms::CommandButton* start_ = nullptr;
};

} // namespace exchange
