#include "platform/temporary.h"

#include <sys/stat.h>

#include <array>
#include <cinttypes>
#include <cstdlib>
#include <filesystem>

#include "platform/bytes.h"
#include "platform/errors.h"
#include "platform/file_seam.h"
#include "platform/native_path.h"
#include "platform/path.h"
#include "platform/random.h"

namespace zep {

Text TemporaryRoot() {
    const char* setting = std::getenv("TMPDIR");
    return PathFromNative(std::filesystem::absolute(setting && *setting ? setting : "/tmp").native());
}

Text TemporaryName(TextView folder, TextView prefix) {
    std::array<std::byte, sizeof(std::uint64_t)> random{};
    FillRandom(random);
    const std::string digits = Format("%016" PRIx64, LoadLittleEndian<std::uint64_t>(random.data()));
    return JoinPath(folder, prefix) + FromUtf8(digits) + u".tmp";
}

TTemporaryFolder::TTemporaryFolder() : FPath(TemporaryName(TemporaryRoot(), u"zep")) {
    const std::string native = NativePath(FPath);
    if (FileCall(TFileOperation::MakeFolder, native, [&] { return ::mkdir(native.c_str(), 0700); }) != 0) {
        throw EInOutError("Verzeichnis kann nicht erstellt werden", FPath, errno);
    }
}

TTemporaryFolder::~TTemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(NativePath(FPath), ignored);
}

}  // namespace zep
