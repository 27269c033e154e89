#pragma once

namespace forms {

// Qt's own texts that a child can meet (the menu of a text box: cut, copy, paste) in Dutch, as the
// desktop of a Flemish school shows them. Safe to call more than once; without Qt's translations on
// the machine the texts stay as Qt has them.
void setUpPlatformTexts();

} // namespace forms
