#include "engine/zip/buffered_stream.h"
#include "engine/zip/item_slot.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"
#include "tests/support/streams.h"

namespace zep {
namespace {

TEST(BufferedStream, ActsLikeItsTarget) {
    for (const unsigned reach : {1'000, 600'000}) {
        TMemoryStream target;
        TBufferedStream stream(target);
        ExpectToActLikeMemory(stream, reach);
        stream.Flush();
        EXPECT_TRUE(ContentOf(target) == ContentOf(stream));
    }
}

TEST(ItemSlot, MakesRoomWhenTheSizeCrossesTheZip64LimitAfterTheFirstWrite) {
    constexpr std::int64_t kLarge = kEscape32;
    const std::string data = RandomData(300'000);
    for (const auto& [announced, final] : {std::pair(kLarge - 1, kLarge), {kLarge, kLarge - 1}}) {
        TMemoryStream output;
        output.WriteBuffer(AsBytes("before"));
        TZipItem item;
        TItemSlot slot(output, item, u"");
        item.SetUncompressedSize(announced);
        slot.WriteBuffer(AsBytes(data));
        item.SetUncompressedSize(final);
        slot.Close();
        EXPECT_EQ(output.Position(), output.Size());
        EXPECT_TRUE(ContentOf(output) == "before" + std::string(AsChars(LocalHeaderOf(item))) + data);
    }
}

}  // namespace
}  // namespace zep
