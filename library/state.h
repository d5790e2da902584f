// All that the library keeps between two calls. It is made when the library is loaded, which opens nothing, and
// ends with the process.
#pragma once

#include "library/single_file_zip.h"
#include "library/telephony/call_monitor.h"
#include "library/telephony/net_client.h"

namespace zep {

struct TLibraryState {
    TZIP SingleFileZip;
    TMyCapi MyCapi;
    TMyNetClient MyNetClient;
};

TLibraryState& Library();

}  // namespace zep
