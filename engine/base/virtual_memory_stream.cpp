#include "engine/base/virtual_memory_stream.h"

#include <algorithm>

#include "engine/base/engine_errors.h"
#include "engine/base/folders.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/native_path.h"

namespace zep {

TVirtualMemoryStream::~TVirtualMemoryStream() {
    if (FSwapFile) DiscardFile(FSwapFileName);
}

std::size_t TVirtualMemoryStream::Read(std::span<std::byte> buffer) {
    const std::int64_t count = std::clamp<std::int64_t>(FSize - FPosition, 0, std::ssize(buffer));
    for (std::int64_t done = 0; done < count;) {
        const auto piece = PieceAt(FPosition + done, count - done, false);
        std::ranges::copy(piece, buffer.begin() + done);
        done += std::ssize(piece);
    }
    FPosition += count;
    return count;
}

std::size_t TVirtualMemoryStream::Write(std::span<const std::byte> data) {
    for (std::int64_t done = 0; done < std::ssize(data);) {
        const auto piece = PieceAt(FPosition + done, data.size() - done, true);
        std::copy_n(data.begin() + done, piece.size(), piece.begin());
        done += std::ssize(piece);
    }
    FPosition += std::ssize(data);
    FSize = std::max(FSize, FPosition);
    return data.size();
}

std::int64_t TVirtualMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    using enum TSeekOrigin;
    if (origin != Begin && origin != Current && origin != End) throw EVMSInvalidOrigin(static_cast<int>(origin));
    return FPosition = SeekTarget(FPosition, offset, origin);
}

void TVirtualMemoryStream::SetSize(std::int64_t size) {
    if (size < FSize) ForgetFrom(size);
    FSize = size;
    FPosition = std::min(FPosition, size);
}

void TVirtualMemoryStream::SetMaxMemToUse(std::uint32_t bytes) {
    const std::size_t pages = std::clamp<std::size_t>((std::size_t{bytes} + kPageSize - 1) / kPageSize, 1, kMostPages);
    while (FPages.size() > pages) EvictPage();
    FMaxPages = pages;
}

void TVirtualMemoryStream::ForgetFrom(std::int64_t position) {
    if (position % kPageSize != 0) std::ranges::fill(PieceAt(position, kPageSize, true), std::byte{0});
    std::erase_if(FPageAt, [&](const auto& entry) { return entry.first >= position; });
    FPages.remove_if([&](const TPage& page) { return page.Offset >= position; });

    const std::int64_t wholePages = (position + kPageSize - 1) / kPageSize * kPageSize;
    if (wholePages < FSwapFileSize) {
        FSwapFile->SetSize(wholePages);
        FSwapFileSize = wholePages;
    }
}

// The bytes from `position` to the end of their page, but no more than `limit`.
std::span<std::byte> TVirtualMemoryStream::PieceAt(std::int64_t position, std::size_t limit, bool forWriting) {
    const std::size_t start = position % kPageSize;
    TPage& page = LocatePage(position - static_cast<std::int64_t>(start));
    page.IsDirty = page.IsDirty || forWriting;
    return std::span(page.Data).subspan(start, std::min(limit, kPageSize - start));
}

TVirtualMemoryStream::TPage& TVirtualMemoryStream::LocatePage(std::int64_t offset) {
    if (!FPages.empty() && FPages.front().Offset == offset) return FPages.front();

    if (const auto found = FPageAt.find(offset); found != FPageAt.end()) {
        FPages.splice(FPages.begin(), FPages, found->second);
    } else {
        TPages loose = FPages.size() < FMaxPages ? TPages(1) : EvictPage();
        LoadPage(loose.front(), offset);
        FPageAt.emplace(offset, loose.begin());
        FPages.splice(FPages.begin(), loose);
    }
    return FPages.front();
}

// Hands out the least recently used page as a list of one, so that its memory can serve again.
TVirtualMemoryStream::TPages TVirtualMemoryStream::EvictPage() {
    if (FPages.back().IsDirty) StorePage(FPages.back());
    FPageAt.erase(FPages.back().Offset);
    TPages loose;
    loose.splice(loose.begin(), FPages, std::prev(FPages.end()));
    return loose;
}

void TVirtualMemoryStream::OpenSwapFile() {
    Text name = MakeTempFileName(SwapFileDirectory, false);  // stands in the message until there is a true one
    try {
        name = CreateTempFile(SwapFileDirectory);
        FSwapFileName = FullPath(name);  // the current folder may be another by the time it is removed
        FSwapFile = std::make_unique<TFileStream>(name, TFileMode::ReadWrite);
    } catch (const ESystemError&) {
        DiscardFile(FSwapFileName);
        throw EVMSErrorOpenSwap(name);
    }
}

void TVirtualMemoryStream::StorePage(const TPage& page) {
    if (!FSwapFile) OpenSwapFile();
    try {
        FSwapFile->SetPosition(page.Offset);
        FSwapFile->WriteBuffer(page.Data);
    } catch (const EWriteError&) {
        throw EVMSWriteFail(kPageSize, FSwapFileName);
    }
    FSwapFileSize = std::max(FSwapFileSize, page.Offset + kPageSize);
}

void TVirtualMemoryStream::LoadPage(TPage& page, std::int64_t offset) {
    page.Offset = offset;
    page.IsDirty = false;
    if (offset >= FSwapFileSize) return page.Data.fill(std::byte{0});
    try {
        FSwapFile->SetPosition(offset);
        FSwapFile->ReadBuffer(page.Data);
    } catch (const EReadError&) {
        throw EVMSReadFail(kPageSize, FSwapFileName);
    }
}

}  // namespace zep
