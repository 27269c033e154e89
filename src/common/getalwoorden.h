#pragma once

#include <QString>

namespace forms {
class Label;
}

namespace common {

// The Dutch number words: one word for each number 0 … 100, and the hundreds words for 1 … 9.
// A three-digit number is always shown as two words in two labels, never joined into one.
namespace getalwoorden {
// The word of 0 … 100; empty for any other number.
QString woord(int getal);
// "honderd", "tweehonderd" … "negenhonderd" for 1 … 9; empty for any other digit.
QString honderdtal(int cijfer);
} // namespace getalwoorden

// Chooses the hundreds word of a digit 1 … 9 into `honderdtalwoord` and writes it into the label; for
// any other digit the word chosen last is written again.
void toonhonderdtalwoord(forms::Label& label, int cijferH, QString& honderdtalwoord);
// Writes the word of 0 … 100 into the label; for any other number the label keeps its caption.
void toongetalwoord(forms::Label& label, int getalTE);

} // namespace common
