#pragma once

#include <cstdint>
#include <span>

#include "platform/bytes.h"

namespace zep {

enum class TSeekOrigin { Begin, Current, End };

// A sequence of bytes with a position. What a stream does not override, it refuses with EStreamError.
class TStream {
public:
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    // Both give the number of bytes moved; Read gives 0 at the end.
    virtual std::size_t Read(std::span<std::byte> buffer);
    virtual std::size_t Write(std::span<const std::byte> data);

    // Gives the new position.
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin);
    virtual std::int64_t Size();
    virtual void SetSize(std::int64_t size);

    std::int64_t Position() { return Seek(0, TSeekOrigin::Current); }
    void SetPosition(std::int64_t position) { Seek(position, TSeekOrigin::Begin); }

    // So many zero bytes, or EWriteError. A stream that can leave a hole in their place does so.
    virtual void WriteZeros(std::int64_t count);

    // All of the bytes, or EReadError and EWriteError.
    void ReadBuffer(std::span<std::byte> buffer);
    void WriteBuffer(std::span<const std::byte> data);

    // Exactly `count` bytes, from the source's position to ours.
    void CopyFrom(TStream& source, std::int64_t count);

    // Everything from the source's position to its end, wherever that turns out to be.
    void CopyRestFrom(TStream& source);

protected:
    // Where a seek leads from `position`; before the start or beyond 64 bits is an EStreamError.
    std::int64_t SeekTarget(std::int64_t position, std::int64_t offset, TSeekOrigin origin);
};

}  // namespace zep
