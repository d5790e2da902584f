#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace zep {

// The lines of a text file in UTF-8, or in the ANSI code page when it is not valid UTF-8. It is written back in
// the form in which it was found: character set, byte-order mark and line ends.
class TTextFile {
public:
    TTextFile() = default;
    explicit TTextFile(std::string_view bytes);

    // A missing file has no lines. One that cannot be read is an error, so that no later Save can wipe it out.
    static TTextFile Load(TextView path);

    // Both raise EConvertError for a character that the file's character set lacks, and for a file in UTF-16,
    // which they would garble.
    std::string Bytes() const;
    void Save(TextView path) const;

    void UseWindowsLineEnds() { FLineEnd = u"\r\n"; }

    std::vector<Text> Lines;

private:
    bool FIsAnsi = false;
    bool FIsUtf16 = false;
    bool FHasByteOrderMark = false;
    TextView FLineEnd = u"\n";
};

}  // namespace zep
