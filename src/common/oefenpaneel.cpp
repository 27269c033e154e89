/*
 * Builds a window's exercise panel from its design with one forms::Builder, making each optional
 * part in the order the header lists the members. That making order decides what lies in front.
 * The public constructor only wraps the form in a Builder and passes it on. The helpers below
 * return null where the design has no place for a part, and the nullable members keep that null.
 * Once every part exists, the picture gets the shared logo tooltip if its role is "logo".
 */
#include "common/oefenpaneel.h"

#include "common/getallenveld.h"
#include "common/logo.h"

namespace common {

namespace {

constexpr std::uint32_t paneelkleur = 0x6A6A00;
constexpr std::uint32_t kolomkleur = 0x9F6B00;
constexpr std::uint32_t balkkleur = 0x76EC;

// The common look of lblstart, lbljuist and lblhulp. The hidden flag is applied only after the
// label is fully styled, so a hidden label is ready to show.
forms::Label& oefenlabel(forms::Builder& maak, const QString& naam, const Oefenpaneel::Tekst& tekst)
{
    forms::Label& l = maak.label(naam, tekst.plaats)
                          .back(veldkleur::oefening)
                          .fore(veldkleur::oefentekst)
                          .font("Arial", tekst.grootte)
                          .centre();
    if (tekst.verborgen)
        l.hide();
    return l;
}

// The three step labels share the column's left edge and size, and only their top differs: 1680,
// 2760 and 3840, which is 1080 apart.
forms::Label* stapLabel(forms::Builder& maak, const std::optional<Oefenpaneel::Stappen>& stappen, const QString& naam,
                        int top)
{
    if (!stappen)
        return nullptr;
    return &maak.label(naam, {stappen->left, top, 1935, 1095})
                .back(kolomkleur)
                .fore(0xFFFFFF)
                .font("Arial", 12, true)
                .centre();
}

// The step buttons of the steps the window takes; hidden until their step is next.
forms::CommandButton* stapknop(forms::Builder& maak, const std::optional<Oefenpaneel::Stappen>& stappen,
                               const QString& naam, int stap, int top)
{
    // With knoppen 2 the third button gives null, so cmdEweg exists only in three-step windows.
    // Each button stands 600 right of the column and 240 below its label's top, for example 1920
    // against 1680.
    if (!stappen || stap > stappen->knoppen)
        return nullptr;
    return &maak.button(naam, {stappen->left + 600, top, 975, 615}).graphical(0x80FF80).font("Arial", 14.25).hidden();
}

} // namespace

Oefenpaneel::Oefenpaneel(forms::Form& form, const Ontwerp& ontwerp) : Oefenpaneel(forms::Builder(form), ontwerp)
{
}

// Members are initialised in declaration order, so the builder makes them front to back exactly as
// the header lists them; reordering the header changes the stacking. If kolom is given, Shape4
// takes that place; otherwise it takes the step column's place from top 1200. lblhulp is made with
// the hidden flag set.
Oefenpaneel::Oefenpaneel(forms::Builder maak, const Ontwerp& o)
    : lblzoek(o.zoek ? &maak.label("lblzoek", *o.zoek).back(paneelkleur).fore(0xC0FFFF).font("Arial", 21.75).centre()
                     : nullptr),
      lblstart(oefenlabel(maak, "lblstart", o.start)),
      lbljuist(o.juist ? &oefenlabel(maak, "lbljuist", *o.juist) : nullptr),
      lblHweg(stapLabel(maak, o.stappen, "lblHweg", 1680)), lblTweg(stapLabel(maak, o.stappen, "lblTweg", 2760)),
      lblEweg(stapLabel(maak, o.stappen, "lblEweg", 3840)),
      lblhulp(o.stappen ? &oefenlabel(maak, "lblhulp", {{o.stappen->left, o.stappen->hulpTop, 1935, 495}, 21.75, true})
                               .caption("hulp")
                        : nullptr),
      Image1(o.prent ? &maak.image("Image1", o.prent->plaats).picture(o.prent->rol) : nullptr),
      Shape3(maak.shape("Shape3", 0, {o.paneelLeft, 1320, 2775, 5655}, forms::ShapeKind::RoundedRectangle)
                 .opaque()
                 .back(paneelkleur)
                 .borderColour(paneelkleur)),
      Shape4(o.kolom || o.stappen
                 ? &maak.shape("Shape4", o.kolom ? *o.kolom : forms::Twips{o.stappen->left, 1200, 1935, 5895})
                        .opaque()
                        .back(kolomkleur)
                        .borderColour(kolomkleur)
                 : nullptr),
      Shape2(maak.shape("Shape2", {0, 7080, 12015, 975}).opaque().back(balkkleur).borderColour(balkkleur)),
      cmdHweg(stapknop(maak, o.stappen, "cmdHweg", 1, 1920)), cmdTweg(stapknop(maak, o.stappen, "cmdTweg", 2, 3000)),
      cmdEweg(stapknop(maak, o.stappen, "cmdEweg", 3, 4080)),
      cmdstop(maak.button("cmdstop", {o.stopLeft, 7200, 1335, 615}).graphical(0x80).picture("stopknop").tip("STOP")),
      cmdstart(
          maak.button("cmdstart", {o.startLeft, 7200, 1335, 615}).graphical(0xC000C0).picture("startknop").tip("start"))
{
    // Image1 is non-null only when the design has a picture, so o.prent is set whenever this test
    // reads it.
    if (Image1 && QString::fromLatin1(o.prent->rol) == QLatin1String("logo"))
        Image1->setToolTipText(logoTip);
}

} // namespace common
