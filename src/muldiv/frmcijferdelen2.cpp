#include "muldiv/frmcijferdelen2.h"

#include "common/antwoordvak.h"
#include "common/random.h"

namespace muldiv {

namespace {

CijferdeelOntwerp ontwerp()
{
    CijferdeelOntwerp o;
    o.naam = "frmcijferdelen2";
    o.omlaag = 120;
    o.ordeLinks = {2040, 2760, 3480};
    o.primaTop = 4680;
    o.knoppenLinks = 6120;
    o.stop = {9720, 4560};
    o.startTip = "start";
    o.controleBeeld = "controleknop2";
    o.metRest = true;
    return o;
}

} // namespace

frmcijferdelen2::frmcijferdelen2() : Cijferdeelbord(ontwerp())
{
}

void frmcijferdelen2::trek()
{
    common::Randomize();
    do
        deler = std::int16_t(common::Int(common::Rnd() * 9) + 1);
    while (deler <= 1);
    do
        deeltal = std::int16_t(common::Int(common::Rnd() * 999) + 1);
    while (deeltal <= 100);
    lblQ.setCaption(QString::number(deeltal / deler));
    lbldeler.setCaption(QString::number(deler));
    txtdeler.setText(QString::number(deler));
    lbldeeltal.setCaption(QString::number(deeltal));
    rest = std::int16_t(deeltal - deler * lblQ.caption().toInt());
}

// The remainder is read as a number: a leading zero does not matter, and a box that holds no number
// is simply a wrong remainder.
bool frmcijferdelen2::restJuist() const
{
    return common::isJuist(txtrest.text(), rest);
}

} // namespace muldiv
