// The log of an archive's operations: a name, a word and the local time on each line, in UTF-16LE without a
// byte-order mark.
#pragma once

#include "engine/base/engine_types.h"
#include "platform/file_stream.h"

namespace zep {

class TArchiveLog {
public:
    // Empties the file and writes the first line.
    TArchiveLog(TextView logFile, TextView archiveName);

    void Write(TextView storedName, TProcessType processType);

private:
    void WriteLine(TextView name, TextView word);

    TFileStream FFile;
};

}  // namespace zep
