/*
 * Turns numbers into Dutch number words by looking them up in two fixed tables, and writes those
 * words into labels. woord and honderdtal check the range before they index, so a number outside a
 * table gives an empty string and never reads past its end. The two display helpers build on them.
 * toonhonderdtalwoord writes through the caller's string, so the caller decides what a digit
 * outside 1 … 9 shows; toongetalwoord leaves the label alone.
 */
#include "common/getalwoorden.h"

#include "forms/controls.h"

#include <array>

namespace common {

namespace {

// clang-format off
const std::array<const char*, 101> woorden = {
    "nul", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen",
    "tien", "elf", "twaalf", "dertien", "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien",
    "twintig", "eenentwintig", "tweeëntwintig", "drieëntwintig", "vierentwintig",
    "vijfentwintig", "zesentwintig", "zevenentwintig", "achtentwintig", "negenentwintig",
    "dertig", "eenendertig", "tweeëndertig", "drieëndertig", "vierendertig",
    "vijfendertig", "zesendertig", "zevenendertig", "achtendertig", "negenendertig",
    "veertig", "eenenveertig", "tweeënveertig", "drieënveertig", "vierenveertig",
    "vijfenveertig", "zesenveertig", "zevenenveertig", "achtenveertig", "negenenveertig",
    "vijftig", "eenenvijftig", "tweeënvijftig", "drieënvijftig", "vierenvijftig",
    "vijfenvijftig", "zesenvijftig", "zevenenvijftig", "achtenvijftig", "negenenvijftig",
    "zestig", "eenenzestig", "tweeënzestig", "drieënzestig", "vierenzestig",
    "vijfenzestig", "zesenzestig", "zevenenzestig", "achtenzestig", "negenenzestig",
    "zeventig", "eenenzeventig", "tweeënzeventig", "drieënzeventig", "vierenzeventig",
    "vijfenzeventig", "zesenzeventig", "zevenenzeventig", "achtenzeventig", "negenenzeventig",
    "tachtig", "eenentachtig", "tweeëntachtig", "drieëntachtig", "vierentachtig",
    "vijfentachtig", "zesentachtig", "zevenentachtig", "achtentachtig", "negenentachtig",
    "negentig", "eenennegentig", "tweeënnegentig", "drieënnegentig", "vierennegentig",
    "vijfennegentig", "zesennegentig", "zevenennegentig", "achtennegentig", "negenennegentig",
    "honderd"};

// Indexed by the digit minus one: digit 3 reads entry 2, "driehonderd"; there is no entry for 0.
const std::array<const char*, 9> honderdtallen = {
    "honderd", "tweehonderd", "driehonderd", "vierhonderd", "vijfhonderd",
    "zeshonderd", "zevenhonderd", "achthonderd", "negenhonderd"};
// clang-format on

} // namespace

QString getalwoorden::woord(int getal)
{
    // The check keeps the index within the 101 entries 0 … 100. For example 101 or -1 gives an
    // empty QString.
    if (getal < 0 || getal > 100)
        return {};
    // The table holds UTF-8 text, because words such as "tweeëntwintig" carry a diaeresis, so it
    // is decoded with fromUtf8 and not as Latin-1.
    return QString::fromUtf8(woorden[std::size_t(getal)]);
}

QString getalwoorden::honderdtal(int cijfer)
{
    if (cijfer < 1 || cijfer > 9)
        return {};
    return QString::fromUtf8(honderdtallen[std::size_t(cijfer - 1)]);
}

void toonhonderdtalwoord(forms::Label& label, int cijferH, QString& honderdtalwoord)
{
    // Outside 1 … 9 the string is left as it is. If no digit was ever in range, the label gets
    // whatever the caller passed in.
    if (cijferH >= 1 && cijferH <= 9)
        honderdtalwoord = getalwoorden::honderdtal(cijferH);
    label.setCaption(honderdtalwoord);
}

void toongetalwoord(forms::Label& label, int getalTE)
{
    if (getalTE >= 0 && getalTE <= 100)
        label.setCaption(getalwoorden::woord(getalTE));
}

} // namespace common
