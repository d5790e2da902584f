#pragma once

#include <cstdint>

#include "engine/zip/zip_enums.h"
#include "platform/stream.h"

namespace zep {

// Decodes one shrunk, reduced or imploded item from one stream into another, neither of which it owns.
class TUnzipHelper {
public:
    TUnzipHelper(TStream& input, TStream& output) : FZStream(input), FOutStream(output) {}

    // Writes on from the output's position. What was decoded before bad data is written too.
    void Execute();

    TZipCompressionMethod CompressionMethod = TZipCompressionMethod::cmDeflated;
    std::int64_t UnCompressedSize = 0;

    // For implode only.
    TZipDictionarySize DictionarySize = TZipDictionarySize::dsInvalid;
    int ShannonFanoTreeCount = 0;

private:
    void Decode(TStream& writer);

    TStream& FZStream;
    TStream& FOutStream;
};

}  // namespace zep
