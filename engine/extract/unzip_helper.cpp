#include "engine/extract/unzip_helper.h"

#include "engine/base/engine_errors.h"
#include "engine/extract/legacy_decoders.h"
#include "engine/extract/sliding_window_stream.h"

namespace zep {
namespace {

using enum TZipCompressionMethod;

// `flush` also follows bad data, to save what can be saved. It does not follow a failure of the output.
template <class TWork, class TFlush>
void RunAndFlush(TWork work, TFlush flush) {
    try {
        work();
    } catch (const ELegacyDataError&) {
        flush();
        throw;
    }
    flush();
}

}  // namespace

void TUnzipHelper::Execute() {
    if (CompressionMethod < cmShrunk || CompressionMethod > cmImploded) throw EZipInvalidMethod();
    if (CompressionMethod == cmShrunk) return Decode(FOutStream);
    TSlidingWindowStream window(FOutStream);
    RunAndFlush([&] { Decode(window); }, [&] { window.Flush(); });
}

void TUnzipHelper::Decode(TStream& writer) {
    TLegacyInput input(FZStream);
    TLegacyOutput output(writer);
    const auto decode = [&] {
        if (CompressionMethod == cmShrunk) {
            Unshrink(input, output);
        } else if (CompressionMethod == cmImploded) {
            Explode(input, output, UnCompressedSize, DictionarySize == TZipDictionarySize::ds8K, ShannonFanoTreeCount);
        } else {
            const int factor = static_cast<int>(CompressionMethod) - static_cast<int>(cmReduced1) + 1;
            Unreduce(input, output, UnCompressedSize, factor);
        }
    };
    RunAndFlush(decode, [&] { output.FlushOutput(); });
}

}  // namespace zep
