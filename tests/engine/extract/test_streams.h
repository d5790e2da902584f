// Streams and shorthands that the extraction tests share.
#pragma once

#include <algorithm>
#include <string>

#include "platform/errors.h"
#include "platform/memory_stream.h"

namespace zep {

inline std::string ContentOf(const TMemoryStream& stream) { return std::string(AsChars(stream.Bytes())); }

inline std::string ReadUpTo(TStream& stream, std::size_t count) {
    std::string bytes(count, '\0');
    bytes.resize(stream.Read(std::as_writable_bytes(std::span(bytes))));
    return bytes;
}

// Takes so many bytes and then answers with short counts, without an error of its own.
class TCrampedStream final : public TMemoryStream {
public:
    explicit TCrampedStream(std::int64_t capacity) : FCapacity(capacity) {}

    std::size_t Write(std::span<const std::byte> data) override {
        return TMemoryStream::Write(data.first(std::min(std::ssize(data), FCapacity - Size())));
    }

private:
    std::int64_t FCapacity;
};

// Gives its content a few bytes at a time, and then fails like a bad disk.
class TFailingSource final : public TMemoryStream {
public:
    explicit TFailingSource(std::string_view content) : TMemoryStream(AsBytes(content)) {}

    std::size_t Read(std::span<std::byte> buffer) override {
        const std::size_t count = TMemoryStream::Read(buffer.first(std::min<std::size_t>(buffer.size(), 7)));
        if (count == 0) throw EReadError("bad sector");
        return count;
    }
};

}  // namespace zep
