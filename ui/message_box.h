// Modal message boxes. Their text is always plain, whatever a file name in it looks like.
// A very long text is cut short, and stands whole in the box's details. An empty caption stands for the program's name.
// A box is wide enough for its caption in the window manager's title bar: the caption in the application's font in
// bold and nine lines of that font for the bar's buttons, though at most half the screen and 1000 pixels. Its text is
// never clipped.
#pragma once

#include "platform/text.h"

namespace zep {

void ShowMessage(TextView text, TextView caption = {});
void ShowError(TextView text, TextView caption = {});

// True for the first answer.
bool AskYesNo(TextView text, TextView caption = {});
bool AskOkCancel(TextView text, TextView caption = {});

}  // namespace zep
