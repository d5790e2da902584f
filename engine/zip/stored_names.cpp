#include "engine/zip/stored_names.h"

#include <algorithm>
#include <array>

#include "platform/code_page.h"

namespace zep {
namespace {

constexpr unsigned char kFirstHighByte = 0x80;

// A set of byte values, written as hexadecimal members and ranges: "8A C0-D6".
class TByteSet {
public:
    constexpr TByteSet(const char* members) {
        for (std::string_view rest = members; !rest.empty();) {
            const unsigned first = TakeByte(rest);
            const unsigned last = rest.starts_with('-') ? TakeByte(rest) : first;
            for (unsigned value = first; value <= last; ++value) FBits[value / 8] |= 1U << value % 8;
        }
    }

    constexpr bool Has(unsigned char value) const { return (FBits[value / 8] >> value % 8 & 1) != 0; }

private:
    static constexpr unsigned TakeByte(std::string_view& text) {
        constexpr std::string_view kDigits = "0123456789ABCDEF";
        text.remove_prefix(text.find_first_of(kDigits));
        const unsigned value = kDigits.find(text[0]) * kDigits.size() + kDigits.find(text[1]);
        text.remove_prefix(2);
        return value;
    }

    std::array<unsigned char, 32> FBits{};
};

struct TLetterSets {
    unsigned OemCodePage;
    TByteSet AnsiLetters;  // of the ANSI code page that goes with it
    TByteSet OemLetters;
};

constexpr TLetterSets kLetterSets[] = {
    {437, "8A 8C 8E 9A 9C 9E-9F B5 C0-D6 D8-F6 F8-FF", "80-9A A0-A5 E0-EB ED-EE"},
    {720, "81 8A 8C-90 98 9A 9C 9F AA B5 C0-D6 D8-EF F4 F9 FB-FC FF", "82-83 85 87-8C 93 95-9B 9D-AD E0-EF"},
    {737, "A2 B5 B8-BA BC BE-D1 D3-FE", "80-AF E0-F0 F4-F5"},
    {775, "A8 AA AF B8 BA BF-D6 D8-F6 F8-FE", "80-95 97-9B 9D A0-A5 AD B5-B8 BD-BE C6-C7 CF-D8 E0-EE"},
    {850, "8A 8C 8E 9A 9C 9E-9F C0-D6 D8-F6 F8-FF", "80-9B 9D A0-A5 B5-B7 C6-C7 D0-D8 DE E0-ED"},
    {852, "8A 8C-8F 9A 9C-9F A3 A5 AA AF B3 B9-BA BC BE-D6 D8-F6 F8-FE",
     "80-9D 9F-A9 AB-AD B5-B8 BD-BE C6-C7 D0-D8 DD-DE E0-EE FB-FD"},
    {855, "80-81 83 8A 8C-90 9A 9C-9F A1-A3 A5 A8 AA AF B2-B4 B8 BA BC-FF",
     "80-AD B5-B8 BD-BE C6-C7 D0-D8 DD-DE E0-EE F1-FC"},
    {857, "8A 8C 9A 9C 9F C0-D6 D8-F6 F8-FF", "80-9B 9D-A7 B5-B7 C6-C7 D2-D4 D6-D8 DE E0-E6 E9-ED"},
    {862, "B5 D4-D6 E0-FA", "80-9A A0-A5 E0-EB ED-EE"},
    {866, "80-81 83 8A 8C-90 9A 9C-9F A1-A3 A5 A8 AA AF B2-B5 B8 BA BC-FF", "80-AF E0-F7"},
};

constexpr int kNoLeadByte = -1;

int ContinuationBytesAfter(unsigned char lead) {
    if (lead < kFirstHighByte) return 0;
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return kNoLeadByte;
}

bool IsContinuationByte(unsigned char byte) { return byte >= kFirstHighByte && byte <= 0xBF; }

}  // namespace

TRawNameKind ClassifyCharset(std::string_view raw) {
    using enum TRawNameKind;
    TRawNameKind kind = rnAscii;
    int expected = 0;
    for (const unsigned char byte : raw) {
        if (expected > 0) {
            if (!IsContinuationByte(byte)) return rnAnsi;
            --expected;
            kind = rnUtf8;
        } else {
            expected = ContinuationBytesAfter(byte);
            if (expected == kNoLeadByte) return rnAnsi;
        }
    }
    return expected == 0 ? kind : rnAnsi;
}

bool LooksLikeOemText(std::string_view raw) {
    const auto* sets = std::ranges::find(kLetterSets, OemCodePage(), &TLetterSets::OemCodePage);
    if (sets == std::end(kLetterSets)) return false;
    const auto spellsWith = [&](const TByteSet& letters) {
        return std::ranges::all_of(raw, [&](unsigned char byte) { return byte < kFirstHighByte || letters.Has(byte); });
    };
    return spellsWith(sets->OemLetters) && !spellsWith(sets->AnsiLetters);
}

Text DecodeRawName(std::string_view raw) {
    if (ClassifyCharset(raw) != TRawNameKind::rnAnsi) return FromUtf8(raw);
    return DecodeCodePage(raw, LooksLikeOemText(raw) ? OemCodePage() : AnsiCodePage());
}

std::string EncodeRawNameUtf8(TextView text) { return ToUtf8(text); }

bool TryEncodeRawName(TextView text, unsigned codePage, bool allowBestFit, std::string& raw) {
    if (codePage == kCurrentAnsiCodePage) codePage = AnsiCodePage();
    if (codePage == kCurrentOemCodePage) codePage = OemCodePage();
    TEncodedText encoded = EncodeCodePage(text, codePage, allowBestFit);
    raw = std::move(encoded.Bytes);
    return encoded.Complete;
}

}  // namespace zep
