#include "engine/base/crc32.h"
#include "engine/zip/record_fields.h"
#include "engine/zip/stored_names.h"
#include "engine/zip/zip_item_names.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using enum TRawNameKind;

TEST(StoredNames, AreClassifiedAndDecodedByTheirBytes) {
    const std::tuple<std::string, TRawNameKind, bool, Text> cases[] = {
        {"", rnAscii, false, u""},
        {"a\xC3\xA4", rnUtf8, false, u"aä"},
        {"\xF0\x9F\x98\x80", rnUtf8, false, u"😀"},
        {"a\xC3", rnAnsi, false, u"aÃ"},
        {"\xC0\x80", rnAnsi, false, u"À€"},
        {"\x84", rnAnsi, true, u"ä"},        // a letter in 850 only
        {"\xE4!", rnAnsi, false, u"ä!"},     // in both
        {"\x84\xF6", rnAnsi, false, u"„ö"},  // each in one
    };
    for (const auto& [raw, kind, isOem, text] : cases) {
        EXPECT_EQ(ClassifyCharset(raw), kind) << raw;
        EXPECT_EQ(LooksLikeOemText(raw), isOem) << raw;
        EXPECT_EQ(DecodeRawName(raw), text) << raw;
    }
}

TEST(StoredNames, TheLettersFollowTheOemCodePage) {
    for (const auto& [codePage, isOem] : {std::pair("866", true), {"850", false}, {"932", false}}) {
        const TEnvironmentScope setting("ZEP_OEM_CP", codePage);
        EXPECT_EQ(LooksLikeOemText("\xAE\xF7"), isOem) << codePage;
    }
}

TEST(StoredNames, TakeThePlainestFormThatComesBackExactly) {
    struct TCase {
        Text Name;
        std::string Raw;
        int Host;
        bool IsUtf8;
        bool HasUnicodePath;
    };
    const TCase cases[] = {
        {u"Größe", "Gr\x94\xE1\x65", 0, false, true},
        {u"plain", "plain", 0, false, false},
        {u"5€", "5\x80", 11, false, true},
        {u"Győr", "Gyor", 0, false, true},
        {u"ő€", "o\x80", 11, false, true},
        {u"日本", "日本", 0, true, false},
        {u"ßäö", "\xDF\xE4\xF6", 11, false, true},  // in 850 these would be one character of UTF-8
    };
    TZipDirectoryFileHeader header;  // each name must clear away the one before
    header.ExtraField.Put(kUnicodeNameExtraId, AsBytes("stale"));
    for (const TCase& each : cases) {
        SCOPED_TRACE(ToUtf8(each.Name));
        ChooseStoredName(each.Name, header);
        EXPECT_EQ(header.FileName, each.Raw);
        EXPECT_EQ(header.HostOS(), each.Host);
        EXPECT_EQ(header.IsUTF8(), each.IsUtf8);
        EXPECT_EQ(header.ExtraField.Count(), each.HasUnicodePath);
        EXPECT_EQ(ReadStoredName(header), each.Name);
    }
}

TBytes UnicodePath(std::uint8_t version, std::string_view checked) {
    TBytes data;
    AppendFields(data, version, CRC32OfString(checked));
    AppendBytes(data, AsBytes("path"));
    return data;
}

TBytes UnicodeName(std::uint32_t length, TextView name) {
    TBytes data;
    AppendBytes(data, AsBytes("NUCX"));
    AppendFields(data, length);
    AppendBytes(data, std::as_bytes(std::span(name)));
    return data;
}

TEST(StoredNames, AreReadByTheFirstRuleThatHolds) {
    const std::tuple<std::string, int, std::uint16_t, TBytes, Text> cases[] = {
        {"\xC3\xA4", 0, kUnicodePathExtraId, UnicodePath(1, "\xC3\xA4"), u"ä"},
        {"raw", 0, kUnicodePathExtraId, UnicodePath(1, "raw"), u"path"},
        {"raw", 0, kUnicodePathExtraId, UnicodePath(1, "renamed"), u"raw"},
        {"raw", 0, kUnicodePathExtraId, UnicodePath(2, "raw"), u"raw"},
        {"raw", 0, kUnicodeNameExtraId, UnicodeName(4, u"name"), u"name"},
        {"raw", 0, kUnicodeNameExtraId, UnicodeName(0x80000004, u"name"), u"raw"},
        {"raw", 0, kUnicodeNameExtraId, UnicodeName(2, Text(2, EscapedByte('.'))), u"raw"},
        {"\xE4", 0, 0, {}, u"õ"},
        {"\xE4", 11, 0, {}, u"ä"},
        {"\x84", 11, 0, {}, u"ä"},
    };
    for (const auto& [raw, host, id, data, name] : cases) {
        TZipDirectoryFileHeader header;
        header.FileName = raw;
        header.SetHostOS(host);
        header.ExtraField.Put(id, data);
        EXPECT_EQ(ToUtf8(ReadStoredName(header)), ToUtf8(name));
    }
}

}  // namespace
}  // namespace zep
