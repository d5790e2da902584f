// A file in the part of a recorder with a rewritable CD: missing or empty it is blank, and erasing empties it.
#pragma once

#include <memory>

#include "burner/disc/recorder.h"

namespace zep {

std::unique_ptr<TRecorder> CreateImageRecorder(TextView file, const TProgressChannel& progress);

}  // namespace zep
