#include "burner/disc/disc_master.h"

#include <algorithm>
#include <cstdlib>

#include "burner/disc/drive_recorder.h"
#include "burner/disc/image_recorder.h"
#include "burner/disc/joliet_format.h"

namespace zep {
namespace {

using enum TDiscResult;

constexpr int kLeaveTheLocale = 1;

bool StartLibraries() {
    if (!burn_initialize()) return false;
    if (iso_init_with_flag(kLeaveTheLocale) < 0) {
        burn_finish();
        return false;
    }
    char characterSet[] = "UTF-8";
    iso_set_local_charset(characterSet, 0);

    // Left to itself, libisofs puts zeros in the place of a file that it cannot read, and goes on.
    char severity[] = "SORRY";
    iso_set_abort_severity(severity);
    return true;
}

class TDiscMaster final : public IDiscMaster {
public:
    ~TDiscMaster() override { Close(); }

    TDiscResult Open() override {
        if (FOpen) return AlreadyOpen;
        if (!StartLibraries()) return Generic;
        FOpen = true;
        FRecorders = FindDriveRecorders(FProgress);
        if (const char* image = std::getenv("ZEP_DISC_IMAGE"); image && *image) {
            FRecorders.insert(FRecorders.begin(), CreateImageRecorder(FromUtf8(image), FProgress));
        }
        return Ok;
    }

    TDiscResult EnumDiscMasterFormats(std::vector<TDiscFormat>& formats) override {
        if (!FOpen) return NotOpened;
        formats = {TDiscFormat::Joliet};
        return Ok;
    }

    TDiscResult SetActiveDiscMasterFormat(TDiscFormat format, IJolietDiscMaster*& formatObject) override {
        if (!FOpen) return NotOpened;
        if (format != TDiscFormat::Joliet) return WrongFormat;
        if (!FFormat) FFormat = std::make_unique<TJolietFormat>(FProgress);
        formatObject = FFormat.get();
        return Ok;
    }

    TDiscResult EnumDiscRecorders(std::vector<IDiscRecorder*>& recorders) override {
        if (!FOpen) return NotOpened;
        recorders.clear();
        for (const auto& recorder : FRecorders) recorders.push_back(recorder.get());
        return Ok;
    }

    TDiscResult GetActiveDiscRecorder(IDiscRecorder*& recorder) override {
        if (!FOpen) return NotOpened;
        if (!FActive) return NoActiveRecorder;
        recorder = FActive;
        return Ok;
    }

    TDiscResult SetActiveDiscRecorder(IDiscRecorder& recorder) override {
        if (const TDiscResult result = CheckFormat(); Failed(result)) return result;
        const auto own = std::ranges::find_if(FRecorders, [&](const auto& each) { return each.get() == &recorder; });
        if (own == FRecorders.end()) return DeviceInvalidType;
        FActive = own->get();
        return FActive->CheckReadyToBurn();
    }

    TDiscResult ClearFormatContent() override {
        if (const TDiscResult result = CheckFormat(); Failed(result)) return result;
        FFormat->Clear();
        return Ok;
    }

    TDiscResult ProgressAdvise(IDiscMasterProgressEvents& events, std::uintptr_t& cookie) override {
        FProgress.Listener = &events;
        cookie = ++FCookie;
        return Ok;
    }

    TDiscResult ProgressUnadvise(std::uintptr_t cookie) override {
        if (cookie != FCookie) return Generic;
        FProgress.Listener = nullptr;
        return Ok;
    }

    TDiscResult RecordDisc(bool simulate, bool ejectAfterBurn) override {
        if (const TDiscResult result = CheckFormat(); Failed(result)) return result;
        const TBurnSource image = FFormat->TakeImage();
        if (!FActive) return NoActiveRecorder;
        return image ? FActive->Record(*image, simulate, ejectAfterBurn) : InvalidImage;
    }

    TDiscResult Close() override {
        if (!FOpen) return NotOpened;
        FOpen = false;
        FActive = nullptr;
        FRecorders.clear();
        FFormat.reset();
        iso_finish();
        burn_finish();
        return Ok;
    }

private:
    TDiscResult CheckFormat() const { return !FOpen ? NotOpened : FFormat ? Ok : NoActiveFormat; }

    bool FOpen = false;
    TProgressChannel FProgress;
    std::uintptr_t FCookie = 0;
    std::unique_ptr<TJolietFormat> FFormat;
    std::vector<std::unique_ptr<TRecorder>> FRecorders;
    TRecorder* FActive = nullptr;
};

}  // namespace

std::unique_ptr<IDiscMaster> CreateDiscMaster() { return std::make_unique<TDiscMaster>(); }

}  // namespace zep
