#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "platform/text_file.h"

namespace zep {

// The file that a profile's name stands for: a bare name lies in the Windows folder.
Text ProfilePath(TextView name);

// An ini file, by the Windows rules. Sections and keys are found without regard to case, and the first of two
// equal ones holds. A value is the rest of its line, less the blanks and one pair of quotes around it; nothing in
// it has a special meaning. A line that begins with ';' is a comment. Changes leave all other lines as they are.
class TProfile {
public:
    explicit TProfile(TTextFile file) : FFile(std::move(file)) {}

    // Both take a name as ProfilePath does. A missing file is an empty profile.
    static TProfile Load(TextView name) { return TProfile(TTextFile::Load(ProfilePath(name))); }
    void Save(TextView name) const { FFile.Save(ProfilePath(name)); }

    std::vector<Text> Sections() const;
    std::vector<Text> Keys(TextView section) const;

    // The fallback is for a missing key; an empty value stays empty.
    Text ReadString(TextView section, TextView key, TextView fallback = {}) const;

    // Raises EConvertError for texts that would read back as something else, such as a value with a line break.
    void WriteString(TextView section, TextView key, TextView value);
    void DeleteKey(TextView section, TextView key);
    void EraseSection(TextView section);

private:
    struct TLineRange {
        std::size_t Header;
        std::size_t End;
    };

    std::optional<TLineRange> FindSection(TextView section) const;
    std::optional<std::size_t> FindKey(TextView section, TextView key) const;

    TTextFile FFile;
};

}  // namespace zep
