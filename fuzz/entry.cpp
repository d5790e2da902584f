// libFuzzer's entry point. In other builds a main function stands in for it and replays the files of some folders.
#include <cstdint>
#include <cstdio>

#include "fuzz/fuzzer.h"
#include "platform/file_status.h"
#include "platform/files.h"
#include "platform/path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        zep::FuzzOne(std::as_bytes(std::span(data, size)));
    } catch (const std::runtime_error&) {
        // The input was refused, as it may be.
    }
    return 0;
}

#ifndef ZEP_LIBFUZZER
int main(int argc, char** argv) try {
    int replayed = 0;
    for (const char* argument : std::span(argv, argc).subspan(1)) {
        const zep::Text folder = zep::FromUtf8(argument);
        for (const zep::TFolderEntry& entry : zep::ListFolder(folder)) {
            std::fprintf(stderr, "%s/%s\n", argument, zep::ToUtf8(entry.Name).c_str());
            const std::string input = zep::ReadWholeFile(zep::JoinPath(folder, entry.Name));
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
            ++replayed;
        }
    }
    return replayed > 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
#endif
