/*
 * Builds grids of numbered label cells in framed hundreds and lets a window read, mark, number and
 * clear them. Getallenveld holds the shared part: the cell array lbl100veld keyed by cell number,
 * the reward pictures imgok, and beoordeel, which judges a clicked cell against a target number.
 * Honderdveld builds one frame with cells 0 to 100 at once. Duizendveld registers each of its ten
 * hundreds with a deferred build that makes the frame, its instruction and its hundred cells on
 * first use. The flag latereLeeg_, set by leeg, makes hundreds built afterwards come up without
 * their design numbers.
 */
#include "common/getallenveld.h"

#include "common/antwoordvak.h"
#include "common/kleuren.h"
#include "common/random.h"

namespace common {

namespace {

// With a pitch of 480, a cell 555 wide overlaps its right neighbour by 75 twips, and a cell 495
// high overlaps the row below by 15.
constexpr int celBreedte = 555;
constexpr int celHoogte = 495;
constexpr int stap = 480; // cells overlap their neighbours: they are larger than the pitch
constexpr forms::Twips kaderMaat{0, 0, 5415, 5655};

// The place of a cell in its frame, from its place j (1 … 100) within its hundred.
forms::Twips plaatsInKader(int n)
{
    // Cell 257 gives j = 57 and cell 300 gives j = 100. The column is (j - 1) % 10 and the row (j
    // - 1) / 10, so j = 57 lands at left 240 + 2880 = 3120, top 720 + 2400 = 3120, and j = 100
    // lands at 4560, 5040.
    const int j = (n - 1) % 100 + 1;
    return {240 + stap * ((j - 1) % 10), 720 + stap * ((j - 1) / 10), celBreedte, celHoogte};
}

// The design shows the numbers 1 … 10 and the tens of each hundred, all other places are empty.
bool ontwerpToontGetal(int plaats)
{
    // Within a hundred that makes 19 places: 1 to 10 and 20, 30 … 100; place 0 also passes.
    return plaats <= 10 || plaats % 10 == 0;
}

// The board-wide operations run over up to 1001 cells at every start; a cell already in the wanted
// state is left alone, so that greying a board with a few marks repaints those few cells only.
void zetKleur(forms::Label& cel, std::uint32_t kleur)
{
    if (cel.backColor() != kleur)
        cel.setBackColor(kleur);
}

void zetTekst(forms::Label& cel, const QString& tekst)
{
    if (cel.caption() != tekst)
        cel.setCaption(tekst);
}

forms::Frame& maakKader(forms::Builder& maak, const QString& naam, int left, int top)
{
    return maak.frame(naam, {left, top, kaderMaat.width, kaderMaat.height})
        .caption(QStringLiteral("100-veld"))
        .back(veldkleur::kader)
        .fore(veldkleur::celtekst);
}

QString kaderNaam(int k)
{
    return k == 1 ? QStringLiteral("frame100") : QStringLiteral("Frame%1").arg(100 * k);
}

QString instructieNaam(int k)
{
    return k == 1 ? QStringLiteral("lblmemo2") : QStringLiteral("Label%1").arg(k - 1);
}

forms::Label& maakInstructie(forms::Builder& maak, const QString& naam, forms::Frame& kader)
{
    return maak.label(naam, {240, 240, 4095, 375})
        .in(kader)
        .caption(QStringLiteral("klik op de juiste plaats"))
        .font(QStringLiteral("Arial"), 15.75)
        .back(veldkleur::kader)
        .fore(veldkleur::celtekst);
}

} // namespace

// ---- what both fields share

forms::Label& Getallenveld::maakCel(forms::Builder& maak, int n, const forms::Twips& plaats)
{
    return maak.label(QStringLiteral("lbl100veld"), n, plaats)
        .border()
        .centre()
        .back(veldkleur::cel)
        .fore(veldkleur::celtekst)
        .font(QStringLiteral("Arial"), 14.25);
}

void Getallenveld::maakBeloningen(forms::Builder& maak, const Beloningsprenten* prenten)
{
    // Without pictures imgok stays empty, and toonbeloning then shows nothing.
    if (!prenten)
        return;
    for (int i = 0; i < 10; ++i) {
        const Beloningsprent& p = (*prenten)[std::size_t(i)];
        imgok.add(maak.image(QStringLiteral("imgok"), i, {p.left, p.top, 480, 480})
                      .picture(QString::fromLatin1(p.rol))
                      .hidden());
    }
}

std::optional<std::int16_t> Getallenveld::getal(int cel) const
{
    if (!lbl100veld.contains(cel))
        return std::nullopt;
    // An empty caption, a fraction or a value beyond 16 bits reads as no number.
    return alsGeheel(lbl100veld(cel).caption());
}

void Getallenveld::kleur(int cel, std::uint32_t kleur)
{
    if (lbl100veld.contains(cel))
        lbl100veld(cel).setBackColor(kleur);
}

void Getallenveld::nummer(int van, int tot, double grootte)
{
    for (int n = van; n <= tot; ++n) {
        // The text becomes the full number n, not its place in the hundred, so cell 301 reads
        // "301". The font is set, bold at grootte, only when its size or weight differs.
        forms::Label& c = lbl100veld(n);
        zetTekst(c, QString::number(n));
        if (c.fontSize() != grootte || !c.fontBold())
            c.setFont(c.fontName(), grootte, true);
    }
}

// A cell not built yet is unmarked already: only marking it builds it.
void Getallenveld::grijs()
{
    for (auto& [n, c] : lbl100veld.built())
        zetKleur(*c, veldkleur::cel);
}

void Getallenveld::leeg()
{
    for (auto& [n, c] : lbl100veld.built()) {
        zetTekst(*c, QString());
        zetKleur(*c, veldkleur::cel);
    }
    // Hundreds built after this skip their design numbers, so they match the cleared ones.
    latereLeeg_ = true;
}

void Getallenveld::verbergBeloningen()
{
    for (auto& [i, p] : imgok)
        p->hide();
}

void Getallenveld::toonbeloning()
{
    Randomize();
    // Int(Rnd * 9) gives an index from 0 to 8.
    beloningnr = std::int16_t(Int(Rnd() * 9));
    if (imgok.contains(beloningnr))
        imgok(beloningnr).show();
}

Oordeel Getallenveld::beoordeel(int cel, std::int16_t doel, forms::Label& lblstart, std::uint32_t merkkleur,
                                bool zwarteTekst)
{
    const std::optional<std::int16_t> gelezen = getal(cel);
    // A clicked cell without a whole number changes nothing, antwoord included.
    if (!gelezen)
        return Oordeel::Geen;
    antwoord = *gelezen;
    if (antwoord == doel) {
        lblstart.setBackColor(kleur::juist);
        if (zwarteTekst)
            lblstart.setForeColor(kleur::zwart);
        toonbeloning();
        kleur(doel, merkkleur);
        return Oordeel::Juist;
    }
    lblstart.setBackColor(kleur::fout);
    lblstart.setForeColor(kleur::wit);
    // antwoord keeps the number read even when it is wrong, and the cell bearing that number, not
    // the target, turns the error colour: reading 47 with target 74 marks cell 47.
    kleur(antwoord, kleur::fout);
    return Oordeel::Fout;
}

// ---- the hundred field

Honderdveld::Honderdveld(forms::Form& form, const Ontwerp& ontwerp, const Beloningsprenten* beloningen)
    : Honderdveld(forms::Builder(form), ontwerp, beloningen)
{
}

Honderdveld::Honderdveld(forms::Builder maak, const Ontwerp& ontwerp, const Beloningsprenten* beloningen)
    : imgveld1(maak.image(QStringLiteral("imgveld1"), {120, 120, 900, 900}).picture(QStringLiteral("veldprent1"))),
      vakje1(maak.shape(QStringLiteral("ShpHkies"), 1, {0, 0, 1215, 1215})
                 .opaque()
                 .back(veldkleur::vakje)
                 .borderColour(veldkleur::vakje)),
      Shape1(maak.shape(QStringLiteral("Shape1"), {0, 0, 12015, 1215})
                 .opaque()
                 .back(veldkleur::band)
                 .borderColour(veldkleur::band)),
      frame100(maakKader(maak, QStringLiteral("frame100"), ontwerp.left, ontwerp.top))
{
    // The box also becomes entry 1 of ShpHkies.
    ShpHkies.add(vakje1);
    maakBeloningen(maak, beloningen);
    if (ontwerp.instructie)
        lblmemo2 = &maakInstructie(maak, QStringLiteral("lblmemo2"), frame100);
    forms::Builder inKader = maak.in(frame100);
    // Cell 0 sits on the instruction's row at left 4560, the same column as the tens.
    lbl100veld.add(maakCel(inKader, 0, {4560, 240, celBreedte, celHoogte}).in(frame100));
    for (int n = 1; n <= 100; ++n)
        lbl100veld.add(maakCel(inKader, n, plaatsInKader(n)).in(frame100));
    ontwerpgetallen();
    if (ontwerp.uitgeschakeld)
        frame100.setEnabled(false);
}

void Honderdveld::ontwerpgetallen()
{
    // Cell 0 passes the test as well (0 ≤ 10) and reads "0".
    for (auto& [n, c] : lbl100veld)
        zetTekst(*c, ontwerpToontGetal(n) ? QString::number(n) : QString());
}

// ---- the thousand field

Duizendveld::Duizendveld(forms::Form& form, Balk balk, const Beloningsprenten& beloningen)
    : Duizendveld(forms::Builder(form), balk, beloningen)
{
}

Duizendveld::Duizendveld(forms::Builder maak, Balk balk, const Beloningsprenten& beloningen)
{
    maakBeloningen(maak, &beloningen);
    for (int k = 1; k <= 10; ++k) {
        // The tenth picture's name has lost its g.
        const QString naam = k < 10 ? QStringLiteral("imgveld%1").arg(k) : QStringLiteral("imveld10");
        // Picture k lies 1200 twips right of picture k - 1, so picture 10 is at left 10920.
        prenten_[std::size_t(k - 1)] =
            &maak.image(naam, {120 + 1200 * (k - 1), 120, 900, 900}).picture(QStringLiteral("veldprent%1").arg(k));
    }
    // Boxes 1 to 10 are 1215 wide on a pitch of 1200, so neighbours overlap by 15 twips; box 0 is
    // an extra hidden shape.
    if (balk == Balk::Vakjes) {
        ShpHkies.add(maak.shape(QStringLiteral("ShpHkies"), 0, {3000, 3720, 1335, 1215}).hidden());
        for (int k = 1; k <= 10; ++k)
            ShpHkies.add(maak.shape(QStringLiteral("ShpHkies"), k, {1200 * (k - 1), 0, 1215, 1215})
                             .opaque()
                             .back(veldkleur::vakje)
                             .borderColour(veldkleur::vakje));
    } else {
        Shape1 = &maak.shape(QStringLiteral("Shape1"), {0, 0, 12015, 1215}).opaque().back(veldkleur::band);
    }

    // Cell 0 only completes the numbering: it lies outside the frames and is never shown.
    lbl100veld.add(maakCel(maak, 0, {6840, 6600, celBreedte, celHoogte}).caption(QStringLiteral("0")).hidden());
    // Nine of the ten hundreds stay hidden until the child opens them: each is built when first needed.
    for (int k = 1; k <= 10; ++k) {
        // The builder copy and k are captured by value, so each deferred build makes its own
        // hundred; mutable lets maakHonderd take that copy by non-const reference.
        forms::Later& honderd = maak.later(102, [this, maak, k]() mutable { maakHonderd(maak, k); });
        maak.later(honderd, kaderNaam(k));
        maak.later(honderd, instructieNaam(k));
        // For k = 3 this ties cells 201 to 300 to the deferred build, next to the frame and
        // instruction names above.
        maak.later(honderd, lbl100veld, QStringLiteral("lbl100veld"), 100 * (k - 1) + 1, 100 * k);
        honderden_[std::size_t(k - 1)] = &honderd;
    }
}

void Duizendveld::maakHonderd(forms::Builder& maak, int k)
{
    // Every hundred's frame lies at the same place and starts hidden, so only the one openHonderd
    // shows is seen.
    forms::Frame& f = maakKader(maak, kaderNaam(k), 4320, 1320).hidden();
    kaders_[std::size_t(k - 1)] = &f;
    instructies_[std::size_t(k - 1)] = &maakInstructie(maak, instructieNaam(k), f);
    forms::Builder inKader = maak.in(f);
    for (int n = 100 * (k - 1) + 1; n <= 100 * k; ++n) {
        const int plaats = (n - 1) % 100 + 1;
        forms::Label& c = maakCel(inKader, n, plaatsInKader(n)).in(f);
        // The design test uses the place, not n: cell 260 shows "60" and cell 257 stays empty.
        if (ontwerpToontGetal(plaats) && !latereLeeg_)
            c.setCaption(QString::number(plaats));
        lbl100veld.add(c);
    }
}

forms::Frame& Duizendveld::kader(int k) const
{
    // run comes first because kaders_ is filled only by the deferred build; k runs from 1 to 10,
    // as the constructor fills honderden_.
    honderden_.at(std::size_t(k - 1))->run();
    return *kaders_[std::size_t(k - 1)];
}

forms::Label& Duizendveld::instructie(int k) const
{
    honderden_.at(std::size_t(k - 1))->run();
    return *instructies_[std::size_t(k - 1)];
}

void Duizendveld::onPrentKlik(const std::function<void(int)>& handler)
{
    // The handler is copied into each picture's callback and receives the hundred number, 1 to 10.
    for (int k = 1; k <= 10; ++k)
        prent(k).onClick([handler, k] { handler(k); });
}

// A hundred not built yet is hidden already.
void Duizendveld::verbergvelden()
{
    for (forms::Frame* f : kaders_)
        if (f)
            f->hide();
}

// k = 1 numbers from 0, so cell 0 reads "0" too; k = 4 numbers cells 301 to 400 in bold 12 point.
void Duizendveld::openHonderd(int k)
{
    verbergvelden();
    // Numbered while still hidden, the cells are built (the first time) and written without repainting.
    nummer(k == 1 ? 0 : 100 * (k - 1) + 1, 100 * k, 12);
    kader(k).show();
}

void Duizendveld::wishkies()
{
    // Index 0 is skipped: in a boxed field it is the extra hidden shape.
    for (auto& [k, vakje] : ShpHkies)
        if (k >= 1)
            vakje->setBackColor(veldkleur::vakje);
}

} // namespace common
