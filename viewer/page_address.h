#pragma once

#include <QUrl>

#include "platform/text.h"

namespace zep {

// The browser's address for the page that the command line names. An existing file is taken at its word,
// whatever characters its name has; other paths may end in "#anchor"; the rest is an address already.
QUrl PageAddress(TextView page);

}  // namespace zep
