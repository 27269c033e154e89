#include "exchange/roosterbord.h"

#include "common/antwoordvak.h"
#include "common/kleuren.h"
#include "common/logo.h"
#include "common/random.h"
#include "forms/registry.h"

namespace exchange {

namespace kleur = common::kleur;

int16_t Roosterbord::trek(int n)
{
    return int16_t(common::Int(common::Rnd() * n) + 1);
}

Roosterbord::Roosterbord(const RoosterOntwerp& ontwerp)
    : Form(ontwerp.naam, ontwerp.titel, 11880, 7935, 0xC0C0C0), o(ontwerp)
{
    frmplus.caption("");
    frmmin.caption("");
    Image1.tip(common::logoTip);

    std::vector<forms::Control*> volgorde;
    for (auto& [k, vak] : txtroost)
        volgorde.push_back(vak);
    volgorde.insert(volgorde.end(), {&cmdstart, &cmdcontrole});
    for (auto& [k, vak] : txtroostmin)
        volgorde.push_back(vak);
    volgorde.insert(volgorde.end(), {&cmdcontrole2, &cmdstart2, &cmdstop});
    setTabOrder(volgorde);

    cmdstart.onClick([this] { cmdstart_Click(); });
    txtroost.onClick([this](int k) { txtroost(k).back(kleur::wit).setText(""); });
    txtroost.onChange([this](int k) {
        if (k == 11)
            cmdcontrole.show();
    });
    cmdcontrole.onClick([this] { controleerplus(); });
    cmdstart2.onClick([this] { cmdstart2_Click(); });
    txtroostmin.onClick([this](int k) { txtroostmin(k).back(kleur::wit).setText(""); });
    txtroostmin.onChange([this](int k) {
        if (k == 11)
            cmdcontrole2.show();
    });
    cmdcontrole2.onClick([this] { controleermin(); });
    cmdstop.onClick([this] { cmdstop_Click(); });
}

forms::ControlArray<forms::Label> Roosterbord::kolomLabels(const QString& naam, forms::Frame& kader,
                                                           std::uint32_t kleur)
{
    forms::ControlArray<forms::Label> labels;
    for (int j = 0; j <= 2; ++j)
        labels.add(label(naam, j, {1440 + 960 * j, 480, 975, 855})
                       .in(kader)
                       .back(kleur)
                       .border()
                       .font("Arial", 21.75)
                       .centre());
    return labels;
}

forms::ControlArray<forms::Label> Roosterbord::rijLabels(const QString& naam, forms::Frame& kader, std::uint32_t kleur)
{
    forms::ControlArray<forms::Label> labels;
    for (int r = 0; r <= 3; ++r)
        labels.add(label(naam, r, {480, 1320 + 840 * r, 975, 855})
                       .in(kader)
                       .back(kleur)
                       .border()
                       .font("Arial", 21.75)
                       .centre());
    return labels;
}

forms::ControlArray<forms::TextBox> Roosterbord::cellen(const QString& naam, forms::Frame& kader)
{
    forms::ControlArray<forms::TextBox> vakken;
    for (int k = 0; k <= 11; ++k)
        vakken.add(textBox(naam, k, {1440 + 960 * (k % 3), 1320 + 840 * (k / 3), 975, 855})
                       .in(kader)
                       .back(kleur::wit)
                       .font("Arial", 21.75)
                       .centre());
    return vakken;
}

void Roosterbord::wisrooster(const forms::ControlArray<forms::TextBox>& vakken)
{
    for (auto& [k, vak] : vakken)
        vak->setText("").back(kleur::wit);
}

void Roosterbord::wislabels(const forms::ControlArray<forms::Label>& labels)
{
    for (auto& [i, l] : labels)
        l->setCaption("");
}

void Roosterbord::cmdstart_Click()
{
    wisrooster(txtroost);
    wislabels(lblkolom);
    wislabels(lblrij);
    common::Randomize();
    for (auto& h : rijH)
        h = trek(5);
    for (auto& t : rijT)
        t = trek(9);
    for (auto& e : rijE)
        e = trek(9);
    common::Randomize();
    vulkolommenplus();
    for (int r = 0; r <= 3; ++r)
        lblrij(r).setCaption(QString::number(rijgetal(r)));
    for (int j = 0; j <= 2; ++j)
        lblkolom(j).setCaption(QString::number(kolomgetal(j)));
    txtroost(0).setFocus();
}

void Roosterbord::cmdstart2_Click()
{
    wisrooster(txtroostmin);
    wislabels(lblkolomb);
    wislabels(lblrijb);
    common::Randomize();
    for (auto& h : rijbH)
        h = trek(9);
    // A row's hundreds stay at least 5, so that no difference goes below zero.
    constexpr std::array<int16_t, 4> vervanging{7, 9, 8, 6};
    for (int r = 0; r <= 3; ++r)
        if (rijbH[r] < 5)
            rijbH[r] = vervanging[r];
    common::Randomize();
    for (auto& t : rijbT)
        t = trek(9);
    for (auto& e : rijbE)
        e = trek(9);
    vulkolommenmin();
    for (int r = 0; r <= 3; ++r)
        lblrijb(r).setCaption(QString::number(rijgetalb(r)));
    for (int j = 0; j <= 2; ++j)
        lblkolomb(j).setCaption(QString::number(kolomgetalb(j)));
    txtroostmin(0).setFocus();
}

void Roosterbord::controleer(const forms::ControlArray<forms::TextBox>& vakken, const std::array<int, 12>& juist)
{
    for (auto& [k, vak] : vakken)
        vak->setText(common::numeriekOfNul(vak->text()));
    for (auto& [k, vak] : vakken)
        vak->setBackColor(common::isJuist(vak->text(), juist[k]) ? kleur::juist : kleur::fout);
}

void Roosterbord::controleerplus()
{
    std::array<int, 12> juist{};
    for (int k = 0; k <= 11; ++k)
        juist[k] = rijgetal(k / 3) + kolomgetal(k % 3);
    controleer(txtroost, juist);
}

void Roosterbord::controleermin()
{
    std::array<int, 12> juist{};
    for (int k = 0; k <= 11; ++k)
        juist[k] = rijgetalb(k / 3) - kolomgetalb(k % 3);
    controleer(txtroostmin, juist);
}

void Roosterbord::cmdstop_Click()
{
    wisrooster(txtroost);
    wisrooster(txtroostmin);
    for (const auto* labels : {&lblkolom, &lblrij, &lblkolomb, &lblrijb})
        wislabels(*labels);
    forms::show("frmkiesbasis");
    Hide();
}

} // namespace exchange
