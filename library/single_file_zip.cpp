#include "library/single_file_zip.h"

#include <zlib.h>

#include <new>

#include "library/dialog_scope.h"
#include "platform/errors.h"
#include "platform/file_replacement.h"
#include "platform/files.h"
#include "platform/native_path.h"
#include "platform/path.h"
#include "platform/scope_exit.h"
#include "ui/message_box.h"

namespace zep {
namespace {

bool PrepareDestination(TextView fullPath, TOverwriteMode mode) {
    MakeFolders(ParentFolder(fullPath));
    if ((mode != TOverwriteMode::Keep && mode != TOverwriteMode::Ask) || !FileExists(fullPath)) return true;
    if (mode == TOverwriteMode::Keep) return false;

    const TDialogScope dialogs;
    return AskYesNo(FromUtf8(NativePath(fullPath)), u"überschreiben?");
}

}  // namespace

void TZIP::CompressFile(TextView source, TextView destination) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) throw std::bad_alloc();
    const TScopeExit end([&] { deflateEnd(&stream); });
    Transfer(source, destination, stream, deflate, Z_FINISH);
}

void TZIP::DecompressFile(TextView source, TextView destination) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    const TScopeExit end([&] { inflateEnd(&stream); });
    Transfer(source, destination, stream, inflate, Z_NO_FLUSH);
}

void TZIP::Transfer(TextView source, TextView destination, z_stream& stream, int (*step)(z_stream*, int),
                    int lastFlush) {
    TFileStream original(source, TFileMode::Read);
    TFileReplacement replacement(destination, TLinkPolicy::Replace, TReadOnlyPolicy::Refuse);

    std::array<std::byte, kBufferSize> input{};
    bool sourceEnded = false;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        if (stream.avail_in == 0 && !sourceEnded) {
            stream.next_in = reinterpret_cast<Bytef*>(input.data());
            stream.avail_in = original.Read(input);
            sourceEnded = stream.avail_in == 0;
        }
        stream.next_out = reinterpret_cast<Bytef*>(FBuffer.data());
        stream.avail_out = FBuffer.size();
        // A stream that was cut shows as a step without progress, which zlib counts among its errors.
        status = step(&stream, sourceEnded ? lastFlush : Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) throw EReadError("Datei ist beschädigt", source, EBADMSG);
        replacement.Stream().WriteBuffer(std::span(FBuffer).first(FBuffer.size() - stream.avail_out));
    }
    replacement.Commit();
}

bool ZipSingleFile(TZIP& zip, TextView source, TextView destination, TOverwriteMode mode) {
    const Text fullPath = FullPath(destination);
    if (!PrepareDestination(fullPath, mode)) return false;
    zip.CompressFile(source, fullPath);
    return true;
}

bool UnzipSingleFile(TZIP& zip, TextView source, TextView destination, TOverwriteMode mode) {
    const Text fullPath = FullPath(destination);
    if (!PrepareDestination(fullPath, mode)) return false;
    zip.DecompressFile(source, fullPath);
    return true;
}

}  // namespace zep
