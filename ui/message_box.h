// Modal message boxes. Their text is always plain, whatever a file name in it looks like.
// A very long text is cut short, and stands whole in the box's details. An empty caption stands for the program's name.
#pragma once

#include "platform/text.h"

namespace zep {

void ShowMessage(TextView text, TextView caption = {});
void ShowError(TextView text, TextView caption = {});

// True for the first answer.
bool AskYesNo(TextView text, TextView caption = {});
bool AskOkCancel(TextView text, TextView caption = {});

}  // namespace zep
