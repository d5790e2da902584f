#pragma once

#include <string>

#include "burner/disc/disc_libraries.h"
#include "burner/disc/disc_master.h"
#include "burner/disc/progress_channel.h"

namespace zep {

struct TRecorderIdentity {
    std::string Address;  // libburn's name for the drive
    TDisplayNames Names;
    TRecorderType Type = TRecorderType::CDR;
    TRecorderProperties Properties;
};

struct TMedium {
    TMediaType Type = TMediaType::None;  // None: the drive is empty
    TMediaFlags Flags;
    TMediaInfo Info;
};

// A drive of libburn, which it holds only while it is open. Descendants know their kind of medium.
class TRecorder : public IDiscRecorder {
public:
    ~TRecorder() override { Release(false); }

    TDiscResult GetRecorderType(TRecorderType& type) final;
    TDiscResult GetDisplayNames(TDisplayNames& names) final;
    TDiscResult GetPath(Text& path) final;
    TDiscResult GetRecorderProperties(TRecorderProperties& properties) final;
    TDiscResult GetRecorderState(TRecorderState& state) final;
    TDiscResult OpenExclusive() final;
    TDiscResult QueryMediaType(TMediaType& type, TMediaFlags& flags) final;
    TDiscResult QueryMediaInfo(TMediaInfo& info) final;
    TDiscResult Eject() final;
    TDiscResult Erase(bool fullErase) final;
    TDiscResult Close() final;

    // These two open and close the recorder themselves.
    TDiscResult CheckReadyToBurn();
    TDiscResult Record(burn_source& image, bool simulate, bool ejectAfterBurn);

protected:
    TRecorder(TRecorderIdentity identity, const TProgressChannel& progress);

    // For an open recorder only.
    virtual TMedium ReadMedium() = 0;
    virtual TDiscResult EraseMedium(bool fullErase) = 0;
    burn_drive* Drive() const { return FGrabbed->drive; }

    const TProgressChannel& Progress() const { return FProgress; }

private:
    TDiscResult QueryMedium(TMedium& medium);
    void Release(bool eject);

    TRecorderIdentity FIdentity;
    const TProgressChannel& FProgress;
    TDriveList FGrabbed;
};

}  // namespace zep
