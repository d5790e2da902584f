// The enumerations that the whole engine and both programs speak in.
#pragma once

#include <cstdint>

namespace zep {

// The change that an item waits for until its archive is saved.
enum class TArchiveAction : std::uint8_t {
    aaFailed,
    aaNone,
    aaAdd,
    aaDelete,
    aaFreshen,
    aaMove,
    aaReplace,
    aaStreamAdd,
};

enum class TProcessType : std::uint8_t { ptAdd, ptDelete, ptExtract, ptFreshen, ptMove, ptReplace, ptFoundUnhandled };

enum class TErrorClass : std::uint8_t {
    ecEngine,      // comes with a code of the error table
    ecInOutError,  // comes with an errno value
    ecFilerError,
    ecFileCreateError,
    ecFileOpenError,
    ecCabError,
    ecOther,
};

enum class TArchiveType : std::uint8_t {
    atUnknown,
    atZip,
    atSpannedZip,
    atSelfExtZip,
    atTar,
    atGzip,
    atGzippedTar,
    atCab,
    atBzip2,
    atBzippedTar,
};

}  // namespace zep
