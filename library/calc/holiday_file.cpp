#include "library/calc/holiday_file.h"

#include <utility>

#include "platform/errors.h"
#include "platform/file_status.h"
#include "platform/native_path.h"
#include "platform/path.h"

namespace zep {

THolidayFile::THolidayFile(TextView name, TextView placeholder) : FPath(JoinPath(kWindowsFolder, name)) {
    FFile.Lines = {Text(placeholder)};
    try {
        if (FileExists(FPath)) FFile = TTextFile::Load(FPath);
    } catch (const ESystemError& error) {
        FReadFailure = error.what();
    }
    FFile.UseWindowsLineEnds();
}

void THolidayFile::Save(std::vector<Text> lines) {
    if (!FReadFailure) {
        FFile.Lines = std::move(lines);
        FFile.Save(FPath);
    } else if (lines != FFile.Lines) {
        throw EReadError("Die Datei war nicht lesbar und wird deshalb nicht ersetzt.\n" + *FReadFailure);
    }
}

}  // namespace zep
