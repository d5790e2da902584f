#include <algorithm>
#include <array>
#include <bitset>

#include "engine/extract/legacy_decoders.h"

namespace zep {
namespace {

constexpr int kMinCodeSize = 9;
constexpr int kMaxCodeSize = 13;
constexpr unsigned kCodeCount = 1U << kMaxCodeSize;

// Codes below the control code stand for themselves, those above it for strings.
constexpr unsigned kControlCode = 256;
constexpr unsigned kFirstStringCode = 257;

// What may follow the control code; anything else is ignored.
constexpr unsigned kWidenCodes = 1;
constexpr unsigned kPartialClear = 2;

// Each string is the string of its prefix code and one more byte.
class TStringTable {
public:
    TStringTable() { FPrefix.fill(kFree); }

    // The string of `code`, valid until the next call.
    std::span<const std::byte> Spell(unsigned code, unsigned oldCode, std::byte lastChar);
    void Add(unsigned prefix, std::byte suffix);
    void ClearLeaves();

private:
    static constexpr std::uint16_t kFree = 0xFFFF;

    void FindFreeCode(unsigned from);

    std::array<std::uint16_t, kCodeCount> FPrefix;
    std::array<std::byte, kCodeCount> FSuffix;
    std::array<std::byte, kCodeCount> FStack;
    unsigned FFreeCode = kFirstStringCode;
};

std::span<const std::byte> TStringTable::Spell(unsigned code, unsigned oldCode, std::byte lastChar) {
    std::size_t top = FStack.size();
    while (code >= kFirstStringCode) {
        // No string is longer than there are codes, so the chain runs in a circle.
        if (top == 1) throw ELegacyDataError("Beschädigte Shrink-Daten: ein Code verweist auf sich selbst");
        // The encoder is one entry ahead of us: the previous string and its own first byte.
        const bool isAhead = FPrefix[code] == kFree;
        FStack[--top] = isAhead ? lastChar : FSuffix[code];
        code = isAhead ? oldCode : FPrefix[code];
    }
    FStack[--top] = static_cast<std::byte>(code);
    return std::span(FStack).subspan(top);
}

void TStringTable::Add(unsigned prefix, std::byte suffix) {
    if (FFreeCode == kCodeCount) return;
    FPrefix[FFreeCode] = prefix;
    FSuffix[FFreeCode] = suffix;
    FindFreeCode(FFreeCode + 1);
}

// Looks at the whole table: after an earlier clear, codes in use also lie above the lowest free one.
void TStringTable::ClearLeaves() {
    std::bitset<kCodeCount> isPrefix;
    for (const unsigned prefix : FPrefix) {
        if (prefix != kFree) isPrefix[prefix] = true;
    }
    for (unsigned code = kFirstStringCode; code < kCodeCount; ++code) {
        if (!isPrefix[code]) FPrefix[code] = kFree;
    }
    FindFreeCode(kFirstStringCode);
}

void TStringTable::FindFreeCode(unsigned from) {
    FFreeCode = from;
    while (FFreeCode < kCodeCount && FPrefix[FFreeCode] != kFree) ++FFreeCode;
}

}  // namespace

void Unshrink(TLegacyInput& input, TLegacyOutput& output) {
    int codeSize = kMinCodeSize;
    unsigned oldCode = input.ReadBits(codeSize);
    if (input.Eof()) return;
    auto lastChar = static_cast<std::byte>(oldCode);
    output.PutByte(oldCode);

    TStringTable table;
    for (unsigned code = input.ReadBits(codeSize); !input.Eof(); code = input.ReadBits(codeSize)) {
        if (code == kControlCode) {
            const unsigned command = input.ReadBits(codeSize);
            if (command == kPartialClear) table.ClearLeaves();
            if (command == kWidenCodes && ++codeSize > kMaxCodeSize) {
                throw ELegacyDataError("Beschädigte Shrink-Daten: die Codes sind zu breit");
            }
            continue;
        }
        const std::span<const std::byte> string = table.Spell(code, oldCode, lastChar);
        output.PutBytes(string);
        lastChar = string.front();
        table.Add(oldCode, lastChar);
        oldCode = code;
    }
}

}  // namespace zep
