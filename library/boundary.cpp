#include "library/boundary.h"

#include <cerrno>

#include "platform/native_path.h"

namespace zep {
namespace {

constexpr std::size_t kMostContinuationBytes = 3;

constexpr bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

// The longest start of the text that fits and ends with a whole character. Bytes that are no UTF-8 are cut anywhere.
std::string_view CutToFit(std::string_view bytes, std::size_t room) {
    if (bytes.size() <= room) return bytes;
    for (std::size_t back = 0; back <= kMostContinuationBytes && back <= room; ++back) {
        if (!ContinuesCharacter(bytes[room - back])) return bytes.substr(0, room - back);
    }
    return bytes.substr(0, room);
}

}  // namespace

THostBuffer::THostBuffer(char* buffer, std::size_t size) : FBuffer(&HostValue(buffer)), FSize(size) {
    Require(size > 0, "THostBuffer: no room for the zero");
}

std::int32_t THostBuffer::Put(std::string_view bytes) const {
    const std::size_t length = CutToFit(bytes, FSize - 1).copy(FBuffer, FSize - 1);
    FBuffer[length] = '\0';
    return static_cast<std::int32_t>(length);
}

std::int32_t THostBuffer::PutPath(TextView path) const {
    const std::string native = NativePath(path);
    if (native.size() >= FSize) throw ESystemError("Pfad kann nicht übergeben werden", path, ENAMETOOLONG);
    return Put(native);
}

}  // namespace zep
