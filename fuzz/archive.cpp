// Opens a whole archive of any type, and tests each of its items.
#include "engine/archive/safe_name.h"
#include "engine/components/unzipper.h"
#include "fuzz/fuzzer.h"
#include "platform/memory_stream.h"
#include "platform/native_path.h"
#include "platform/path.h"

namespace zep {
namespace {

// An honest item may be as large as it likes, and unpacking it would only be slow.
constexpr std::int64_t kLargestItem = 1 << 20;
constexpr int kMostItems = 16;

void TestItemAt(TUnZipper& unzipper, int index) {
    TArchiveItem& item = unzipper.GetItem(index);
    if (item.UncompressedSize() > kLargestItem) return;
    const Text target = FullPath(JoinPath(u"c:\\base", SafeRelativePathOf(item)));
    Require(target.starts_with(u"c:\\base"), "a stored name leads outside the base directory");

    unzipper.ClearTags();
    item.Tagged = true;
    unzipper.TestTaggedItems();
}

}  // namespace

void FuzzOne(std::span<const std::byte> input) {
    TMemoryStream stream(input);
    TUnZipper unzipper;
    unzipper.SetPassword("secret");
    unzipper.SetTarAutoHandle(input.size() % 2 == 0);
    unzipper.SetStream(&stream);
    for (int index = 0; index < std::min(unzipper.Count(), kMostItems); ++index) {
        try {
            TestItemAt(unzipper, index);
        } catch (const std::runtime_error&) {
            // The next item may be sound.
        }
    }
}

}  // namespace zep
