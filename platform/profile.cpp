#include "platform/profile.h"

#include "platform/errors.h"
#include "platform/native_path.h"
#include "platform/path.h"

namespace zep {
namespace {

struct TEntry {
    TextView Key;
    TextView Value;
};

std::optional<TextView> SectionOf(TextView line) {
    line = Trim(line);
    if (!line.starts_with(u'[')) return std::nullopt;
    line.remove_prefix(1);
    return Trim(line.substr(0, line.find(u']')));
}

std::optional<TEntry> EntryOf(TextView line) {
    line = Trim(line);
    const std::size_t sign = line.find(u'=');
    if (sign == TextView::npos || line.starts_with(u';') || line.starts_with(u'[')) return std::nullopt;
    return TEntry{Trim(line.substr(0, sign)), Trim(line.substr(sign + 1))};
}

TextView Unquoted(TextView value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == u'"' || value[0] == u'\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

bool SameName(TextView inFile, TextView wanted) { return FoldCase(inFile) == FoldCase(Trim(wanted)); }

}  // namespace

Text ProfilePath(TextView name) { return FolderPart(name).empty() ? JoinPath(kWindowsFolder, name) : Text(name); }

std::vector<Text> TProfile::Sections() const {
    std::vector<Text> sections;
    for (const Text& line : FFile.Lines) {
        if (const auto section = SectionOf(line)) sections.emplace_back(*section);
    }
    return sections;
}

std::vector<Text> TProfile::Keys(TextView section) const {
    std::vector<Text> keys;
    if (const auto range = FindSection(section)) {
        for (std::size_t i = range->Header; i < range->End; ++i) {
            if (const auto entry = EntryOf(FFile.Lines[i])) keys.emplace_back(entry->Key);
        }
    }
    return keys;
}

Text TProfile::ReadString(TextView section, TextView key, TextView fallback) const {
    const auto index = FindKey(section, key);
    return Text(index ? Unquoted(EntryOf(FFile.Lines[*index])->Value) : fallback);
}

void TProfile::WriteString(TextView section, TextView key, TextView value) {
    const Text header = u'[' + Text(Trim(section)) + u']';
    const Text line = Text(Trim(key)) + u'=' + Text(value);
    const auto entry = EntryOf(line);
    if ((header + line).find_first_of(u"\r\n") != Text::npos || SectionOf(header) != Trim(section) || !entry ||
        entry->Key != Trim(key)) {
        throw EConvertError("Ungültiger Eintrag für eine Ini-Datei: " + ToUtf8(header + u' ' + line));
    }

    std::vector<Text>& lines = FFile.Lines;
    if (const auto index = FindKey(section, key)) {
        lines[*index].replace(lines[*index].find(u'=') + 1, Text::npos, value);
    } else if (const auto range = FindSection(section)) {
        // Blank lines and comments at the end of a section introduce the next one.
        std::size_t end = range->End;
        while (end > range->Header + 1 && !EntryOf(lines[end - 1])) --end;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(end), line);
    } else {
        lines.insert(lines.end(), {header, line});
    }
}

void TProfile::DeleteKey(TextView section, TextView key) {
    if (const auto index = FindKey(section, key)) {
        FFile.Lines.erase(FFile.Lines.begin() + static_cast<std::ptrdiff_t>(*index));
    }
}

void TProfile::EraseSection(TextView section) {
    const auto range = FindSection(section);
    if (!range) return;
    for (std::size_t i = range->End; i-- > range->Header;) {
        const auto line = FFile.Lines.begin() + static_cast<std::ptrdiff_t>(i);
        if (!Trim(*line).starts_with(u';')) FFile.Lines.erase(line);
    }
}

std::optional<TProfile::TLineRange> TProfile::FindSection(TextView section) const {
    const std::vector<Text>& lines = FFile.Lines;
    for (std::size_t header = 0; header < lines.size(); ++header) {
        const auto name = SectionOf(lines[header]);
        if (!name || !SameName(*name, section)) continue;
        std::size_t end = header + 1;
        while (end < lines.size() && !SectionOf(lines[end])) ++end;
        return TLineRange{header, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> TProfile::FindKey(TextView section, TextView key) const {
    if (const auto range = FindSection(section)) {
        for (std::size_t i = range->Header; i < range->End; ++i) {
            if (const auto entry = EntryOf(FFile.Lines[i]); entry && SameName(entry->Key, key)) return i;
        }
    }
    return std::nullopt;
}

}  // namespace zep
