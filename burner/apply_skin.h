// Dresses a form in a skin.
#pragma once

#include <QWidget>

#include "burner/skin.h"

namespace zep {

// Knows the image "KopfImage", list boxes, edits, labels (titles by a name that begins with "Ue") and picture
// buttons, and leaves every other control as it is.
void ApplySkinToControl(QWidget& control, const TSkin& skin);

// Reaches the controls on the form, on its panels, and on the panels that lie on those.
void ApplySkin(const TSkin& skin, QWidget& form);

}  // namespace zep
