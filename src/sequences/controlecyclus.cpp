/*
 * Holds the button and label steps shared by the sequence windows around one exercise. `begin`
 * leaves only the check button and `uitslag` turns a filled-in `score` into the count, rewards and
 * evaluation. `nogEens` resets for another round and `naarkeuzebord` leaves the window. The window
 * increments `score` itself between `begin` and `uitslag`.
 */
#include "sequences/controlecyclus.h"

#include "common/beoordeling.h"
#include "forms/registry.h"

namespace sequences {

Controlecyclus::Controlecyclus(forms::Form& venster, Cyclusknoppen knoppen, forms::Label& lblteller,
                               forms::Label& lblbeloning, const Eindbeloning& beloning, int uitTotaal)
    : venster_(venster), knoppen_(knoppen), lblteller_(lblteller), lblbeloning_(lblbeloning), beloning_(beloning),
      uitTotaal_(uitTotaal)
{
}

void Controlecyclus::begin()
{
    knoppen_.cmdcontrole.show();
    knoppen_.cmdstart.hide();
    knoppen_.cmdstop.hide();
    lblbeloning_.setCaption(QString());
}

void Controlecyclus::scoreNul()
{
    // Sets both the number and its display. A window that sets `score` directly leaves the label
    // showing its old text.
    score = 0;
    lblteller_.setCaption(QStringLiteral("0"));
}

void Controlecyclus::uitslag()
{
    knoppen_.cmdcontrole.hide();
    knoppen_.cmdnieuw.show();
    lblteller_.setCaption(QString::number(score));
    // Shows as many flowers and butterflies as right boxes. Extra ones are never hidden here, only
    // in `nogEens`.
    beloning_.toon(score);
    // The evaluation comes from the score out of `uitTotaal_` and is kept in `oordeel` as well as
    // shown.
    oordeel = common::beoordeling(score, uitTotaal_);
    lblbeloning_.setCaption(oordeel);
    knoppen_.cmdnieuw.setFocus();
}

void Controlecyclus::nogEens()
{
    beloning_.verberg();
    lblbeloning_.setCaption(QStringLiteral("nog eens ?"));
    scoreNul();
    knoppen_.cmdstop.show();
    knoppen_.cmdstart.show();
    knoppen_.cmdnieuw.hide();
}

void Controlecyclus::naarkeuzebord()
{
    lblbeloning_.setCaption(QString());
    // The chooser is shown before this window is hidden, so one of the two is always on screen.
    forms::show(QStringLiteral("frmkiesbasis"));
    venster_.Hide();
}

} // namespace sequences
