#pragma once

#include "burner/disc/disc_libraries.h"
#include "burner/disc/disc_master.h"
#include "burner/disc/progress_channel.h"
#include "platform/file_status.h"

namespace zep {

// The content of the coming data CD, as a tree of libisofs that holds names and sizes but no data.
class TJolietFormat final : public IJolietDiscMaster {
public:
    explicit TJolietFormat(const TProgressChannel& progress) : FProgress(progress) {}

    // A failure leaves no content at all, so that half of a folder cannot be burned.
    TDiscResult AddData(TextView storage, bool overwrite) override;

    void Clear() { FTree.reset(); }

    // Turns the content into an image, which is made piece by piece as it is read. Null without content.
    TBurnSource TakeImage();

private:
    struct TAddition {
        bool Overwrite = false;
        int Completed = 0;
        int Total = 0;
    };

    TDiscResult AddStorage(TextView storage, bool overwrite);
    TDiscResult AddFolder(IsoDir* parent, TextView folder, TAddition& addition);
    TDiscResult AddEntry(IsoDir* parent, TextView folder, const TFolderEntry& entry, TAddition& addition);

    const TProgressChannel& FProgress;
    TOwned<IsoImage, iso_image_unref> FTree;
};

}  // namespace zep
