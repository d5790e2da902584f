// The disc layer as the program sees it. Calls answer with a TDiscResult and fill their reference parameters only
// when they succeed. All of them, and all progress events, run on the caller's thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "burner/disc/disc_result.h"
#include "platform/flag_set.h"
#include "platform/text.h"

namespace zep {

enum class TDiscFormat { Redbook, Joliet };
enum class TRecorderType { CDR = 1, CDRW = 2 };
enum class TRecorderState { Idle = 0, Opened = 1, Burning = 2 };
enum class TMediaType { None = 0, CDDAOrCDROM = 1, CDROMXA = 2, CDI = 3, CDExtra = 4, Other = 5, Special = 6 };
enum class TMediaFlag { Blank, Rewritable, Writable, Unusable };

using TMediaFlags = TFlagSet<TMediaFlag>;

struct TDisplayNames {
    Text Vendor;
    Text Product;
    Text Revision;
};

struct TRecorderProperties {
    std::optional<std::int32_t> WriteSpeed;  // as a multiple of an audio CD's speed
};

// Addresses and sizes count blocks of 2048 bytes.
struct TMediaInfo {
    std::uint8_t Sessions = 0;
    std::uint8_t LastTrack = 0;
    std::uint32_t StartAddress = 0;  // of the last session
    std::uint32_t NextWritable = 0;
    std::uint32_t FreeBlocks = 0;
};

class IDiscRecorder {
public:
    virtual ~IDiscRecorder() = default;

    virtual TDiscResult GetRecorderType(TRecorderType& type) = 0;
    virtual TDiscResult GetDisplayNames(TDisplayNames& names) = 0;
    virtual TDiscResult GetPath(Text& path) = 0;
    virtual TDiscResult GetRecorderProperties(TRecorderProperties& properties) = 0;
    virtual TDiscResult GetRecorderState(TRecorderState& state) = 0;

    // The calls between these two need the recorder open, and answer NotOpened otherwise.
    virtual TDiscResult OpenExclusive() = 0;
    virtual TDiscResult QueryMediaType(TMediaType& type, TMediaFlags& flags) = 0;
    virtual TDiscResult QueryMediaInfo(TMediaInfo& info) = 0;
    virtual TDiscResult Eject() = 0;
    virtual TDiscResult Erase(bool fullErase) = 0;
    virtual TDiscResult Close() = 0;
};

class IJolietDiscMaster {
public:
    virtual ~IJolietDiscMaster() = default;

    // Adds what the folder holds to the root of the coming disc. The files are read only by RecordDisc, and must
    // stay until then. A name that the disc could not hold unchanged gives BadJolietName.
    virtual TDiscResult AddData(TextView storage, bool overwrite) = 0;
};

class IDiscMasterProgressEvents {
public:
    virtual ~IDiscMasterProgressEvents() = default;

    // Asked many times a second while a recorder works.
    virtual TDiscResult QueryCancel(bool& cancel) = 0;
    virtual TDiscResult NotifyPnPActivity() = 0;
    virtual TDiscResult NotifyAddProgress(int completedSteps, int totalSteps) = 0;
    virtual TDiscResult NotifyBlockProgress(int completedBlocks, int totalBlocks) = 0;
    virtual TDiscResult NotifyTrackProgress(int currentTrack, int totalTracks) = 0;
    virtual TDiscResult NotifyPreparingBurn(int estimatedSeconds) = 0;
    virtual TDiscResult NotifyClosingDisc(int estimatedSeconds) = 0;
    virtual TDiscResult NotifyBurnComplete(TDiscResult result) = 0;
    virtual TDiscResult NotifyEraseComplete(TDiscResult result) = 0;
};

// Owns the recorders and the format object that it hands out; they live from Open to Close.
class IDiscMaster {
public:
    virtual ~IDiscMaster() = default;

    virtual TDiscResult Open() = 0;
    virtual TDiscResult EnumDiscMasterFormats(std::vector<TDiscFormat>& formats) = 0;
    virtual TDiscResult SetActiveDiscMasterFormat(TDiscFormat format, IJolietDiscMaster*& formatObject) = 0;
    virtual TDiscResult EnumDiscRecorders(std::vector<IDiscRecorder*>& recorders) = 0;
    virtual TDiscResult GetActiveDiscRecorder(IDiscRecorder*& recorder) = 0;

    // The answer also tells what stands against burning, such as MediumNotPresent or DiscFull. The recorder is the
    // active one all the same, so that erasing and ejecting reach the one that the user chose.
    virtual TDiscResult SetActiveDiscRecorder(IDiscRecorder& recorder) = 0;

    virtual TDiscResult ClearFormatContent() = 0;

    // There is one listener at a time.
    virtual TDiscResult ProgressAdvise(IDiscMasterProgressEvents& events, std::uintptr_t& cookie) = 0;
    virtual TDiscResult ProgressUnadvise(std::uintptr_t cookie) = 0;

    // Burns the content, which is used up whatever comes of it, and closes the disc. A disc that is not blank is
    // left alone: MediumInvalidType.
    virtual TDiscResult RecordDisc(bool simulate, bool ejectAfterBurn) = 0;

    virtual TDiscResult Close() = 0;
};

// The machine's CD recorders, and ahead of them the file that ZEP_DISC_IMAGE names. A process can have one open.
std::unique_ptr<IDiscMaster> CreateDiscMaster();

}  // namespace zep
