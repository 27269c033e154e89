#pragma once

namespace forms {

// The windows name Arial and MS Sans Serif: both are drawn with Liberation Sans, which has Arial's
// metrics, so layouts do not depend on the fonts of the desktop.
void setUpFonts();

} // namespace forms
