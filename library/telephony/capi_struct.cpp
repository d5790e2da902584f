#include "library/telephony/capi_struct.h"

#include <algorithm>
#include <limits>

#include "platform/errors.h"

namespace zep {
namespace {

constexpr std::uint8_t kLongLength = 0xFF;  // the true length follows in 16 bits

}  // namespace

std::span<const std::byte> TakeBytes(std::span<const std::byte>& bytes, std::size_t count) {
    if (count > bytes.size()) throw ECapiTruncated();
    const std::span<const std::byte> taken = bytes.first(count);
    bytes = bytes.subspan(count);
    return taken;
}

TStruct::TStruct(std::span<const std::byte> content) { WriteBytes(content); }

TStruct TStruct::CreateFrom(std::span<const std::byte>& bytes) {
    std::size_t length = TakeNumber<std::uint8_t>(bytes);
    if (length == kLongLength) length = TakeNumber<std::uint16_t>(bytes);
    return TStruct(TakeBytes(bytes, length));
}

std::size_t TStruct::TotalSize() const {
    return sizeof kLongLength + (ContentLength() < kLongLength ? 0 : sizeof(std::uint16_t)) + ContentLength();
}

void TStruct::AppendTo(TBytes& target) const {
    target.reserve(target.size() + TotalSize());
    if (ContentLength() < kLongLength) {
        AppendLittleEndian(target, static_cast<std::uint8_t>(ContentLength()));
    } else {
        AppendLittleEndian(target, kLongLength);
        AppendLittleEndian(target, static_cast<std::uint16_t>(ContentLength()));
    }
    target.insert(target.end(), FContent.begin(), FContent.end());
}

void TStruct::WriteBytes(std::span<const std::byte> source) {
    Require(ContentLength() + source.size() <= std::numeric_limits<std::uint16_t>::max(),
            "TStruct.WriteBytes: the contents are too long");
    FContent.insert(FContent.end(), source.begin(), source.end());
}

void TStruct::ReadBytes(std::span<std::byte> destination) {
    if (destination.size() > ContentLength() - FReadCount) {
        std::ranges::fill(destination, std::byte{0});
        return;
    }
    std::ranges::copy(std::span(FContent).subspan(FReadCount, destination.size()), destination.begin());
    FReadCount += destination.size();
}

std::uint8_t TStruct::ReadByte() {
    std::byte value{};
    ReadBytes({&value, 1});
    return std::to_integer<std::uint8_t>(value);
}

std::string TStruct::ReadRest() {
    std::string rest(ContentLength() - FReadCount, '\0');
    ReadBytes(std::as_writable_bytes(std::span(rest)));
    return rest;
}

TCallingPartyNumber::TCallingPartyNumber(std::uint8_t numberType, std::uint8_t presentation, std::string_view digits)
    : TStruct(EncodeParameters(numberType, presentation, digits)) {}

TCallingPartySubAddress::TCallingPartySubAddress(std::uint8_t addressType, std::string_view digits)
    : TStruct(EncodeParameters(addressType, digits)) {}

TBProtocol::TBProtocol(std::uint16_t b1, std::uint16_t b2, std::uint16_t b3, const TStruct& b1Configuration,
                       const TStruct& b2Configuration, const TStruct& b3Configuration)
    : TStruct(EncodeParameters(b1, b2, b3, b1Configuration, b2Configuration, b3Configuration)) {}

}  // namespace zep
