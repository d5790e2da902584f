#include "engine/zip/item_slot.h"

#include <algorithm>

#include "engine/base/virtual_memory_stream.h"
#include "platform/memory_stream.h"

namespace zep {

TItemSlot::TItemSlot(TStream& output, const TZipItem& item, TextView swapFolder)
    : FOutput(output), FItem(item), FSwapFolder(swapFolder), FHeaderStart(output.Position()) {}

template <class TWork>
void TItemSlot::WorkOnOutput(TWork work) {
    try {
        work();
    } catch (...) {
        FOutputFailure = std::current_exception();
        throw;
    }
}

std::size_t TItemSlot::Write(std::span<const std::byte> data) {
    FOutput.SetPosition(DataStart() + FPosition);
    WorkOnOutput([&] { FOutput.WriteBuffer(data); });
    FPosition += std::ssize(data);
    FSize = std::max(FSize, FPosition);
    return data.size();
}

std::int64_t TItemSlot::Seek(std::int64_t offset, TSeekOrigin origin) {
    return FPosition = SeekTarget(FPosition, offset, origin);
}

void TItemSlot::SetSize(std::int64_t size) {
    const std::int64_t end = DataStart() + size;
    WorkOnOutput([&] { FOutput.SetSize(end); });
    FSize = size;
    FPosition = std::min(FPosition, size);
}

void TItemSlot::Close() {
    const TBytes header = LocalHeaderOf(FItem);
    const std::int64_t start = FHeaderStart + std::ssize(header);
    WorkOnOutput([&] {
        if (FDataStart && FDataStart != start) MoveDataTo(start);
        FOutput.SetPosition(FHeaderStart);
        FOutput.WriteBuffer(header);
        FOutput.SetPosition(start + FSize);
    });
}

void TItemSlot::Discard() {
    if (FOutputFailure) std::rethrow_exception(FOutputFailure);
    FOutput.SetSize(FHeaderStart);
    FOutput.SetPosition(FHeaderStart);
}

// The header as it would be now holds the place, so that the output has no gap.
std::int64_t TItemSlot::DataStart() {
    if (!FDataStart) {
        const TBytes header = LocalHeaderOf(FItem);
        WorkOnOutput([&] { FOutput.WriteBuffer(header); });
        FDataStart = FHeaderStart + std::ssize(header);
    }
    return *FDataStart;
}

// For the rare item whose size has crossed the zip64 limit since its first write.
void TItemSlot::MoveDataTo(std::int64_t start) {
    TVirtualMemoryStream data(FSwapFolder);
    FOutput.SetPosition(DataStart());
    data.CopyFrom(FOutput, FSize);
    data.SetPosition(0);
    FOutput.SetSize(start);
    FOutput.SetPosition(start);
    FOutput.CopyFrom(data, FSize);
}

TBytes LocalHeaderOf(const TZipItem& item) {
    TMemoryStream header;
    item.SaveLocalHeaderToStream(header);
    return header.Bytes();
}

}  // namespace zep
