// A scratch stream of any size. Up to a limit its pages are in memory; beyond it the least recently used ones go
// to a private swap file, which is made when the first page has to go and removed with the stream.
//
// What was never written reads as zeros. A failure of the swap file raises one of the EVMS errors and leaves
// position and size as they were.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "platform/file_stream.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace zep {

class TVirtualMemoryStream final : public TStream {
public:
    explicit TVirtualMemoryStream(TextView swapFileDirectory = {}) : SwapFileDirectory(swapFileDirectory) {}
    ~TVirtualMemoryStream() override;

    std::size_t Read(std::span<std::byte> buffer) override;
    std::size_t Write(std::span<const std::byte> data) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override { return FSize; }
    void SetSize(std::int64_t size) override;

    // In whole pages, from one page to the 8 MB that a new stream starts with.
    std::uint32_t MaxMemToUse() const { return FMaxPages * kPageSize; }
    void SetMaxMemToUse(std::uint32_t bytes);

    // The system's temporary folder stands in for one that does not exist.
    Text SwapFileDirectory;

private:
    static constexpr int kPageSize = 4096;
    static constexpr std::size_t kMostPages = 2048;

    struct TPage {
        std::int64_t Offset;  // in the stream, and in the swap file
        bool IsDirty;
        std::array<std::byte, kPageSize> Data;
    };
    using TPages = std::list<TPage>;

    void ForgetFrom(std::int64_t position);
    std::span<std::byte> PieceAt(std::int64_t position, std::size_t limit, bool forWriting);
    TPage& LocatePage(std::int64_t offset);
    TPages EvictPage();
    void OpenSwapFile();
    void StorePage(const TPage& page);
    void LoadPage(TPage& page, std::int64_t offset);

    TPages FPages;  // the most recently used first
    std::unordered_map<std::int64_t, TPages::iterator> FPageAt;
    std::size_t FMaxPages = kMostPages;
    std::int64_t FPosition = 0;
    std::int64_t FSize = 0;
    Text FSwapFileName;
    std::unique_ptr<TFileStream> FSwapFile;
    std::int64_t FSwapFileSize = 0;
};

}  // namespace zep
