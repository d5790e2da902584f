// The ISDN driver, loaded by name: CAPI2032.DLL, a shared object on the library search path, or else the system's
// libcapi20, whose functions then stand in for the entry points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace zep {

// All entry points give a COMMON-ISDN-API info value, 0 for success. The module stays loaded while this lives.
class TCapiDriver {
public:
    // Gives none when neither module can be loaded.
    static std::unique_ptr<TCapiDriver> Load();

    // Asks the driver. The entry points may be called only after a yes, which one that lacks any never gets.
    bool ResolveIfInstalled();

    std::function<std::uint32_t(std::uint32_t messageBufferSize, std::uint32_t maxLogicalConnection,
                                std::uint32_t maxBDataBlocks, std::uint32_t maxBDataLen, std::uint32_t* applId)>
        Register;
    std::function<std::uint32_t(std::uint32_t applId)> Release;
    std::function<std::uint32_t(std::uint32_t applId, std::byte* message)> PutMessage;

    // Does not wait. The message is the driver's, and valid until the next call.
    std::function<std::uint32_t(std::uint32_t applId, std::byte** message)> GetMessage;
    std::function<std::uint32_t(std::uint32_t applId)> WaitForSignal;

private:
    bool ResolveEntryPoints();
    bool ResolveSystemFunctions();

    std::shared_ptr<void> FModule;
    bool FIsSystemLibrary = false;
};

}  // namespace zep
