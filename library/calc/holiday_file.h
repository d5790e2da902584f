#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text_file.h"

namespace zep {

// One of the two holiday files in the Windows folder.
class THolidayFile {
public:
    // A file that is missing or cannot be read has the placeholder as its only line.
    THolidayFile(TextView name, TextView placeholder);

    const std::vector<Text>& Lines() const { return FFile.Lines; }

    // Replaces the file safely. One that could not be read is never replaced, for the user has not seen what would
    // be lost: new lines for it are an error.
    void Save(std::vector<Text> lines);

private:
    Text FPath;
    TTextFile FFile;
    std::optional<std::string> FReadFailure;
};

}  // namespace zep
