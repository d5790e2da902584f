#pragma once

#include <cstdint>
#include <exception>
#include <optional>

#include "engine/zip/zip_item.h"
#include "platform/stream.h"

namespace zep {

// The place of one new item at the end of the output. To the insert helper it is a fresh stream of its own, but the
// data goes straight to where it will stay, behind room for the local header. That room is measured at the first
// write, when the helper has usually told the item its size.
class TItemSlot final : public TStream {
public:
    TItemSlot(TStream& output, const TZipItem& item, TextView swapFolder);

    std::size_t Write(std::span<const std::byte> data) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override { return FSize; }
    void SetSize(std::int64_t size) override;

    // Puts the item's local header before the data, and leaves the output behind it.
    void Close();

    // Takes the item out of the output again. If it was the output that failed, not the item, that failure is raised
    // once more, whatever the helper made of it.
    void Discard();

private:
    std::int64_t DataStart();
    void MoveDataTo(std::int64_t start);

    template <class TWork>
    void WorkOnOutput(TWork work);

    TStream& FOutput;
    const TZipItem& FItem;
    const TextView FSwapFolder;
    const std::int64_t FHeaderStart;
    std::optional<std::int64_t> FDataStart;
    std::int64_t FPosition = 0;
    std::int64_t FSize = 0;
    std::exception_ptr FOutputFailure;
};

// The bytes of the item's local header.
TBytes LocalHeaderOf(const TZipItem& item);

}  // namespace zep
