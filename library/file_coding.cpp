#include "library/file_coding.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/file_replacement.h"
#include "platform/files.h"

namespace zep {
namespace {

constexpr std::size_t kPieceSize = 64 << 10;

enum class TDirection { Code = 1, Decode = -1 };

void ShiftWholeBlocks(std::span<std::byte> data, std::string_view key, TDirection direction) {
    for (; data.size() >= key.size(); data = data.subspan(key.size())) {
        for (std::size_t i = 0; i < key.size(); ++i) {
            data[i] = static_cast<std::byte>(std::to_integer<int>(data[i]) + static_cast<int>(direction) * key[i]);
        }
    }
}

void ShiftFile(TextView file, std::string_view key, TDirection direction) {
    if (file.empty()) return;
    Require(!key.empty(), "ShiftFile: the key is empty");
    TFileStream original(file, TFileMode::Read);
    TFileReplacement replacement(file, TLinkPolicy::Follow, TReadOnlyPolicy::Refuse);

    // A piece is whole blocks, and a file stream fills it except at the end: only the last can have a tail.
    TBytes piece(std::max<std::size_t>(kPieceSize / key.size(), 1) * key.size());
    while (const std::size_t count = original.Read(piece)) {
        const std::span<std::byte> data = std::span(piece).first(count);
        ShiftWholeBlocks(data, key, direction);
        replacement.Stream().WriteBuffer(data);
    }
    replacement.Commit();
}

}  // namespace

void CodeFileBytes(TextView file, std::string_view key) { ShiftFile(file, key, TDirection::Code); }

void DecodeFileBytes(TextView file, std::string_view key) { ShiftFile(file, key, TDirection::Decode); }

}  // namespace zep
