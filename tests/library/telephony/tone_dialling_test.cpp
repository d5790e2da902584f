#include "library/telephony/tone_dialling.h"

#include <algorithm>

#include "library/include/kvr32d.h"
#include "tests/library/telephony/driver_fixture.h"
#include "tests/support/programs.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

constexpr std::size_t kHeaderSize = 58;
constexpr std::size_t kKeySize = 4189;

using ToneDialling = TSandboxTest;

TEST_F(ToneDialling, ImageHasAToneAndAPauseForEachKey) {
    const TBytes image = DtmfWaveImage("A0 #D", 127);
    ASSERT_EQ(image.size(), kHeaderSize + 2 * kKeySize);
    EXPECT_EQ(ToHex(std::span(image).first(kHeaderSize)),
              ToHex(FromHex("52494646 ec200000 57415645 666d7420 12000000 0100 0100 22560000 22560000 0100 0800 0000"
                            "66616374 04000000 ba200000 64617461 ba200000")));
    const std::span<const std::byte> key = std::span(image).last(kKeySize);
    EXPECT_EQ(ToHex(key.first(2)), "8080");
    EXPECT_EQ(ToHex(key.subspan(1650, 8)), "966f4c3123222d40");
    EXPECT_EQ(std::ranges::count(key.last(882), std::byte{128}), 882);

    EXPECT_EQ(DtmfWaveImage("abc -/", 127).size(), kHeaderSize);
    EXPECT_EQ(AsChars(DtmfWaveImage("5", 0)).substr(kHeaderSize), std::string(kKeySize, '\x80'));
    EXPECT_EQ(DtmfWaveImage("5", INT32_MIN).size(), kHeaderSize + kKeySize);
}

TEST_F(ToneDialling, DecoderHearsTheNumberInWhatAlsaPlayed) {
    PutFile("alsa.conf", "pcm.default { type file; slave.pcm { type null }; format raw; file \"played\" }");
    const TEnvironmentScope alsa("ALSA_CONFIG_PATH", Work / "alsa.conf");
    EXPECT_EQ(KVR_CALLBYSOUND("(0123) 456-7899 A*#", 100), 0);

    TBytes wide;  // the decoder wants signed 16-bit samples, at this very rate
    for (const unsigned char sample : ContentOf("played")) AppendLittleEndian<std::int16_t>(wide, (sample - 128) * 256);
    PutFile("wide", AsChars(wide));
    EXPECT_EQ(Shell("multimon-ng -q -a DTMF -t raw wide | sed 's/DTMF: //' | tr -d '\\n'"), "01234567899*#");
}

TEST_F(ToneDialling, WithoutADeviceNothingIsSaid) {
    PutFile("alsa.conf", "");
    const TEnvironmentScope alsa("ALSA_CONFIG_PATH", Work / "alsa.conf");
    testing::internal::CaptureStderr();
    EXPECT_EQ(KVR_CALLBYSOUND("1", 100), 0);
    EXPECT_EQ(KVR_CALLBYSOUND(nullptr, 100), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace zep
