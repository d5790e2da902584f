// The exports that work on paths and files.
#include "library/boundary.h"
#include "library/file_coding.h"
#include "library/include/kvr32d.h"
#include "library/line_search.h"
#include "library/single_file_zip.h"
#include "library/state.h"
#include "platform/file_status.h"
#include "platform/files.h"

using namespace zep;

int32_t KVR_SPLITPATH(const char* path, char* name, char* extension, char* folder) {
    return Guarded(kFailed, [&] {
        const std::string whole(HostBytes(path));
        const THostBuffer nameBuffer(name, whole.size() + 1);
        const THostBuffer extensionBuffer(extension, whole.size() + 1);
        const THostBuffer folderBuffer(folder, whole.size() + 1);

        // Unlike in the platform's paths, any colon ends the folder.
        const std::size_t nameStart = whole.find_last_of("\\/:") + 1;
        const std::string fileName = whole.substr(nameStart);
        const std::size_t dot = fileName.rfind('.');
        folderBuffer.Put(whole.substr(0, nameStart));
        extensionBuffer.Put(dot == std::string::npos ? "" : fileName.substr(dot));
        nameBuffer.Put(fileName);
        return kDone;
    });
}

int32_t KVR_DOSFILENAME(const char* path, char* buffer) {
    return Guarded(0, [&] {
        const Text file = HostText(path);
        const THostBuffer result(buffer, KVR_PATH_SIZE);
        result.Put("");
        return FileStatus(file) ? result.PutPath(file) : 0;
    });
}

int32_t KVR_COPYFILE(const char* source, const char* destination) {
    return Guarded(0, [&] {
        RefuseReadOnly(HostText(destination), TLinkPolicy::Replace);
        CopyFile(HostText(source), HostText(destination), TLinkPolicy::Replace);
        return 1;
    });
}

int32_t KVR_FINDSTRINGINFILE(const char* file, const char* text, char* line, int32_t /*unused*/) {
    return Guarded(kFailed, [&] {
        HostValue(line);
        const auto found = FindLine(HostText(file), HostBytes(text));
        return found ? THostBuffer(line, found->size() + 1).Put(*found) : 0;
    });
}

int32_t KVR_ZIPFILE(const char* source, const char* destination, int32_t mode) {
    return Guarded(kFailed, [&] {
        const bool done =
            ZipSingleFile(Library().SingleFileZip, HostText(source), HostText(destination), TOverwriteMode{mode});
        return done ? kDone : kFailed;
    });
}

int32_t KVR_UNZIPFILE(const char* source, const char* destination, int32_t mode) {
    return Guarded(kFailed, [&] {
        const bool done =
            UnzipSingleFile(Library().SingleFileZip, HostText(source), HostText(destination), TOverwriteMode{mode});
        return done ? kDone : kFailed;
    });
}

int32_t KVR_CODEFILE(const char* file, const char* key) {
    return Guarded(kFailed, [&] {
        CodeFileBytes(HostText(file), HostBytes(key));
        return kDone;
    });
}

int32_t KVR_ENCODEFILE(const char* file, const char* key) {
    return Guarded(kFailed, [&] {
        DecodeFileBytes(HostText(file), HostBytes(key));
        return kDone;
    });
}
