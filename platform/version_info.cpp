#include "platform/version_info.h"

#include <elf.h>

#include <map>

#include "platform/errors.h"
#include "platform/file_stream.h"

namespace zep {
namespace {

constexpr std::string_view kSectionName = ".zep_version";
constexpr std::uint64_t kLargestSection = 1 << 20;  // neither names nor versions come near; a damaged file might

using TVersionBlock = std::map<Text, Text>;

template <class TRecord>
TRecord ReadRecord(TStream& file, std::uint64_t offset) {
    TRecord record{};
    file.SetPosition(static_cast<std::int64_t>(offset));
    file.ReadBuffer(std::as_writable_bytes(std::span(&record, 1)));
    return record;
}

std::string ReadSection(TStream& file, const Elf64_Shdr& section) {
    std::string content(section.sh_size <= kLargestSection ? section.sh_size : 0, '\0');
    file.SetPosition(static_cast<std::int64_t>(section.sh_offset));
    file.ReadBuffer(std::as_writable_bytes(std::span(content)));
    return content;
}

std::string ReadVersionSection(TStream& file) {
    const auto header = ReadRecord<Elf64_Ehdr>(file, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return {};

    const auto sectionAt = [&](std::uint64_t index) {
        return ReadRecord<Elf64_Shdr>(file, header.e_shoff + index * header.e_shentsize);
    };
    const std::string names = ReadSection(file, sectionAt(header.e_shstrndx));
    for (unsigned index = 0; index < header.e_shnum; ++index) {
        const Elf64_Shdr section = sectionAt(index);
        if (section.sh_name < names.size() && &names[section.sh_name] == kSectionName)
            return ReadSection(file, section);
    }
    return {};
}

TVersionBlock LoadVersionBlock(TextView fileName) {
    TVersionBlock block;
    try {
        TFileStream file(fileName, TFileMode::Read);
        for (const Text& line : Split(FromUtf8(ReadVersionSection(file)), u'\n')) {
            const std::size_t sign = line.find(u'=');
            if (sign != Text::npos) block.emplace(line.substr(0, sign), line.substr(sign + 1));
        }
    } catch (const EStreamError&) {
        return {};
    }
    return block;
}

Text ReadVersionString(const TVersionBlock& block, const Text& translation, const Text& key) {
    const auto value = block.find(u"\\StringFileInfo\\" + translation + u'\\' + key);
    return value == block.end() ? Text() : value->second;
}

}  // namespace

void ReadVersionInfo(TextView fileName, TVersionInfo& info) {
    const TVersionBlock block = LoadVersionBlock(fileName);
    if (const auto root = block.find(u"\\"); root != block.end()) info.Version = root->second;

    const auto translations = block.find(u"\\VarFileInfo\\Translation");
    if (translations == block.end()) return;
    const Text first = Split(translations->second, u' ').front();
    info.FileVersion = ReadVersionString(block, first, u"FileVersion");
    info.FileDescription = ReadVersionString(block, first, u"FileDescription");
    info.LegalCopyright = ReadVersionString(block, first, u"LegalCopyright");
}

}  // namespace zep
