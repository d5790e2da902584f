#include "engine/base/crc32.h"

#include <gtest/gtest.h>

#include "platform/bytes.h"
#include "tests/support/sample_data.h"

namespace zep {
namespace {

TEST(CRC32, GivesTheStandardCheckValues) {
    EXPECT_EQ(CRC32OfString(""), 0U);
    EXPECT_EQ(CRC32OfString("abc"), 0x352441C2U);
    EXPECT_EQ(CRC32OfString("123456789"), 0xCBF43926U);
}

TEST(CRC32, BothFastWaysAgreeWithTheByteStepAtEveryLength) {
    const std::string noise = RandomData(1000);
    const std::span<const std::byte> data = AsBytes(noise).subspan(1);  // off any alignment
    constexpr std::uint32_t kStart = 0x12345678;
    std::uint32_t expected = kStart;
    for (std::size_t size = 0; size < data.size(); ++size) {
        for (const auto update : {UpdateCRC, UpdateCRCPortably}) {
            std::uint32_t crc = kStart;
            update(crc, data.first(size));
            ASSERT_EQ(crc, expected) << size;
        }
        expected = UpdateCRCByte(std::to_integer<std::uint8_t>(data[size]), expected);
    }
}

TEST(CRC32, ZerosCountAsTheBytesThemselves) {
    const TBytes zeros(3'000'001);
    for (const std::size_t count : {0UL, 1UL, 4UL, 255UL, 65'539UL, zeros.size()}) {
        std::uint32_t expected = 0x12345678;
        std::uint32_t crc = expected;
        UpdateCRC(expected, std::span(zeros).first(count));
        UpdateCRCWithZeros(crc, static_cast<std::int64_t>(count));
        EXPECT_EQ(crc, expected) << count;
    }
}

}  // namespace
}  // namespace zep
