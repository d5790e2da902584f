// The events of archives and components. Whoever fires one presets its answer: confirm yes, abort no.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/engine_types.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace zep {

class TArchive;
class TArchiveItem;

// An archive, or the component that passes its events on.
class TEventSender {
public:
    TEventSender() = default;
    TEventSender(const TEventSender&) = delete;
    TEventSender& operator=(const TEventSender&) = delete;
    virtual ~TEventSender() = default;
};

using TArchiveEvent = std::function<void(TEventSender& sender)>;
using TArchiveConfirmEvent = std::function<void(TEventSender& sender, bool& confirm)>;
using TArchiveItemConfirmEvent =
    std::function<void(TEventSender& sender, TArchiveItem& item, TProcessType processType, bool& confirm)>;

// The handler may send the file elsewhere by changing the name.
using TConfirmOverwriteEvent = std::function<void(Text& name, bool& confirm)>;

// When an exception is the cause, std::current_exception gives it to the handler.
using TArchiveItemFailureEvent = std::function<void(TEventSender& sender, TArchiveItem& item, TProcessType processType,
                                                    TErrorClass errorClass, int errorCode)>;

using TProgressEvent = std::function<void(std::uint8_t progress, bool& abort)>;
using TArchiveProgressEvent = std::function<void(TEventSender& sender, std::uint8_t progress, bool& abort)>;

// `item` is null while the archive works on none.
using TArchiveItemProgressEvent =
    std::function<void(TEventSender& sender, TArchiveItem* item, std::uint8_t progress, bool& abort)>;

using TRequestDiskEvent = std::function<void(TEventSender& sender, bool& abort)>;
using TRequestNthDiskEvent = std::function<void(TEventSender& sender, std::uint8_t diskNumber, bool& abort)>;
using TRequestImageEvent = std::function<void(TEventSender& sender, int imageNumber, Text& imageName, bool& abort)>;

// The helpers that do the work on an item's data for an archive.
using TArchiveItemExtractEvent = std::function<void(TArchive& sender, TArchiveItem& item, TextView newName)>;
using TArchiveItemExtractToStreamEvent = std::function<void(TArchive& sender, TArchiveItem& item, TStream* outStream)>;
using TArchiveItemTestEvent = std::function<void(TArchive& sender, TArchiveItem& item)>;
using TArchiveItemInsertEvent = std::function<void(TArchive& sender, TArchiveItem& item, TStream& outStream)>;
using TArchiveItemInsertFromStreamEvent =
    std::function<void(TArchive& sender, TArchiveItem& item, TStream& outStream, TStream* inStream)>;

}  // namespace zep
