#pragma once

#include <cstddef>
#include <utility>

namespace zep {

// A pool of equal nodes, aligned for pointers. They come from pages that are all given back with the pool.
class TNodeManager {
public:
    explicit TNodeManager(std::size_t nodeSize);
    TNodeManager(const TNodeManager&) = delete;
    TNodeManager& operator=(const TNodeManager&) = delete;
    ~TNodeManager();

    void* AllocNode() { return FFreeList == nullptr ? NewPage() : std::exchange(FFreeList, FFreeList->Next); }

    void* AllocNodeClear();
    void FreeNode(void* node);  // null is ignored

    std::size_t NodeSize() const { return FNodeSize; }
    std::size_t NodesPerPage() const { return FNodesPerPage; }

private:
    // The first word of a page, and of a free node.
    struct TLink {
        TLink* Next;
    };

    void* NewPage();

    std::size_t FNodeSize;
    std::size_t FNodesPerPage;
    TLink* FFreeList = nullptr;
    TLink* FPageHead = nullptr;
};

}  // namespace zep
