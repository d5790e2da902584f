#include "burner/disc/recorder.h"

#include <filesystem>
#include <utility>

#include "burner/disc/drive_job.h"
#include "burner/disc/recording.h"
#include "platform/native_path.h"
#include "platform/scope_exit.h"

namespace zep {
namespace {

// An open tray is the user's business, and reads as an empty drive.
constexpr int kLeaveTheTray = 0;

bool IsUnplugged(const std::string& address) {
    std::error_code ignored;
    return address.starts_with('/') && !std::filesystem::exists(address, ignored);
}

}  // namespace

using enum TDiscResult;

TRecorder::TRecorder(TRecorderIdentity identity, const TProgressChannel& progress)
    : FIdentity(std::move(identity)), FProgress(progress) {}

TDiscResult TRecorder::GetRecorderType(TRecorderType& type) {
    type = FIdentity.Type;
    return Ok;
}

TDiscResult TRecorder::GetDisplayNames(TDisplayNames& names) {
    names = FIdentity.Names;
    return Ok;
}

TDiscResult TRecorder::GetPath(Text& path) {
    path = PathFromNative(FIdentity.Address);
    return Ok;
}

TDiscResult TRecorder::GetRecorderProperties(TRecorderProperties& properties) {
    properties = FIdentity.Properties;
    return Ok;
}

TDiscResult TRecorder::GetRecorderState(TRecorderState& state) {
    using enum TRecorderState;
    state = !FGrabbed ? Idle : IsBusy(Drive()) ? Burning : Opened;
    return Ok;
}

TDiscResult TRecorder::OpenExclusive() {
    if (FGrabbed) return DeviceStillInUse;
    burn_drive_info* grabbed = nullptr;
    if (burn_drive_scan_and_grab(&grabbed, FIdentity.Address.data(), kLeaveTheTray) == 1) {
        FGrabbed.reset(grabbed);
        return Ok;
    }
    if (!IsUnplugged(FIdentity.Address)) return DeviceNotAccessible;
    FProgress.Notify(&IDiscMasterProgressEvents::NotifyPnPActivity);
    return DeviceNotPresent;
}

TDiscResult TRecorder::QueryMediaType(TMediaType& type, TMediaFlags& flags) {
    TMedium medium;
    if (const TDiscResult result = QueryMedium(medium); Failed(result)) return result;
    type = medium.Type;
    flags = medium.Flags;
    return Ok;
}

TDiscResult TRecorder::QueryMediaInfo(TMediaInfo& info) {
    TMedium medium;
    if (const TDiscResult result = QueryMedium(medium); Failed(result)) return result;
    info = medium.Info;
    return Ok;
}

TDiscResult TRecorder::Eject() {
    if (!FGrabbed) return NotOpened;
    Release(true);  // libburn ejects only as it lets go of a drive
    return Ok;
}

TDiscResult TRecorder::Erase(bool fullErase) {
    TMedium medium;
    if (const TDiscResult result = QueryMedium(medium); Failed(result)) return result;
    if (!medium.Flags.Has(TMediaFlag::Rewritable)) return MediumInvalidType;

    const TDiscResult result = medium.Flags.Has(TMediaFlag::Blank) && !fullErase ? Ok : EraseMedium(fullErase);
    FProgress.Notify(&IDiscMasterProgressEvents::NotifyEraseComplete, result);
    return result;
}

TDiscResult TRecorder::Close() {
    Release(false);
    return Ok;
}

TDiscResult TRecorder::CheckReadyToBurn() {
    if (const TDiscResult result = OpenExclusive(); Failed(result)) return result;
    const TScopeExit close([this] { Release(false); });

    TMedium medium;
    if (const TDiscResult result = QueryMedium(medium); Failed(result)) return result;
    return medium.Flags.Has(TMediaFlag::Writable) ? Ok : DiscFull;
}

TDiscResult TRecorder::Record(burn_source& image, bool simulate, bool ejectAfterBurn) {
    if (const TDiscResult result = OpenExclusive(); Failed(result)) return result;
    const TScopeExit close([this] { Release(false); });

    TMedium medium;
    if (const TDiscResult result = QueryMedium(medium); Failed(result)) return result;
    if (!medium.Flags.Has(TMediaFlag::Writable)) return MediumInvalidType;
    if (BlocksOf(image) > medium.Info.FreeBlocks) return DiscFull;

    const TDiscResult result = RecordImage(Drive(), image, simulate, FProgress);
    Release(ejectAfterBurn && Succeeded(result));
    FProgress.Notify(&IDiscMasterProgressEvents::NotifyBurnComplete, result);
    return result;
}

TDiscResult TRecorder::QueryMedium(TMedium& medium) {
    if (!FGrabbed) return NotOpened;
    medium = ReadMedium();
    return medium.Type == TMediaType::None ? MediumNotPresent : Ok;
}

void TRecorder::Release(bool eject) {
    if (FGrabbed) burn_drive_release(Drive(), eject);
    FGrabbed.reset();
}

}  // namespace zep
