#include "engine/extract/bzip2_streams.h"

#include <algorithm>
#include <limits>

#include "engine/extract/bit_bucket_stream.h"
#include "platform/text.h"

namespace zep {
namespace {

constexpr const char* kInvalidOperation = "Invalid stream operation";

template <class TError>
int Checked(int result) {
    if (result < 0) throw TError(Format("error %d", result));
    return result;
}

// The library counts in 32 bits.
unsigned Portion(std::size_t size) { return std::min<std::size_t>(size, std::numeric_limits<unsigned>::max()); }

}  // namespace

void TCustomBZip2Stream::DoProgress() {
    if (OnProgress) OnProgress(*this);
}

std::size_t TCustomBZip2Stream::ReadCompressed() {
    ReturnToPosition();
    const std::size_t count = FStrm.Read(std::as_writable_bytes(std::span(FBuffer)));
    FStrmPos = FStrm.Position();
    return count;
}

void TCustomBZip2Stream::WriteCompressed(std::size_t count) {
    ReturnToPosition();
    FStrm.WriteBuffer(AsBytes({FBuffer.data(), count}));
    FStrmPos = FStrm.Position();
}

void TCustomBZip2Stream::ReturnToPosition() {
    if (FStrm.Position() != FStrmPos) FStrm.SetPosition(FStrmPos);
}

TBZDecompressionStream::TBZDecompressionStream(TStream& source) : TCustomBZip2Stream(source), FSourceStart(FStrmPos) {
    Restart();
}

TBZDecompressionStream::~TBZDecompressionStream() { BZ2_bzDecompressEnd(&FBZRec); }

std::size_t TBZDecompressionStream::Read(std::span<std::byte> buffer) {
    const unsigned room = Portion(buffer.size());
    FBZRec.next_out = reinterpret_cast<char*>(buffer.data());
    FBZRec.avail_out = room;
    while (FBZRec.avail_out > 0 && Decompress()) DoProgress();
    FPlainBytes += room - FBZRec.avail_out;
    return room - FBZRec.avail_out;
}

std::size_t TBZDecompressionStream::Write(std::span<const std::byte>) {
    throw EBZDecompressionError(kInvalidOperation);
}

std::int64_t TBZDecompressionStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    if (origin == TSeekOrigin::Begin && offset == 0) {
        Restart();
        FBZRec.avail_in = 0;
        FStrmPos = FSourceStart;
        FPlainBytes = 0;
    } else if (origin == TSeekOrigin::Begin && offset > FPlainBytes) {
        TBitBucketStream().CopyFrom(*this, offset - FPlainBytes);
    } else if (origin == TSeekOrigin::Current && offset >= 0) {
        TBitBucketStream().CopyFrom(*this, offset);
    } else {
        throw EBZDecompressionError(kInvalidOperation);
    }
    return FPlainBytes;
}

void TBZDecompressionStream::Restart() {
    BZ2_bzDecompressEnd(&FBZRec);
    Checked<EBZDecompressionError>(BZ2_bzDecompressInit(&FBZRec, 0, 0));
    FStreamEnded = false;
}

// One call of the library; false when nothing more will come.
bool TBZDecompressionStream::Decompress() {
    if (FBZRec.avail_in == 0) {
        FBZRec.next_in = FBuffer.data();
        FBZRec.avail_in = ReadCompressed();
    }
    const bool hasInput = FBZRec.avail_in > 0;
    if (FStreamEnded) {
        const bool anotherFollows = hasInput && *FBZRec.next_in == 'B';  // of "BZh"; anything else is padding
        if (!anotherFollows) return false;
        Restart();
    }
    const unsigned room = FBZRec.avail_out;
    FStreamEnded = Checked<EBZDecompressionError>(BZ2_bzDecompress(&FBZRec)) == BZ_STREAM_END;
    return hasInput || FBZRec.avail_out < room;
}

TBZCompressionStream::TBZCompressionStream(TBlockSize100k blockSize, TStream& destination)
    : TCustomBZip2Stream(destination) {
    Checked<EBZCompressionError>(BZ2_bzCompressInit(&FBZRec, static_cast<int>(blockSize), 0, 0));
}

TBZCompressionStream::~TBZCompressionStream() { BZ2_bzCompressEnd(&FBZRec); }

std::size_t TBZCompressionStream::Read(std::span<std::byte>) { throw EBZCompressionError(kInvalidOperation); }

std::size_t TBZCompressionStream::Write(std::span<const std::byte> data) {
    const unsigned count = Portion(data.size());
    FBZRec.next_in = const_cast<char*>(AsChars(data).data());
    FBZRec.avail_in = count;
    while (FBZRec.avail_in > 0) {
        Compress(BZ_RUN);
        DoProgress();
    }
    return count;
}

std::int64_t TBZCompressionStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    if (offset != 0 || origin != TSeekOrigin::Current) throw EBZCompressionError(kInvalidOperation);
    return FPlainBytes;
}

void TBZCompressionStream::Finish() {
    FBZRec.avail_in = 0;
    while (Compress(BZ_FINISH) != BZ_STREAM_END) continue;
}

float TBZCompressionStream::CompressionRate() const {
    if (FPlainBytes == 0) return 0;
    return (1 - static_cast<float>(FCompressedBytes) / static_cast<float>(FPlainBytes)) * 100;
}

// One call of the library, whose output goes straight to the destination.
int TBZCompressionStream::Compress(int action) {
    const unsigned offered = FBZRec.avail_in;
    FBZRec.next_out = FBuffer.data();
    FBZRec.avail_out = kBufferSize;
    const int result = Checked<EBZCompressionError>(BZ2_bzCompress(&FBZRec, action));
    FPlainBytes += offered - FBZRec.avail_in;
    FCompressedBytes += kBufferSize - FBZRec.avail_out;
    WriteCompressed(kBufferSize - FBZRec.avail_out);
    return result;
}

}  // namespace zep
