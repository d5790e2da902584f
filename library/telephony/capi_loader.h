// The one ISDN driver of the library, and how far loading it has got.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/capi_driver.h"

namespace zep {

enum class TCapiLoadState : std::uint32_t {
    Loaded = 0,
    NotLoaded = 1,
    NotFound = 2,
    NotInstalled = 3,  // the driver says so, or lacks an entry point; it stays loaded
};

// Does nothing when the driver is loaded and installed. The outcome is the load state.
void LoadCapiDll();

// Gives false and changes nothing when no driver is held, or when it cannot be freed because it is still in use.
bool UnloadCapiDll();

TCapiLoadState CapiLoadState();
std::string_view CapiLoadStateText(TCapiLoadState state);

// For the state Loaded only. Whoever holds the result keeps the driver loaded.
std::shared_ptr<const TCapiDriver> CapiDriver();

// The size of the message buffer that a registration asks for.
constexpr std::uint32_t CapiBufferSize(std::uint32_t logicalConnections) { return 1024 + 1024 * logicalConnections; }

}  // namespace zep
