// Compression of single files. A compressed file is one zlib stream of level 1, and nothing else.
#pragma once

#include <array>
#include <cstddef>

#include "platform/text.h"

struct z_stream_s;

namespace zep {

// Both operations raise on any failure, and then leave the destination as it was. It may be the source itself.
class TZIP {
public:
    void CompressFile(TextView source, TextView destination);

    // Data behind the end of the stream is ignored.
    void DecompressFile(TextView source, TextView destination);

private:
    static constexpr std::size_t kBufferSize = 4096;

    // `step` is zlib's deflate or inflate; `lastFlush` is what it is told once the source has ended.
    void Transfer(TextView source, TextView destination, z_stream_s& stream, int (*step)(z_stream_s*, int),
                  int lastFlush);

    std::array<std::byte, kBufferSize> FBuffer{};
};

// What becomes of an existing destination. Any other number overwrites it too.
enum class TOverwriteMode { Overwrite = 0, Keep = 1, Ask = 2 };

// Both make the destination's folders first. False when the destination was kept; a failure raises.
bool ZipSingleFile(TZIP& zip, TextView source, TextView destination, TOverwriteMode mode);
bool UnzipSingleFile(TZIP& zip, TextView source, TextView destination, TOverwriteMode mode);

}  // namespace zep
