/*
 * Holds the sum's step amounts and drives the exercise panel through it. begin builds both numbers
 * from their digits and shows the first step button, and must run before zet, which reads the
 * amounts it fills. Each zet marks the number reached after one more step, writes step i into the
 * i-th step label and offers the next button. beoordeel judges a clicked cell against the result,
 * and wis empties the panel.
 */
#include "fields/somstappen.h"

#include "common/kleuren.h"

namespace fields {

using common::veldkleur::merk;

Somstappen::Somstappen(common::Getallenveld& veld, common::Oefenpaneel& paneel, const Teksten& teksten)
    : veld_(veld), paneel_(paneel), teksten_(teksten)
{
    for (forms::CommandButton* knop : {paneel.cmdHweg, paneel.cmdTweg, paneel.cmdEweg})
        if (knop)
            knoppen_.push_back(knop);
    // The hundred field empties lblEweg too, though it has no third step to write there.
    for (forms::Label* label : {paneel.lblHweg, paneel.lblTweg, paneel.lblEweg})
        if (label)
            labels_.push_back(label);
    // One amount per step button found, so the number of buttons fixes how many digits begin reads
    // from each list.
    bedragen_.assign(knoppen_.size(), 0);
}

QString Somstappen::tekenTekst() const
{
    return teksten_.teken < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
}

QString Somstappen::som(int a, int b, int c) const
{
    return QString::number(a) + tekenTekst() + QString::number(b) + QStringLiteral(" = ") + QString::number(c);
}

QString Somstappen::knoptekst(std::size_t stap) const
{
    return tekenTekst().trimmed() + teksten_.knop + QString::number(bedragen_[stap]);
}

std::int16_t Somstappen::na(int stappen) const
{
    int n = getal1;
    for (int i = 0; i < stappen; ++i)
        n += teksten_.teken * bedragen_[std::size_t(i)];
    return std::int16_t(n);
}

void Somstappen::begin(std::initializer_list<std::int16_t> cijfers1, std::initializer_list<std::int16_t> cijfers2)
{
    // With two buttons this starts at 10, and with three at 100.
    int plaats = 1; // of the highest digit
    for (std::size_t i = 1; i < bedragen_.size(); ++i)
        plaats *= 10;
    int eerste = 0;
    int tweede = 0;
    // Each list needs at least as many digits as there are buttons. For example, digits 7,3 and
    // 2,4 with teken -1 give eerste 73 and amounts 20 and 4, so tweede is 24 and uitkomst is 49.
    for (std::size_t i = 0; i < bedragen_.size(); ++i, plaats /= 10) {
        eerste += plaats * cijfers1.begin()[i];
        bedragen_[i] = std::int16_t(plaats * cijfers2.begin()[i]);
        tweede += bedragen_[i];
    }
    getal1 = std::int16_t(eerste);
    getal2 = std::int16_t(tweede);
    uitkomst = std::int16_t(getal1 + teksten_.teken * getal2);

    paneel_.lblhulp->show();
    knoppen_.front()->setCaption(knoptekst(0)).show();
    paneel_.lblstart.setCaption(QString::number(getal1) + tekenTekst() + QString::number(getal2) +
                                QStringLiteral(" = ? "));
    paneel_.cmdstart.hide();
    paneel_.cmdstop.hide();
}

void Somstappen::zet(int stap)
{
    const std::size_t i = std::size_t(stap);
    // For 73 - 24, step 0 runs from na(0) = 73 to 53, and step 1 from 53 to 49.
    const std::int16_t voor = na(stap);
    const std::int16_t bereikt = na(stap + 1);
    veld_.kleur(bereikt, merk);
    knoppen_[i]->hide();
    if (i + 1 < knoppen_.size())
        knoppen_[i + 1]->setCaption(knoptekst(i + 1)).show();
    labels_[i]->setCaption(forms::CRLF + som(voor, bedragen_[i], bereikt));
}

// The board's judging shows the reward: one right click, one picture.
void Somstappen::beoordeel(int cel)
{
    const common::Oordeel oordeel = veld_.beoordeel(cel, uitkomst, paneel_.lblstart, merk, true);
    // Geen leaves the panel exactly as it was; only a judged click brings start and stop back.
    if (oordeel == common::Oordeel::Geen)
        return;
    forms::Label& lbljuist = *paneel_.lbljuist;
    if (oordeel == common::Oordeel::Juist) {
        paneel_.lblhulp->hide();
        for (forms::CommandButton* knop : knoppen_)
            knop->hide();
        lbljuist.setCaption(QString::number(getal1) + tekenTekst() + QString::number(getal2) + teksten_.gelijk +
                            QString::number(uitkomst));
        lbljuist.show();
    } else {
        lbljuist.hide();
    }
    paneel_.cmdstart.show();
    paneel_.cmdstop.show();
}

void Somstappen::wis()
{
    for (forms::CommandButton* knop : knoppen_)
        knop->hide();
    for (forms::Label* label : labels_)
        label->setCaption(QString());
    paneel_.lblstart.setCaption(QString());
    paneel_.lblstart.setBackColor(common::veldkleur::oefening);
    paneel_.lbljuist->hide();
    paneel_.lbljuist->setCaption(QString());
}

} // namespace fields
