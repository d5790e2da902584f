// What the calls of the disc layer answer.
#pragma once

#include <cstdint>

namespace zep {

// The top bit marks a failure; other values than Ok without it are successes with a remark.
enum class TDiscResult : std::uint32_t {
    Ok = 0,
    PropertiesIgnored = 0x00040200,
    BufferTooSmall = 0x00040201,
    NotImplemented = 0x80004001,
    NotOpened = 0x8004020B,
    NotInitialized = 0x8004020C,
    UserAbort = 0x8004020D,
    Generic = 0x8004020E,
    MediumNotPresent = 0x8004020F,
    MediumInvalidType = 0x80040210,
    DeviceNoProperties = 0x80040211,
    DeviceNotAccessible = 0x80040212,
    DeviceNotPresent = 0x80040213,
    DeviceInvalidType = 0x80040214,
    InitializeWrite = 0x80040215,
    InitializeEndWrite = 0x80040216,
    FileSystem = 0x80040217,
    FileAccess = 0x80040218,
    DiscInfo = 0x80040219,
    TrackNotOpen = 0x8004021A,
    TrackOpen = 0x8004021B,
    DiscFull = 0x8004021C,
    BadJolietName = 0x8004021D,
    InvalidImage = 0x8004021E,
    NoActiveFormat = 0x8004021F,
    NoActiveRecorder = 0x80040220,
    WrongFormat = 0x80040221,
    AlreadyOpen = 0x80040222,
    WrongDisc = 0x80040223,
    NameExists = 0x80040224,
    StashInUse = 0x80040225,
    DeviceStillInUse = 0x80040226,
    LossOfStreaming = 0x80040227,
    CompressedStash = 0x80040228,
    EncryptedStash = 0x80040229,
    NotEnoughDiskForStash = 0x8004022A,
    RemovableStash = 0x8004022B,
    CannotWriteToMedia = 0x8004022C,
    TrackNotBigEnough = 0x8004022D,
    BootImageAndNonBlankDisc = 0x8004022E,
};

constexpr bool Failed(TDiscResult result) { return static_cast<std::int32_t>(result) < 0; }
constexpr bool Succeeded(TDiscResult result) { return !Failed(result); }

// Raises a failure as an ESystemError that gives its number.
void CheckResult(TDiscResult result);

}  // namespace zep
