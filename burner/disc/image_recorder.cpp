#include "burner/disc/image_recorder.h"

#include <filesystem>

#include "platform/errors.h"
#include "platform/file_stream.h"
#include "platform/native_path.h"
#include "platform/path.h"

namespace zep {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kBlocksOfACD = 80 * 60 * 75;  // 80 minutes

TRecorderIdentity IdentityOf(TextView file) {
    return {"stdio:" + NativePath(file), {u"ZEP", u"CD-Abbild", NamePart(file)}, TRecorderType::CDRW, {}};
}

// libburn writes to a file as to a drive, but calls it blank whatever it holds, and cannot erase it.
class TImageRecorder final : public TRecorder {
public:
    TImageRecorder(TextView file, const TProgressChannel& progress)
        : TRecorder(IdentityOf(file), progress), FFile(file) {}

private:
    TMedium ReadMedium() override {
        using enum TMediaFlag;
        const fs::path file = NativePath(FFile);
        if (file.empty()) return {};

        std::error_code ignored;
        const fs::file_type type = fs::status(file, ignored).type();
        if (type == fs::file_type::regular && !fs::is_empty(file, ignored)) {
            return {TMediaType::CDDAOrCDROM, {Rewritable}, {.Sessions = 1, .LastTrack = 1}};
        }
        // A character device keeps nothing that could be overwritten; a disk named by mistake does.
        if (type == fs::file_type::regular || type == fs::file_type::not_found || type == fs::file_type::character) {
            return {TMediaType::CDDAOrCDROM, {Blank, Rewritable, Writable}, {.FreeBlocks = kBlocksOfACD}};
        }
        return {TMediaType::Other, {Unusable}, {}};
    }

    TDiscResult EraseMedium(bool) override {
        try {
            TFileStream(FFile, TFileMode::Create).Close();
            return TDiscResult::Ok;
        } catch (const EStreamError&) {
            return TDiscResult::CannotWriteToMedia;
        }
    }

    Text FFile;
};

}  // namespace

std::unique_ptr<TRecorder> CreateImageRecorder(TextView file, const TProgressChannel& progress) {
    return std::make_unique<TImageRecorder>(FullPath(file), progress);
}

}  // namespace zep
