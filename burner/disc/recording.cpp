#include "burner/disc/recording.h"

#include <algorithm>

#include "burner/disc/drive_job.h"

namespace zep {
namespace {

using TEvents = IDiscMasterProgressEvents;

// Drives give no estimates; these are usual for calibrating the laser and for writing the lead-out.
constexpr int kSecondsToPrepare = 10;
constexpr int kSecondsToClose = 20;

TBurnDisc DiscWithOneTrack(burn_source& image) {
    TBurnDisc disc(burn_disc_create());
    const TOwned<burn_session, burn_session_free> session(burn_session_create());
    const TOwned<burn_track, burn_track_free> track(burn_track_create());
    if (!disc || !session || !track) return nullptr;

    burn_track_define_data(track.get(), 0, 0, true, BURN_MODE1);
    const bool complete = burn_track_set_source(track.get(), &image) == BURN_SOURCE_OK &&
                          burn_session_add_track(session.get(), track.get(), BURN_POS_END) &&
                          burn_disc_add_session(disc.get(), session.get(), BURN_POS_END);
    return complete ? std::move(disc) : nullptr;
}

void ReportProgress(burn_drive* drive, int blocks, const TProgressChannel& progress) {
    burn_progress position{};
    switch (burn_drive_get_status(drive, &position)) {
        case BURN_DRIVE_WRITING:
            progress.Notify(&TEvents::NotifyBlockProgress, std::min(position.sector, blocks), blocks);
            break;
        case BURN_DRIVE_WRITING_LEADOUT:
        case BURN_DRIVE_CLOSING_TRACK:
        case BURN_DRIVE_CLOSING_SESSION: progress.Notify(&TEvents::NotifyClosingDisc, kSecondsToClose); break;
        default: break;
    }
}

}  // namespace

TDiscResult RecordImage(burn_drive* drive, burn_source& image, bool simulate, const TProgressChannel& progress) {
    using enum TDiscResult;
    const TBurnDisc disc = DiscWithOneTrack(image);
    const TOwned<burn_write_opts, burn_write_opts_free> options(burn_write_opts_new(drive));
    if (!disc || !options) return Generic;

    burn_write_opts_set_simulate(options.get(), simulate);
    burn_write_opts_set_underrun_proof(options.get(), true);
    char reasons[BURN_REASONS_LEN];
    if (burn_write_opts_auto_write_type(options.get(), disc.get(), reasons, 0) == BURN_WRITE_NONE) {
        return InitializeWrite;
    }

    const int blocks = static_cast<int>(BlocksOf(image));
    progress.Notify(&TEvents::NotifyPreparingBurn, kSecondsToPrepare);
    TDriveJob job(drive, [&] { burn_disc_write(options.get(), disc.get()); });
    do {
        if (progress.QueryCancel()) return UserAbort;
        ReportProgress(drive, blocks, progress);
        PauseBetweenPolls();
    } while (job.IsRunning());

    // An image that breaks off, for a file that cannot be read, fails the write as well.
    if (!burn_drive_wrote_well(drive)) return CannotWriteToMedia;
    progress.Notify(&TEvents::NotifyBlockProgress, blocks, blocks);
    progress.Notify(&TEvents::NotifyTrackProgress, 1, 1);
    return Ok;
}

}  // namespace zep
