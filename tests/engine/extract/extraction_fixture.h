// Opens an archive with the three helpers wired in, and builds archives of one item by hand.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/zip/zip_archive.h"
#include "tests/support/sandbox.h"

namespace zep {

// An item named "item" whose headers tell the truth about Content, unless they are told otherwise.
struct THandMadeItem {
    TZipCompressionMethod Method = TZipCompressionMethod::cmStored;
    std::string Stored;
    std::string Content;
    std::optional<std::uint32_t> Size = std::nullopt;
    std::optional<std::uint32_t> CRC32 = std::nullopt;
    std::uint16_t Version = 20;
    std::uint16_t Flags = 0;
    std::string ExtraField = {};

    std::string Archive() const;
};

THandMadeItem ItemFrom7z(TZipCompressionMethod method, const std::string& methodName, const std::string& content);

// A text of that size in each of the methods; for WavPack it poses as the samples of a wave file.
std::vector<THandMadeItem> ItemsOfEveryMethod(std::size_t size);

// A wave file around these bytes of samples, with `trailer` behind their pad byte.
std::string WaveFile(int channels, int bytesPerSample, const std::string& samples, const std::string& trailer = "");
THandMadeItem WavPackItem(const std::string& waveFile);

class TExtractionTest : public TSandboxTest {
protected:
    // It extracts below "out", and its failures are noted in Failures.
    TZipArchive& Open(const std::string& file);
    TZipArchive& Open(const THandMadeItem& item);

    // Tests and extracts every item, and expects no failure and this tree.
    void ExpectRestores(TZipArchive& archive, const TTree& tree);

    std::vector<int> Failures;  // the codes

private:
    std::unique_ptr<TZipArchive> FArchive;
};

}  // namespace zep
