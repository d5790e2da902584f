#include "engine/deflate/node_manager.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace zep {
namespace {

constexpr std::size_t kPageSize = 8192;

}  // namespace

TNodeManager::TNodeManager(std::size_t nodeSize)
    : FNodeSize(std::max<std::size_t>((nodeSize + sizeof(TLink) - 1) / sizeof(TLink), 1) * sizeof(TLink)),
      FNodesPerPage(std::max<std::size_t>((kPageSize - sizeof(TLink)) / FNodeSize, 1)) {}

TNodeManager::~TNodeManager() {
    while (FPageHead != nullptr) ::operator delete(std::exchange(FPageHead, FPageHead->Next));
}

void* TNodeManager::AllocNodeClear() { return std::memset(AllocNode(), 0, FNodeSize); }

void TNodeManager::FreeNode(void* node) {
    if (node != nullptr) FFreeList = new (node) TLink{FFreeList};
}

// Gives the last node of the page, and puts the others on the free list.
void* TNodeManager::NewPage() {
    FPageHead = new (::operator new(sizeof(TLink) + FNodesPerPage * FNodeSize)) TLink{FPageHead};
    auto* const nodes = reinterpret_cast<std::byte*>(FPageHead + 1);
    for (std::size_t index = 0; index + 1 < FNodesPerPage; ++index) FreeNode(nodes + index * FNodeSize);
    return nodes + (FNodesPerPage - 1) * FNodeSize;
}

}  // namespace zep
