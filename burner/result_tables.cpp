#include "burner/result_tables.h"

#include <span>

namespace zep {
namespace {

using enum TDiscResult;

struct TResultText {
    TDiscResult Result;
    TextView Wording;
};

constexpr TextView kDiscNotWritable = u"CD ist voll, Readonly oder Audioformat";

constexpr TResultText kRecorderErrors[] = {
    {NotOpened, u"Imapi wurde nicht initialisiert"},
    {DeviceNotPresent, u"Gerät wurde aus dem System entfernt"},
    {NoActiveFormat, u"Kein Format ausgewählt"},
    {StashInUse, u"Ein anderer Recorder wurde bereits ausgewählt"},
};

constexpr TResultText kAddDataErrors[] = {
    {NotOpened, u"IMAPI nicht geöffnet"},
    {DiscFull, u"CD ist voll"},
    {BadJolietName, u"Ungültiger name"},
    {NameExists, u"Datei existiert bereits"},
};

constexpr TResultText kRecordMessages[] = {
    {PropertiesIgnored, u"IMAPI IMAPI_S_PROPERTIESIGNORED"},
    {BufferTooSmall, u"IMAPI IMAPI_S_BUFFER_TO_SMALL"},
    {NotOpened, u"IMAPI nicht geöffnet"},
    {NotInitialized, u"IMAPI nicht geöffnet"},
    {UserAbort, u"IMAPI USERABORT"},
    {Generic, u"IMAPIGENERIC "},
    {MediumNotPresent, u"IMAPI MEDIUM_NOTPRESENT"},
    {MediumInvalidType, u"Auf diese CD kann nichts hinzugefügt werden"},
    {DeviceNoProperties, u"IMAPI_E_DEVICE_NOPROPERTIES"},
    {DeviceNotAccessible, u"IMAPIDEVICE_NOTACCESSIBLE "},
    {DeviceNotPresent, u"IMAPI_E_DEVICE_NOTPRESENT"},
    {DeviceInvalidType, u"IMAPI_E_DEVICE_INVALIDTYPE"},
    {InitializeWrite, u"IMAPI_E_INITIALIZE_WRITE "},
    {InitializeEndWrite, u"IMAPI_E_INITIALIZE_ENDWRITE "},
    {FileSystem, u"IMAPI_E_FILESYSTEM "},
    {FileAccess, u"IMAPI_E_FILEACCESS"},
    {DiscInfo, u"IMAPI_E_DISCINFO "},
    {TrackNotOpen, u"IMAPI_E_TRACKNOTOPEN"},
    {TrackOpen, u"IMAPI_E_TRACKOPEN "},
    {DiscFull, u"IMAPI_E_DISCFULL"},
    {BadJolietName, u"IMAPI_E_BADJOLIETNAME"},
    {InvalidImage, u"IMAPI_E_INVALIDIMAGE "},
    {NoActiveFormat, u"IMAPI NOACTIVEFORMAT"},
    {NoActiveRecorder, u"IMAPI NOACTIVERECORDER"},
    {WrongFormat, u"IMAPI_E_WRONGFORMAT"},
    {AlreadyOpen, u"IMAPI_E_ALREADYOPEN"},
    {WrongDisc, u"IMAPI WRONGDISC"},
    {NameExists, u"IMAPI_E_FILEEXISTS"},
    {StashInUse, u"IMAPI_E_STASHINUSE"},
    {DeviceStillInUse, u"IMAPI_E_DEVICE_STILL_IN_USE"},
    {LossOfStreaming, u"IMAPI_E_LOSS_OF_STREAMING "},
    {CompressedStash, u"IMAPI_E_COMPRESSEDSTASH "},
    {EncryptedStash, u"IMAPI_E_ENCRYPTEDSTASH "},
    {NotEnoughDiskForStash, u"IMAPI_E_NOTENOUGHDISKFORSTASH "},
    {RemovableStash, u"IMAPI REMOVABLESTASH"},
    {CannotWriteToMedia, u"IMAPI_E_CANNOT_WRITE_TO_MEDIA"},
    {TrackNotBigEnough, u"IMAPI_E_TRACK_NOT_BIG_ENOUGH"},
    {BootImageAndNonBlankDisc, u"IMAPI_E_BOOTIMAGE_AND_NONBLANK_DISC"},
};

// Empty for a result that the table does not list.
TextView WordingOf(TDiscResult result, std::span<const TResultText> table) {
    for (const TResultText& row : table) {
        if (row.Result == result) return row.Wording;
    }
    return {};
}

void RaiseIfListed(TDiscResult result, std::span<const TResultText> table) {
    if (const TextView wording = WordingOf(result, table); !wording.empty()) throw EBurnerError(wording);
}

}  // namespace

void ReportSelectResult(TDiscResult result, IBurnerView& view) {
    RaiseIfListed(result, kRecorderErrors);
    if (result == MediumNotPresent) view.SetStatus(u"Keine CD eingelegt");
    if (result == DiscFull) view.SetStatus(kDiscNotWritable);
}

void ReportInformationResult(TDiscResult result, IBurnerView& view) {
    RaiseIfListed(result, kRecorderErrors);
    if (result == MediumNotPresent) view.ShowMessage(u"Kein medium eingelegt");
    if (result == DiscFull) view.ShowMessage(kDiscNotWritable);
}

void ReportBurnRecorderResult(TDiscResult result, IBurnerView& view) {
    RaiseIfListed(result, kRecorderErrors);
    if (result == MediumNotPresent) view.ShowMessage(u"Kein Medium eingelegt");
    if (result == DiscFull) view.ShowMessage(kDiscNotWritable);
}

void ReportAddDataResult(TDiscResult result) {
    RaiseIfListed(result, kAddDataErrors);
    CheckResult(result);
}

void ReportRecordResult(TDiscResult result, IBurnerView& view) {
    if (const TextView wording = WordingOf(result, kRecordMessages); !wording.empty()) {
        view.ShowMessage(wording);
    } else {
        CheckResult(result);
    }
}

}  // namespace zep
