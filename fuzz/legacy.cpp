// The decoders of shrink, reduce and implode; the build makes one fuzzer for each.
#include <array>

#include "engine/extract/unzip_helper.h"
#include "fuzz/fuzzer.h"
#include "platform/memory_stream.h"

namespace zep {

void FuzzOne(std::span<const std::byte> input) {
    using enum TZipCompressionMethod;
    constexpr std::array kMethods = {ZEP_METHODS};
    const unsigned variant = TakeChoice(input);
    const std::int64_t size = TakeChoice(input) * 517;
    TMemoryStream source(input);
    TMemoryStream target;

    TUnzipHelper decoder(source, target);
    decoder.CompressionMethod = kMethods[variant % kMethods.size()];
    decoder.UnCompressedSize = size;
    decoder.DictionarySize = (variant & 1) != 0 ? TZipDictionarySize::ds8K : TZipDictionarySize::ds4K;
    decoder.ShannonFanoTreeCount = (variant & 2) != 0 ? 3 : 2;
    decoder.Execute();
}

}  // namespace zep
