#include "burner/skin.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "platform/errors.h"
#include "platform/file_status.h"
#include "platform/files.h"
#include "platform/native_path.h"
#include "platform/text_file.h"

namespace zep {
namespace {

constexpr char16_t kQuote = u'"';

constexpr std::size_t kNameField = 1;
constexpr std::size_t kLastColourField = 10;
constexpr std::size_t kFieldCount = 17;

constexpr std::int32_t TSkin::*kNumbers[] = {
    &TSkin::Value3,  &TSkin::Value4,  &TSkin::Value5,  &TSkin::Value6,  &TSkin::Value7,
    &TSkin::Value8,  &TSkin::Value9,  &TSkin::Value10, &TSkin::Value11, &TSkin::Value12,
    &TSkin::Value13, &TSkin::Value14, &TSkin::Value15,
};

bool IsBlank(char16_t unit) { return unit <= u' '; }

void SkipBlanks(TextView& text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
}

bool Take(TextView& text, char16_t unit) {
    if (!text.starts_with(unit)) return false;
    text.remove_prefix(1);
    return true;
}

Text TakeField(TextView& text, char16_t delimiter) {
    Text field;
    const bool quoted = Take(text, kQuote);
    for (; !text.empty(); text.remove_prefix(1)) {
        const bool ends = quoted ? Take(text, kQuote) && !text.starts_with(kQuote)
                                 : text.front() == delimiter || IsBlank(text.front());
        if (ends) break;
        field += text.front();
    }
    return field;
}

// Gives the number of the first field that is missing or faulty, or kFieldCount.
std::size_t FillSkin(const std::vector<Text>& fields, TSkin& skin) {
    std::size_t next = kNameField;
    for (Text* text : {&skin.Name, &skin.Text2}) {
        if (next == fields.size()) return next;
        *text = fields[next++];
    }
    for (const auto member : kNumbers) {
        const auto number = next < fields.size() ? ParseInteger(fields[next]) : std::nullopt;
        if (!number) return next;
        skin.*member = *number;
        ++next;
    }
    if (next < fields.size()) skin.Picture = fields[next++];
    return next;
}

// Here a lone CR ends a line too.
std::vector<Text> LinesOf(std::string_view bytes) {
    const TTextFile file(bytes);
    std::vector<Text> lines;
    for (const Text& line : file.Lines) std::ranges::move(Split(line, u'\r'), std::back_inserter(lines));
    return lines;
}

// A picture is an ornament, and no reason for an error.
bool CanBeFound(TextView file) {
    try {
        return FileExists(file);
    } catch (const EInOutError&) {
        return false;
    }
}

}  // namespace

Text GetCommonAppDataDir() { return Text(kProgramDataFolder); }

Text GetProgramFilesDir() { return Text(kProgramFilesFolder); }

void SplitDelimited(char16_t delimiter, TextView text, std::vector<Text>& list) {
    list.clear();
    for (SkipBlanks(text); !text.empty(); SkipBlanks(text)) {
        list.push_back(TakeField(text, delimiter));
        SkipBlanks(text);
        if (Take(text, delimiter) && text.empty()) list.emplace_back();
    }
}

bool ParseSkinList(std::string_view bytes, TextView name, TSkin& skin) {
    const std::vector<Text> lines = LinesOf(bytes);
    bool hasColours = false;
    std::vector<Text> fields;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SplitDelimited(u';', lines[i], fields);
        if (fields.size() <= kNameField) break;
        if (!SameText(fields[kNameField], name)) continue;

        const std::size_t reached = FillSkin(fields, skin);
        hasColours = hasColours || reached > kLastColourField;
        if (reached < kFieldCount) break;
    }
    return hasColours;
}

bool LoadSkin(TextView name, TSkin& skin) {
    try {
        return ParseSkinList(ReadWholeFile(GetCommonAppDataDir() + u"\\ZEP\\skins.txt"), name, skin);
    } catch (const std::runtime_error&) {
        return false;
    }
}

Text FindHeaderPicture(const TSkin& skin) {
    for (const char16_t* folder : {u"\\ZEP\\skins\\", u"\\ZEP\\dorvalis2000\\skins\\"}) {
        Text file = GetProgramFilesDir() + folder + skin.Picture + u"uf.png";
        if (CanBeFound(file)) return file;
    }
    return {};
}

}  // namespace zep
