#include "library/telephony/capi_loader.h"

#include "platform/errors.h"

namespace zep {
namespace {

using enum TCapiLoadState;

std::shared_ptr<TCapiDriver> Driver;
TCapiLoadState LoadState = NotLoaded;

}  // namespace

void LoadCapiDll() {
    if (LoadState == Loaded) return;
    Driver = TCapiDriver::Load();
    if (Driver) {
        LoadState = Driver->ResolveIfInstalled() ? Loaded : NotInstalled;
    } else {
        LoadState = NotFound;
    }
}

bool UnloadCapiDll() {
    if (Driver.use_count() != 1) return false;
    Driver.reset();
    LoadState = NotLoaded;
    return true;
}

TCapiLoadState CapiLoadState() { return LoadState; }

std::string_view CapiLoadStateText(TCapiLoadState state) {
    switch (state) {
        case Loaded: return "CAPI 2.0 (32 Bit) installiert";
        case NotLoaded: return "CAPI2032.DLL noch nicht geladen.";
        case NotFound: return "Datei \"CAPI2032.DLL\" nicht gefunden.";
        case NotInstalled: return "CAPI 2.0 (32 Bit) nicht installiert.";
    }
    return {};
}

std::shared_ptr<const TCapiDriver> CapiDriver() {
    Require(LoadState == Loaded, "CapiDriver: no driver is loaded");
    return Driver;
}

}  // namespace zep
