#include "library/line_search.h"

#include "platform/file_stream.h"

namespace zep {
namespace {

constexpr std::size_t kPieceSize = 64 << 10;

}  // namespace

std::optional<std::string> FindLine(TextView file, std::string_view wanted) {
    TFileStream stream(file, TFileMode::Read);
    if (wanted.empty()) return std::nullopt;

    std::string line;
    const auto matches = [&] { return UpperCase(line).find(wanted) != std::string::npos; };
    TBytes piece(kPieceSize);
    while (const std::size_t count = stream.Read(piece)) {
        std::string_view rest = AsChars(piece).substr(0, count);
        for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
            line += rest.substr(0, end);
            if (line.ends_with('\r')) line.pop_back();
            if (matches()) return line;
            line.clear();
        }
        line += rest;
    }
    return matches() ? std::optional(line) : std::nullopt;
}

}  // namespace zep
