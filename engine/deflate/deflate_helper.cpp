#include "engine/deflate/deflate_helper.h"

#include <algorithm>
#include <array>

#include "engine/deflate/format.h"

namespace zep {
namespace {

using enum TDeflateOption;

constexpr char kCustomPreset = '?';
constexpr char kStoringPreset = '0';
constexpr int kLeastLength = 4;
constexpr int kWindowUnit = 1024;

struct TPreset {
    char Letter;
    int AmpleLength;
    int ChainLength;
    int MaxLazyLength;
    bool AddsLazyMatching;
};

constexpr std::array<TPreset, 6> kPresets = {{
    {kStoringPreset, 8, 32, 16, false},
    {'2', 8, 32, 16, true},
    {'f', 4, 32, 6, false},
    {'n', 16, 32, 24, true},
    {'s', 4, 4, 4, false},
    {'x', 64, 4096, 258, true},
}};

TDeflateOptions WithPreset(TDeflateOptions options, const TPreset& preset) {
    for (const TDeflateOption option : {OptionStored, OptionStatic, OptionDynamic}) options.Include(option);
    if (preset.AddsLazyMatching) options.Include(OptionLazyMatching);
    if (preset.Letter == kStoringPreset) {
        for (const TDeflateOption option : {OptionStatic, OptionDynamic, OptionLazyMatching}) options.Exclude(option);
    }
    return options;
}

}  // namespace

void TDeflateHelper::Assign(const TDeflateHelper& helper) {
    const std::int64_t compressedSize = CompressedSize;
    const std::int64_t normalSize = NormalSize;
    *this = helper;
    CompressedSize = compressedSize;
    NormalSize = normalSize;
}

void TDeflateHelper::SetLength(int& field, int length) {
    if (length == field) return;
    field = length == kNoLimit ? kNoLimit : std::max(length, kLeastLength);
    FZipOption = kCustomPreset;
}

void TDeflateHelper::SetOptions(TDeflateOptions options) {
    if (options == FOptions) return;
    FOptions = options;
    FZipOption = kCustomPreset;
}

void TDeflateHelper::IncludeOption(TDeflateOption option) {
    TDeflateOptions options = FOptions;
    options.Include(option);
    SetOptions(options);
}

void TDeflateHelper::SetWindowSize(int size) {
    if (size == FWindowSize) return;
    if (size > kMaxDistance) {
        FWindowSize = FOptions.Has(OptionDeflate64) ? kMaxDistance64 : kMaxDistance;
    } else {
        FWindowSize = (size + kWindowUnit - 1) / kWindowUnit * kWindowUnit;
    }
}

void TDeflateHelper::SetPKZipOption(char letter) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    const auto preset = std::ranges::find(kPresets, letter, &TPreset::Letter);
    if (letter == FZipOption || preset == kPresets.end()) return;
    FOptions = WithPreset(FOptions, *preset);
    FAmpleLength = preset->AmpleLength;
    FChainLength = preset->ChainLength;
    FMaxLazy = preset->MaxLazyLength;
    FZipOption = letter;
}

}  // namespace zep
