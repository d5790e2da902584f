#include "engine/tarball/gzip_streams.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

#include "engine/base/engine_errors.h"

namespace zep {
namespace {

constexpr std::size_t kBufferSize = 64 << 10;
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr int kUnixSystem = 3;
constexpr Bytef kFirstHeaderByte = 0x1F;

// The library counts in 32 bits.
uInt Portion(std::size_t size) { return std::min<std::size_t>(size, std::numeric_limits<uInt>::max()); }

// The library tells the two faults of a trailer apart by its message only.
[[noreturn]] void RaiseDamage(const z_stream& state) {
    const std::string_view message = state.msg ? state.msg : "";
    if (message == "incorrect data check") throw EGzipBadCRC();
    if (message == "incorrect length check") throw EGzipBadFileSize();
    throw EGzipInvalid();
}

}  // namespace

TGzipReader::TGzipReader(TStream& source) : FSource(source), FInput(kBufferSize) {
    FSource.SetPosition(0);
    if (inflateInit2(&FState, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
    Rewind();
}

TGzipReader::~TGzipReader() { inflateEnd(&FState); }

std::size_t TGzipReader::Read(std::span<std::byte> buffer) {
    const uInt room = Portion(buffer.size());
    FState.next_out = reinterpret_cast<Bytef*>(buffer.data());
    FState.avail_out = room;
    while (FState.avail_out > 0 && Inflate()) continue;
    return room - FState.avail_out;
}

std::int64_t TGzipReader::Seek(std::int64_t offset, TSeekOrigin origin) {
    if (offset != 0 || origin != TSeekOrigin::Begin) return TStream::Seek(offset, origin);
    FSource.SetPosition(0);
    Rewind();
    return 0;
}

void TGzipReader::Rewind() {
    inflateReset(&FState);
    FState.avail_in = 0;
    FMemberEnded = false;
    FHeader.name = reinterpret_cast<Bytef*>(FName.data());
    FHeader.name_max = kLongestName;
    inflateGetHeader(&FState, &FHeader);
}

// One call of the library; false when nothing more will come.
bool TGzipReader::Inflate() {
    if (FState.avail_in == 0) {
        FState.next_in = reinterpret_cast<Bytef*>(FInput.data());
        FState.avail_in = FSource.Read(FInput);
    }
    if (FMemberEnded) {
        if (FState.avail_in == 0 || *FState.next_in != kFirstHeaderByte) return false;  // anything else is padding
        inflateReset(&FState);
    }
    const int result = inflate(&FState, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) RaiseDamage(FState);
    FMemberEnded = result == Z_STREAM_END;
    return true;
}

TGzipWriter::TGzipWriter(TStream& target, std::string storedName, std::int64_t modifiedAt)
    : FTarget(target), FOutput(kBufferSize), FName(std::move(storedName)) {
    if (deflateInit2(&FState, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    FHeader.name = FName.empty() ? nullptr : reinterpret_cast<Bytef*>(FName.data());
    FHeader.time = std::in_range<std::uint32_t>(modifiedAt) ? modifiedAt : 0;
    FHeader.os = kUnixSystem;
    deflateSetHeader(&FState, &FHeader);
}

TGzipWriter::~TGzipWriter() { deflateEnd(&FState); }

std::size_t TGzipWriter::Write(std::span<const std::byte> data) {
    data = data.first(Portion(data.size()));
    Deflate(data, Z_NO_FLUSH);
    return data.size();
}

void TGzipWriter::Deflate(std::span<const std::byte> data, int flush) {
    FState.next_in = reinterpret_cast<Bytef*>(const_cast<std::byte*>(data.data()));
    FState.avail_in = data.size();
    do {
        FState.next_out = reinterpret_cast<Bytef*>(FOutput.data());
        FState.avail_out = FOutput.size();
        deflate(&FState, flush);
        FTarget.WriteBuffer(std::span(FOutput).first(FOutput.size() - FState.avail_out));
    } while (FState.avail_out == 0);
}

}  // namespace zep
