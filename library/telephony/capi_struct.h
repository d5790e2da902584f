// The variable-length parameters of CAPI messages. A struct is its length and then its contents; the length is one
// byte, or from 255 on the byte 0xFF and a 16-bit number.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace zep {

// A length in received data runs past the bytes that are there.
class ECapiTruncated : public std::runtime_error {
public:
    ECapiTruncated() : std::runtime_error("Die CAPI-Nachricht ist unvollständig.") {}
};

// Splits `count` bytes off the front, or raises ECapiTruncated. All reading of received data goes through here.
std::span<const std::byte> TakeBytes(std::span<const std::byte>& bytes, std::size_t count);

template <std::integral T>
T TakeNumber(std::span<const std::byte>& bytes) {
    return LoadLittleEndian<T>(TakeBytes(bytes, sizeof(T)).data());
}

class TStruct {
public:
    // An empty struct.
    TStruct() = default;
    explicit TStruct(std::span<const std::byte> content);

    // Splits a struct off the front of `bytes` and gives a copy of it.
    static TStruct CreateFrom(std::span<const std::byte>& bytes);

    std::size_t ContentLength() const { return FContent.size(); }
    std::size_t TotalSize() const;

    // Appends the length field and the contents.
    void AppendTo(TBytes& target) const;

    // Appends to the contents.
    void WriteBytes(std::span<const std::byte> source);

    // Reads on in the contents; when too few are left it gives zeros and stays where it is.
    void ReadBytes(std::span<std::byte> destination);

protected:
    std::uint8_t ReadByte();
    std::string ReadRest();

private:
    TBytes FContent;
    std::size_t FReadCount = 0;
};

// A calling or connected number.
class TCallingPartyNumber : public TStruct {
public:
    TCallingPartyNumber(std::uint8_t numberType, std::uint8_t presentation, std::string_view digits);
    explicit TCallingPartyNumber(TStruct raw) : TStruct(std::move(raw)) {}

    const std::uint8_t NumberType = ReadByte();    // type of number and numbering plan
    const std::uint8_t Presentation = ReadByte();  // presentation and screening indicator
    const std::string Digits = ReadRest();
};

// A subaddress, or a called number, which has the same shape.
class TCallingPartySubAddress : public TStruct {
public:
    TCallingPartySubAddress(std::uint8_t addressType, std::string_view digits);
    explicit TCallingPartySubAddress(TStruct raw) : TStruct(std::move(raw)) {}

    const std::uint8_t AddressType = ReadByte();
    const std::string Digits = ReadRest();
};

// The protocols of a B channel's three layers.
class TBProtocol : public TStruct {
public:
    TBProtocol(std::uint16_t b1, std::uint16_t b2, std::uint16_t b3, const TStruct& b1Configuration,
               const TStruct& b2Configuration, const TStruct& b3Configuration);
};

template <std::integral T>
void AppendParameter(TBytes& target, T number) {
    AppendLittleEndian(target, number);
}

inline void AppendParameter(TBytes& target, const TStruct& value) { value.AppendTo(target); }

inline void AppendParameter(TBytes& target, std::string_view bytes) {
    for (const std::byte byte : AsBytes(bytes)) target.push_back(byte);
}

// Numbers, structs and plain bytes, one behind the other as they go on the wire.
template <class... TParameters>
TBytes EncodeParameters(const TParameters&... parameters) {
    TBytes bytes;
    (AppendParameter(bytes, parameters), ...);
    return bytes;
}

}  // namespace zep
