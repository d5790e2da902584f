#include "engine/zip/zip_item_names.h"

#include <optional>

#include "engine/base/crc32.h"
#include "engine/zip/record_fields.h"
#include "engine/zip/stored_names.h"
#include "platform/code_page.h"

namespace zep {
namespace {

constexpr std::uint8_t kOemHost = 0;
constexpr std::uint8_t kAnsiHost = 11;

constexpr std::uint8_t kUnicodePathVersion = 1;
constexpr std::size_t kShortestUnicodePath = 7;
constexpr std::uint32_t kUnicodeNameSignature = 0x5843554E;  // "NUCX"
constexpr std::size_t kShortestUnicodeName = 11;

bool ReadsAsUtf8(std::string_view raw) { return ClassifyCharset(raw) == TRawNameKind::rnUtf8; }

// The checksum gives away a field that a program kept while it changed the name.
std::optional<Text> FromUnicodePath(const TZipDirectoryFileHeader& header) {
    const auto data = header.ExtraField.Get(kUnicodePathExtraId);
    if (!data || data->size() < kShortestUnicodePath) return std::nullopt;
    TFieldReader fields(*data);
    if (fields.Take<std::uint8_t>() != kUnicodePathVersion) return std::nullopt;
    if (fields.Take<std::uint32_t>() != CRC32OfString(header.FileName)) return std::nullopt;
    return FromUtf8(AsChars(fields.Rest()));
}

std::optional<Text> FromUnicodeName(const TZipDirectoryFileHeader& header) {
    const auto data = header.ExtraField.Get(kUnicodeNameExtraId);
    if (!data || data->size() < kShortestUnicodeName) return std::nullopt;
    TFieldReader fields(*data);
    if (fields.Take<std::uint32_t>() != kUnicodeNameSignature) return std::nullopt;
    const std::size_t length = fields.Take<std::uint32_t>();
    if (length * sizeof(char16_t) != fields.Rest().size()) return std::nullopt;

    Text name(length, u'\0');
    for (char16_t& unit : name) fields.TakeInto(unit);
    // A lone surrogate would pass for an escaped byte, and so slip any character past the checks on names.
    return IsUnicode(name) ? std::optional(name) : std::nullopt;
}

bool StoreInCodePage(TextView name, TZipDirectoryFileHeader& header) {
    const auto tryForm = [&](std::uint8_t host, bool bestFit) {
        const unsigned codePage = host == kOemHost ? kCurrentOemCodePage : kCurrentAnsiCodePage;
        // Bytes that happen to be valid UTF-8, as "ßäö" is in code page 850, would be read back as that.
        if (!TryEncodeRawName(name, codePage, bestFit, header.FileName) || ReadsAsUtf8(header.FileName)) return false;
        header.SetHostOS(host);
        return true;
    };
    for (const bool bestFit : {false, true}) {
        if (tryForm(kOemHost, bestFit)) return true;
        if (AnsiCodePage() != OemCodePage() && tryForm(kAnsiHost, bestFit)) return true;
    }
    return false;
}

void PutUnicodePath(TextView name, TZipDirectoryFileHeader& header) {
    TBytes data;
    AppendFields(data, kUnicodePathVersion, CRC32OfString(header.FileName));
    AppendBytes(data, AsBytes(EncodeRawNameUtf8(name)));
    header.ExtraField.Put(kUnicodePathExtraId, data);
}

}  // namespace

Text ReadStoredName(const TZipDirectoryFileHeader& header) {
    const std::string& raw = header.FileName;
    if (header.IsUTF8() || ReadsAsUtf8(raw)) return FromUtf8(raw);
    if (auto name = FromUnicodePath(header)) return std::move(*name);
    if (auto name = FromUnicodeName(header)) return std::move(*name);
    if (IsAscii(raw)) return FromUtf8(raw);
    const bool isOem = header.HostOS() == kOemHost || LooksLikeOemText(raw);
    return DecodeCodePage(raw, isOem ? OemCodePage() : AnsiCodePage());
}

void ChooseStoredName(TextView name, TZipDirectoryFileHeader& header) {
    header.SetHostOS(kOemHost);
    header.SetIsUTF8(!StoreInCodePage(name, header));
    if (header.IsUTF8()) header.FileName = EncodeRawNameUtf8(name);

    if (header.IsUTF8() || IsAscii(name)) {
        header.ExtraField.Delete(kUnicodePathExtraId);
    } else {
        PutUnicodePath(name, header);
    }
    header.ExtraField.Delete(kUnicodeNameExtraId);
}

}  // namespace zep
