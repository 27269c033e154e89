#include "muldiv/frmcijferdelen.h"

#include "common/random.h"

namespace muldiv {

namespace {

CijferdeelOntwerp ontwerp()
{
    CijferdeelOntwerp o;
    o.naam = "frmcijferdelen";
    o.startTip = "START";
    o.controleBeeld = "icoon10";
    o.memoStrook = true;
    return o;
}

} // namespace

frmcijferdelen::frmcijferdelen() : Cijferdeelbord(ontwerp())
{
}

// Only the divisors 4 to 9 have a tens digit whose product lies between 31 and 89, so that the
// dividend has three digits and a hundreds digit below the divisor; 2 and 3 are drawn again.
void frmcijferdelen::trek()
{
    common::Randomize();
    do
        deler = std::int16_t(common::Int(common::Rnd() * 9) + 1);
    while (deler <= 3);
    do
        quotientT = std::int16_t(common::Int(common::Rnd() * 99) + 1);
    while (quotientT > 9 || quotientT * deler < 31 || quotientT * deler > 89);
    quotientE = std::int16_t(common::Int(common::Rnd() * 9) + 1);
    quotient = 10 * quotientT + quotientE;
    lblQ.setCaption(QString::number(quotient));
    lbldeler.setCaption(QString::number(deler));
    deeltal = std::int16_t(deler * quotient);
    lbldeeltal.setCaption(QString::number(deeltal));
    txtdeler.setText(QString::number(deler));
}

} // namespace muldiv
