/*
 * Supplies frmmaalTE's part of the Splitsbord exercise. It gives the design with its name, title,
 * band colours and tips, the drawing of a tens-and-ones number and a factor, and the texts for the
 * whole task and for its tens and ones parts.
 */
#include "muldiv/frmmaalTE.h"

#include "common/random.h"

namespace muldiv {

namespace {

SplitsOntwerp ontwerp()
{
    SplitsOntwerp o;
    o.naam = "frmmaalTE";
    o.titel = "Vermenigvuldig TE met E";
    o.bovenband = 0xFF8080;
    o.middenband = 0x80FF80;
    o.onderband = 0x0080FF;
    o.tipTE = "klik hier";
    o.tipT = "klik en tel ";
    o.tipE = "klik en tel";
    return o;
}

// "34  x 6  =  ? "
QString maalTaak(int getal, int factor)
{
    // The separate " " before " x " and before " =" gives the double blanks in the result.
    return QString::number(getal) + " " + " x " + QString::number(factor) + " " + " =  ? ";
}

// 2 … 8: the digits 0 and 1 are drawn again.
std::int16_t tweeTotAcht()
{
    int n = 0;
    do
        n = common::Int(common::Rnd() * 8) + 1;
    while (n <= 1);
    return std::int16_t(n);
}

} // namespace

frmmaalTE::frmmaalTE() : Splitsbord(ontwerp())
{
}

void frmmaalTE::trek()
{
    common::Randomize();
    // tientallen is always a whole ten.
    tientallen = std::int16_t(10 * common::Int(common::Rnd() * 9 + 1));
    eenheden = tweeTotAcht();
    factor = tweeTotAcht();
    // For example, 30 and 4 give getal 34; with factor 6, the texts become "34  x 6  =  ? ", "30
    // x 6  =  ? " and "4  x 6  =  ? ", and the parts are 180 and 24.
    getal = std::int16_t(tientallen + eenheden);
}

QString frmmaalTE::taak() const
{
    return maalTaak(getal, factor);
}

QString frmmaalTE::taakT() const
{
    return maalTaak(tientallen, factor);
}

QString frmmaalTE::taakE() const
{
    return maalTaak(eenheden, factor);
}

QString frmmaalTE::vergelijking() const
{
    return QString::number(getal) + " " + "  x " + QString::number(factor) + " " + " = " + QString::number(uitkomst);
}

} // namespace muldiv
