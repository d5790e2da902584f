// Whatever is deflated, with whatever settings, inflates to the same bytes.
#include "engine/deflate/deflate.h"

#include "engine/deflate/inflate.h"
#include "fuzz/fuzzer.h"
#include "platform/memory_stream.h"

namespace zep {
namespace {

void ChooseSettings(TDeflateHelper& helper, unsigned preset, unsigned variant) {
    using enum TDeflateOption;
    constexpr std::string_view kPresets = "0sfnx2";
    helper.SetPKZipOption('0');
    helper.SetPKZipOption(kPresets[preset % kPresets.size()]);
    if (variant % 4 == 1) helper.SetOptions({OptionStatic, OptionLazyMatching});
    if (variant % 4 == 2) helper.SetOptions({OptionDynamic});
    if ((variant & 4) != 0) {
        helper.IncludeOption(OptionDeflate64);
        helper.SetWindowSize(64 << 10);
    }
    if ((variant & 8) != 0) helper.SetWindowSize(1 << 10);
}

}  // namespace

void FuzzOne(std::span<const std::byte> input) {
    TDeflateHelper helper;
    const unsigned preset = TakeChoice(input);
    ChooseSettings(helper, preset, TakeChoice(input));

    // Now and then the input is repeated, which takes a small one across window slides and block limits.
    TMemoryStream plain;
    const unsigned choice = TakeChoice(input);
    const unsigned repeats = choice < 0xF0 ? 0 : (choice - 0xF0) * 8;
    for (unsigned round = 0; round <= repeats; ++round)
        plain.WriteBuffer(input.subspan(std::min<std::size_t>(round, input.size())));
    plain.SetPosition(0);

    try {
        TMemoryStream packed;
        TMemoryStream unpacked;
        const std::uint32_t checksum = Deflate(plain, packed, &helper);
        packed.SetPosition(0);
        Require(Inflate(packed, unpacked, &helper) == checksum, "the checksums differ");
        Require(unpacked.Bytes() == plain.Bytes(), "the bytes differ");
    } catch (const std::runtime_error& error) {
        throw EAssertionFailed(error.what());  // no input is bad here
    }
}

}  // namespace zep
