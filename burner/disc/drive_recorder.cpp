#include "burner/disc/drive_recorder.h"

#include <utility>

#include "burner/disc/drive_job.h"

namespace zep {
namespace {

constexpr int kSingleSpeed = 176;  // kB/s

// The drive's numbers for kinds of media, and the disc's own for its formats.
constexpr int kProfileCDROM = 0x08;
constexpr int kProfileCDR = 0x09;
constexpr int kProfileCDRW = 0x0A;
constexpr std::string_view kFormatCDI = "CD-I";
constexpr std::string_view kFormatXA = "CD-ROM XA";

bool HoldsACD(burn_drive* drive) {
    int profile = 0;
    char name[80];
    burn_disc_get_profile(drive, &profile, name);
    return profile == kProfileCDROM || profile == kProfileCDR || profile == kProfileCDRW;
}

TMediaType TypeOfCD(burn_drive* drive) {
    char format[80] = "";
    char barCode[9];
    unsigned discId = 0;
    int application = 0;
    int validParts = 0;
    burn_disc_get_cd_info(drive, format, &discId, barCode, &application, &validParts);
    if (std::string_view(format).starts_with(kFormatCDI)) return TMediaType::CDI;
    return std::string_view(format).starts_with(kFormatXA) ? TMediaType::CDROMXA : TMediaType::CDDAOrCDROM;
}

TMediaInfo InfoOfWrittenCD(burn_drive* drive) {
    TMediaInfo info;
    if (int start = 0; burn_disc_get_msc1(drive, &start) > 0) info.StartAddress = start;
    const TBurnDisc disc(burn_drive_get_disc(drive));
    int sessionCount = 0;
    burn_session** sessions = disc ? burn_disc_get_sessions(disc.get(), &sessionCount) : nullptr;
    info.Sessions = sessionCount;
    for (int i = 0; i < sessionCount; ++i) {
        int trackCount = 0;
        burn_session_get_tracks(sessions[i], &trackCount);
        info.LastTrack += trackCount;
    }
    return info;
}

class TDriveRecorder final : public TRecorder {
public:
    TDriveRecorder(TRecorderIdentity identity, const TProgressChannel& progress)
        : TRecorder(std::move(identity), progress) {}

private:
    TMedium ReadMedium() override {
        const burn_disc_status status = burn_disc_get_status(Drive());
        if (status == BURN_DISC_EMPTY || status == BURN_DISC_UNREADY) return {};
        // Some kinds of DVD say "blank" whatever is on them, so only a CD's word is taken.
        if (status == BURN_DISC_UNSUITABLE || !HoldsACD(Drive())) {
            return {TMediaType::Other, {TMediaFlag::Unusable}, {}};
        }

        TMedium medium{TypeOfCD(Drive()), {}, {}};
        if (status == BURN_DISC_BLANK) {
            medium.Flags = {TMediaFlag::Blank, TMediaFlag::Writable};
            medium.Info.FreeBlocks = burn_disc_available_space(Drive(), nullptr) / kBlockSize;
        } else {
            medium.Info = InfoOfWrittenCD(Drive());
        }
        if (burn_disc_erasable(Drive())) medium.Flags.Include(TMediaFlag::Rewritable);
        return medium;
    }

    TDiscResult EraseMedium(bool fullErase) override {
        TDriveJob job(Drive(), [&] { burn_disc_erase(Drive(), !fullErase); });
        while (job.IsRunning()) {
            Progress().QueryCancel();  // nothing can stop an erase, but the window has to live
            PauseBetweenPolls();
        }
        // A refusal before the drive has begun leaves no mark of failure, so the disc has the last word.
        const bool erased = burn_drive_wrote_well(Drive()) && burn_drive_re_assess(Drive(), 0) > 0 &&
                            burn_disc_get_status(Drive()) == BURN_DISC_BLANK;
        return erased ? TDiscResult::Ok : TDiscResult::CannotWriteToMedia;
    }
};

TRecorderIdentity IdentityOf(const burn_drive_info& info) {
    char address[BURN_DRIVE_ADR_LEN] = "";
    burn_drive_d_get_adr(info.drive, address);
    TRecorderIdentity identity{address,
                               {FromUtf8(info.vendor), FromUtf8(info.product), FromUtf8(info.revision)},
                               info.write_cdrw ? TRecorderType::CDRW : TRecorderType::CDR,
                               {}};
    if (const int speed = burn_drive_get_write_speed(info.drive); speed > 0) {
        identity.Properties.WriteSpeed = speed / kSingleSpeed;
    }
    return identity;
}

}  // namespace

std::vector<std::unique_ptr<TRecorder>> FindDriveRecorders(const TProgressChannel& progress) {
    burn_drive_info* found = nullptr;
    unsigned count = 0;
    while (burn_drive_scan(&found, &count) == 0) PauseBetweenPolls();
    const TDriveList drives(found);

    std::vector<std::unique_ptr<TRecorder>> recorders;
    for (unsigned i = 0; i < count; ++i) {
        if (found[i].write_cdr || found[i].write_cdrw) {
            recorders.push_back(std::make_unique<TDriveRecorder>(IdentityOf(found[i]), progress));
        }
    }
    return recorders;
}

}  // namespace zep
