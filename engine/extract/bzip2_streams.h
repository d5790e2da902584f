// The bzip2 library as a pair of streams. Neither owns the stream of the compressed side, and both go on where they
// left off when somebody else has moved it.
#pragma once

#include <bzlib.h>

#include <array>
#include <functional>
#include <stdexcept>

#include "platform/stream.h"

namespace zep {

class EBZip2Error : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class EBZCompressionError : public EBZip2Error {
    using EBZip2Error::EBZip2Error;
};

class EBZDecompressionError : public EBZip2Error {
    using EBZip2Error::EBZip2Error;
};

// In units of 100 KB.
enum class TBlockSize100k { bs1 = 1, bs2, bs3, bs4, bs5, bs6, bs7, bs8, bs9 };

class TCustomBZip2Stream : public TStream {
public:
    // After each call of the library in Read or Write.
    std::function<void(TCustomBZip2Stream& sender)> OnProgress;

protected:
    static constexpr unsigned kBufferSize = 64 << 10;

    explicit TCustomBZip2Stream(TStream& compressed) : FStrm(compressed), FStrmPos(compressed.Position()) {}

    void DoProgress();
    std::size_t ReadCompressed();
    void WriteCompressed(std::size_t count);

    TStream& FStrm;
    std::int64_t FStrmPos;
    std::int64_t FPlainBytes = 0;
    bz_stream FBZRec{};
    std::array<char, kBufferSize> FBuffer;

private:
    void ReturnToPosition();
};

// Reads several bzip2 streams in a row as one, as parallel compressors write them.
class TBZDecompressionStream final : public TCustomBZip2Stream {
public:
    explicit TBZDecompressionStream(TStream& source);
    ~TBZDecompressionStream() override;

    std::size_t Read(std::span<std::byte> buffer) override;
    std::size_t Write(std::span<const std::byte> data) override;

    // Forward, or back to the very start.
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

    // False when the input gave out in the middle of a stream.
    bool StreamEnded() const { return FStreamEnded; }

private:
    void Restart();
    bool Decompress();

    std::int64_t FSourceStart;
    bool FStreamEnded = false;
};

class TBZCompressionStream final : public TCustomBZip2Stream {
public:
    TBZCompressionStream(TBlockSize100k blockSize, TStream& destination);
    ~TBZCompressionStream() override;

    std::size_t Read(std::span<std::byte> buffer) override;
    std::size_t Write(std::span<const std::byte> data) override;

    // Only tells the position: the bytes taken in so far.
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

    // The last step of whoever wrote; without it the data is incomplete.
    void Finish();

    // The share saved so far, in percent.
    float CompressionRate() const;

private:
    int Compress(int action);

    std::int64_t FCompressedBytes = 0;
};

}  // namespace zep
