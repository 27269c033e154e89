/*
 * Draws a division of a two-digit number by a digit and splits the dividend into a tens part and a
 * ones part, each divided by the same divisor. trek must run before the text methods, which only
 * read its fields.
 */
#include "muldiv/frmdeelTE.h"

#include "common/random.h"

namespace muldiv {

namespace {

SplitsOntwerp ontwerp()
{
    SplitsOntwerp o;
    o.naam = "frmdeelTE";
    o.titel = "Deel TE door E";
    o.bovenband = 0x228248;
    o.middenband = 0xF47A00;
    o.onderband = 0x3FD8ED;
    return o;
}

// "180 : 6 = ", without a question mark.
QString deelTaak(int deeltal, int deler)
{
    return QString::number(deeltal) + " : " + QString::number(deler) + " = ";
}

} // namespace

frmdeelTE::frmdeelTE() : Splitsbord(ontwerp())
{
}

// Example: divisor 6, tens 30 and ones 4 give dividend 6·30+6·4 = 204. The ones part is 24 and the
// tens part 204−24 = 180, so the part quotients are 30 and 4.
void frmdeelTE::trek()
{
    common::Randomize();
    eenheden = std::int16_t(common::Int(common::Rnd() * 9) + 1);
    // The divisor is 2 to 9. The tens are 10 to 90 in steps of 10, and the ones are 1 to 9.
    do
        deler = std::int16_t(common::Int(common::Rnd() * 9) + 1);
    while (deler <= 1);
    tientallen = std::int16_t(10 * (common::Int(common::Rnd() * 9) + 1));
    deeltal = std::int16_t(deler * tientallen + deler * eenheden);
    deelE = std::int16_t(eenheden * deler);
    deelT = std::int16_t(deeltal - deelE);
}

QString frmdeelTE::taak() const
{
    return QString::number(deeltal) + " " + " : " + " " + QString::number(deler) + " = ? ";
}

QString frmdeelTE::taakT() const
{
    return deelTaak(deelT, deler);
}

QString frmdeelTE::taakE() const
{
    return deelTaak(deelE, deler);
}

QString frmdeelTE::vergelijking() const
{
    return QString::number(deeltal) + " " + " : " + " " + QString::number(deler) + " " + " = " +
           QString::number(uitkomst);
}

} // namespace muldiv
