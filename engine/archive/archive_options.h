#pragma once

#include <cstdint>

#include "platform/flag_set.h"

namespace zep {

enum class TArchiveStatus : std::uint8_t { asInvalid, asIdle, asBusy };

enum class TExtractOption : std::uint8_t {
    eoCreateDirs,   // make the target's missing folders
    eoRestorePath,  // keep the folders of the stored name
};
using TExtractOptions = TFlagSet<TExtractOption>;

enum class TStoreOption : std::uint8_t {
    soStripDrive,
    soStripPath,
    soRemoveDots,  // drop each leading "..\"
    soRecurse,
    soFreshen,  // adding a name that is taken updates its item if the file has changed
    soReplace,  // or in any case
};
using TStoreOptions = TFlagSet<TStoreOption>;

}  // namespace zep
