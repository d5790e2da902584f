// What the codec's tests share: input, settings, odd streams, and zlib as the judge.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/deflate/deflate_helper.h"
#include "platform/memory_stream.h"

namespace zep {

// Text, noise, long runs, short patterns, skewed bytes and far repeats; enough for every buffer to turn over.
const std::string& MixedData();

TDeflateHelper WithPreset(char letter);
TDeflateHelper WithOptions(TDeflateOptions options);
TDeflateHelper WithDeflate64();

inline std::string ContentOf(const TMemoryStream& stream) { return std::string(AsChars(stream.Bytes())); }

std::string Deflated(std::string_view plain, TDeflateHelper settings = {});
std::string Inflated(std::string_view packed, TDeflateHelper settings = {});

std::string DeflatedByZlib(std::string_view plain, int level, int strategy);
std::string InflatedByZlib(std::string_view packed);  // throws unless that is exactly one sound stream
std::uint32_t CRCByZlib(std::string_view data);
std::uint32_t AdlerByZlib(std::string_view data);

// Moves only a few bytes with each call.
class TTricklingStream : public TMemoryStream {
public:
    TTricklingStream(std::string_view content, std::size_t most) : TMemoryStream(AsBytes(content)), FMost(most) {}

    std::size_t Read(std::span<std::byte> buffer) override {
        return TMemoryStream::Read(buffer.first(std::min(buffer.size(), FMost)));
    }
    std::size_t Write(std::span<const std::byte> data) override {
        return TMemoryStream::Write(data.first(std::min(data.size(), FMost)));
    }

private:
    std::size_t FMost;
};

}  // namespace zep
