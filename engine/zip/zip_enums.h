// The compression methods of the zip format, and their variants.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace zep {

enum class TZipCompressionMethod : std::uint8_t {
    cmStored = 0,
    cmShrunk = 1,
    cmReduced1 = 2,
    cmReduced2 = 3,
    cmReduced3 = 4,
    cmReduced4 = 5,
    cmImploded = 6,
    cmTokenized = 7,
    cmDeflated = 8,
    cmEnhancedDeflated = 9,
    cmDCLImploded = 10,
    cmBzip2 = 12,
    cmLZMA = 14,
    cmIBMTerse = 18,
    cmIBMLZ77 = 19,
    cmJPEG = 96,
    cmWavPack = 97,
    cmPPMd = 98,
};

// What new items can be written with. The best method is deflate, unless that makes the item larger.
enum class TZipSupportedMethod : std::uint8_t { smStored, smDeflated, smBestMethod };

enum class TZipDeflationOption : std::uint8_t { doInvalid, doNormal, doMaximum, doFast, doSuperFast };

enum class TZipDictionarySize : std::uint8_t { dsInvalid, ds4K, ds8K };

Text CompressionMethodName(TZipCompressionMethod method);

}  // namespace zep
