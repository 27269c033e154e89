#pragma once

#include "common/getallenveld.h"
#include "common/oefenpaneel.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace fields {

// A sum of two numbers worked on a number field one place value at a time, the highest place first: the
// step buttons of the exercise panel (cmdHweg, cmdTweg, cmdEweg, one for each digit of the numbers) take
// the second number's amount at their place away, or add it, mark the cell reached and write the step in
// their step label; a click on a cell is judged against the result. The hundred-field and the
// thousand-field step windows work their sums with it; each keeps its own clearing, draws, squares and
// stop, and gives the texts in which they differ.
class Somstappen {
public:
    struct Teksten {
        int teken; // -1 takes away, +1 adds
        // Between the sign and the amount on a step button: "" gives "-400", " " gives "- 20".
        QString knop;
        // Before the result of the finished sum: " =" gives "735 - 412 =323", " = " gives "52 - 24 = 28".
        QString gelijk;
    };
    Somstappen(common::Getallenveld& veld, common::Oefenpaneel& paneel, const Teksten& teksten);

    // The window's sum: 0 until the first start, and kept while the window is hidden, so that a click
    // after reopening is still judged against the last result.
    std::int16_t getal1 = 0;
    std::int16_t getal2 = 0;
    std::int16_t uitkomst = 0;

    int teken() const { return teksten_.teken; }

    // A new sum of the two numbers given by their digits, highest place first: "hulp", the question and
    // the first step button show; start and stop wait for a click on a cell.
    void begin(std::initializer_list<std::int16_t> cijfers1, std::initializer_list<std::int16_t> cijfers2);
    // Step `stap` (0 for the highest place): marks the number reached, writes the step under its button
    // and offers the next step.
    void zet(int stap);
    // A right click ends the sum whatever steps are left, and shows it finished; a wrong one lets the child
    // go on stepping. Either brings start and stop back.
    void beoordeel(int cel);
    // No question on a plain exercise label, no steps, no finished sum.
    void wis();

private:
    // The number reached after the first `stappen` steps.
    std::int16_t na(int stappen) const;
    QString tekenTekst() const;
    QString som(int a, int b, int c) const;
    QString knoptekst(std::size_t stap) const;

    common::Getallenveld& veld_;
    common::Oefenpaneel& paneel_;
    Teksten teksten_;
    std::vector<forms::CommandButton*> knoppen_;
    std::vector<forms::Label*> labels_;
    // What each step takes away or adds: the second number's digit times its place value.
    std::vector<std::int16_t> bedragen_;
};

} // namespace fields
