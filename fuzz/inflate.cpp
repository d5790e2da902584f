#include "engine/deflate/inflate.h"

#include "fuzz/fuzzer.h"
#include "platform/memory_stream.h"

namespace zep {

void FuzzOne(std::span<const std::byte> input) {
    TDeflateHelper helper;
    if (TakeChoice(input) % 2 != 0) helper.IncludeOption(TDeflateOption::OptionDeflate64);
    helper.IncludeOption(TDeflateOption::OptionTestOnly);  // a few bytes may stand for many megabytes
    TMemoryStream source(input);
    TMemoryStream unused;
    Inflate(source, unused, &helper);
    Require(helper.CompressedSize <= source.Size(), "Inflate used more than there was");
}

}  // namespace zep
