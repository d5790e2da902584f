#include "engine/archive/archive_log.h"

#include "platform/clock.h"
#include "platform/user_locale.h"

namespace zep {
namespace {

TextView WordFor(TProcessType processType) {
    using enum TProcessType;
    switch (processType) {
        case ptAdd: return u" added ";
        case ptDelete: return u" deleted ";
        case ptExtract: return u" extracted ";
        case ptFreshen: return u" freshened ";
        case ptMove: return u" moved ";
        case ptReplace: return u" replaced ";
        default: return u"Unhandled Entity";
    }
}

}  // namespace

TArchiveLog::TArchiveLog(TextView logFile, TextView archiveName) : FFile(logFile, TFileMode::Create) {
    WriteLine(archiveName, u" logging ");
}

void TArchiveLog::Write(TextView storedName, TProcessType processType) { WriteLine(storedName, WordFor(processType)); }

void TArchiveLog::WriteLine(TextView name, TextView word) {
    const Text now = FormatTime(UserLocale().ShortDateFormat + " %H:%M:%S", LocalTimeNow());
    const Text line = Text(name).append(word).append(now).append(u"\r\n");
    FFile.WriteBuffer(std::as_bytes(std::span(line)));
}

}  // namespace zep
