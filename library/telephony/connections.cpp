#include "library/telephony/connections.h"

#include <algorithm>
#include <limits>

#include "platform/errors.h"

namespace zep {
namespace {

constexpr std::uint32_t kControllerMask = 0xFF;
constexpr std::int32_t kLastId = std::numeric_limits<std::int32_t>::max() - 1;

}  // namespace

std::uint16_t TB3DataBlock::DataLength() const {
    Require(Data.size() <= std::numeric_limits<std::uint16_t>::max(), "TB3DataBlock: the data is too long");
    return static_cast<std::uint16_t>(Data.size());
}

void TB3DataQueue::RemoveByHandle(std::uint16_t dataHandle) {
    const auto block = std::ranges::find(FBlocks, dataHandle, &TB3DataBlock::DataHandle);
    if (block != FBlocks.end()) FBlocks.erase(block);
}

void TConnection::SetPLCI(std::uint32_t plci) {
    PLCI = plci;
    Controller = plci & kControllerMask;
}

TConnection& TConnections::Add() {
    std::int32_t largestId = 0;
    for (const auto& item : FItems) largestId = std::max(largestId, item->Id);
    TConnection& connection = *FItems.emplace_back(std::make_unique<TConnection>());
    connection.Id = largestId < kLastId ? largestId + 1 : 1;
    return connection;
}

void TConnections::Remove(TConnection*& connection) {
    if (std::erase_if(FItems, [&](const auto& item) { return item.get() == connection; }) > 0) connection = nullptr;
}

bool TConnections::Contains(TConnection*& connection) const {
    if (std::ranges::none_of(FItems, [&](const auto& item) { return item.get() == connection; })) connection = nullptr;
    return connection != nullptr;
}

}  // namespace zep
