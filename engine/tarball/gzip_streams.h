// The gzip format as a pair of streams, over a stream that they do not own. They are built on zlib, because
// libarchive does not check this format's CRC-32.
#pragma once

#include <zlib.h>

#include <array>
#include <string>

#include "platform/stream.h"

namespace zep {

// Reads from the start of `source`, and several members in a row as one. Damage raises an EGzipException.
class TGzipReader final : public TStream {
public:
    explicit TGzipReader(TStream& source);
    ~TGzipReader() override;

    std::size_t Read(std::span<std::byte> buffer) override;

    // Back to the start only.
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

    // From the first header, once it has been read: empty and 0 where it has none.
    std::string StoredName() const { return FName.data(); }
    std::int64_t ModifiedAt() const { return static_cast<std::int64_t>(FHeader.time); }

private:
    static constexpr std::size_t kLongestName = 1024;

    void Rewind();
    bool Inflate();

    TStream& FSource;
    TBytes FInput;
    z_stream FState{};
    gz_header FHeader{};
    std::array<char, kLongestName + 1> FName{};
    bool FMemberEnded = false;
};

class TGzipWriter final : public TStream {
public:
    TGzipWriter(TStream& target, std::string storedName, std::int64_t modifiedAt);
    ~TGzipWriter() override;

    std::size_t Write(std::span<const std::byte> data) override;

    // The last step of whoever wrote; without it the data is incomplete.
    void Finish() { Deflate({}, Z_FINISH); }

private:
    void Deflate(std::span<const std::byte> data, int flush);

    TStream& FTarget;
    TBytes FOutput;
    std::string FName;
    z_stream FState{};
    gz_header FHeader{};
};

}  // namespace zep
