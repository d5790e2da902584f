// Gzip and bzip2 archives. Each is one compressed file, which may be a tar archive and may be shown as one.
// Loading reads all of it, so no item is extracted before the checksums have been found right.
#pragma once

#include "engine/tarball/tar_archive.h"

namespace zep {

class TCompressedArchive : public TTarArchive {
public:
    using TTarArchive::TTarArchive;

    // With both set, the items are those of the tar archive inside. A change takes effect with the next Load.
    bool IsCompressedTar = false;
    bool TarAutoHandle = false;

protected:
    TFraming Framing() const override { return IsCompressedTar && TarAutoHandle ? TFraming::Tar : TFraming::None; }
    TStream& Unpacked() override;
    TEntryHeader ReadItemHeader(TTarStreamHelper& reader) override;

    virtual std::unique_ptr<TStream> CreateUnpacker() = 0;

    // For a format that stores its file's name and time; `unpacker` has been read to its end.
    virtual void ReadStoredHeader(const TStream& /*unpacker*/, TEntryHeader& /*header*/) const {}

private:
    std::unique_ptr<TStream> FUnpacker;
};

class TGzipArchive final : public TCompressedArchive {
public:
    using TCompressedArchive::TCompressedArchive;

private:
    std::unique_ptr<TStream> CreateUnpacker() override;
    void ReadStoredHeader(const TStream& unpacker, TEntryHeader& header) const override;
    void Pack(TStream& target, const TWriteContent& writeContent) override;
    TEntryHeader HeaderToStore() const;
};

class TBzip2Archive final : public TCompressedArchive {
public:
    using TCompressedArchive::TCompressedArchive;

private:
    std::unique_ptr<TStream> CreateUnpacker() override;
    void Pack(TStream& target, const TWriteContent& writeContent) override;
};

}  // namespace zep
