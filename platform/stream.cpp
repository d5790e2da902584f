#include "platform/stream.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/errors.h"

namespace zep {
namespace {

constexpr std::int64_t kCopyBufferSize = 128 << 10;
constexpr std::int64_t kZerosSize = 64 << 10;

}  // namespace

std::size_t TStream::Read(std::span<std::byte>) { throw EStreamError("Der Datenstrom kann nicht gelesen werden"); }

std::size_t TStream::Write(std::span<const std::byte>) {
    throw EStreamError("Der Datenstrom kann nicht beschrieben werden");
}

std::int64_t TStream::Seek(std::int64_t, TSeekOrigin) { throw EStreamError("Der Datenstrom hat keine Position"); }

std::int64_t TStream::Size() {
    const std::int64_t position = Position();
    const std::int64_t size = Seek(0, TSeekOrigin::End);
    SetPosition(position);
    return size;
}

void TStream::SetSize(std::int64_t) { throw EStreamError("Die Größe des Datenstroms kann nicht geändert werden"); }

void TStream::WriteZeros(std::int64_t count) {
    static constexpr std::array<std::byte, kZerosSize> kZeros{};
    for (; count > 0; count -= kZerosSize) WriteBuffer(std::span(kZeros).first(std::min(count, kZerosSize)));
}

void TStream::ReadBuffer(std::span<std::byte> buffer) {
    while (!buffer.empty()) {
        const std::size_t count = Read(buffer);
        if (count == 0) throw EReadError("Lesefehler: die Daten enden vorzeitig");
        buffer = buffer.subspan(count);
    }
}

void TStream::WriteBuffer(std::span<const std::byte> data) {
    if (!data.empty() && Write(data) != data.size()) {
        throw EWriteError("Schreibfehler: die Daten wurden nicht vollständig geschrieben");
    }
}

void TStream::CopyFrom(TStream& source, std::int64_t count) {
    if (count <= 0) return;
    const auto buffer = std::make_unique_for_overwrite<std::byte[]>(std::min(count, kCopyBufferSize));
    for (; count > 0; count -= kCopyBufferSize) {
        const std::span<std::byte> piece(buffer.get(), std::min(count, kCopyBufferSize));
        source.ReadBuffer(piece);
        WriteBuffer(piece);
    }
}

void TStream::CopyRestFrom(TStream& source) {
    const auto buffer = std::make_unique_for_overwrite<std::byte[]>(kCopyBufferSize);
    while (const std::size_t count = source.Read({buffer.get(), kCopyBufferSize})) WriteBuffer({buffer.get(), count});
}

std::int64_t TStream::SeekTarget(std::int64_t position, std::int64_t offset, TSeekOrigin origin) {
    const std::int64_t base = origin == TSeekOrigin::Begin ? 0 : origin == TSeekOrigin::Current ? position : Size();
    std::int64_t target = 0;
    if (__builtin_add_overflow(base, offset, &target) || target < 0) {
        throw EStreamError("Ungültige Position im Datenstrom");
    }
    return target;
}

}  // namespace zep
