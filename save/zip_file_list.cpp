#include "save/zip_file_list.h"

#include "engine/base/engine_errors.h"
#include "platform/file_status.h"
#include "save/compress/zipper.h"
#include "ui/application.h"
#include "ui/message_box.h"

namespace zep {
namespace {

constexpr int kAnyAttributes = 511;  // folders too

void AddLine(TZipper& zipper, const Text& line) {
    using enum TStoreOption;
    const bool isMask = Contains(line, u"*.*");
    if (isMask || FileExists(line)) zipper.AddFiles(line, kAnyAttributes);
    if (isMask) zipper.SetStoreOptions({soStripDrive, soRemoveDots, soRecurse});
}

void Pack(TZipper& zipper, const std::vector<Text>& lines, const Text& target) {
    zipper.NewArchive(target);
    for (const Text& line : lines) {
        ProcessMessages();
        AddLine(zipper, line);
    }
    if (zipper.Count() == 0) throw EEngineException("Keine Dateien zum Sichern gefunden");
    zipper.Save();
    zipper.CloseArchive();
}

}  // namespace

int ZipFileList(TZipper& zipper, const std::vector<Text>& lines, const Text& target) {
    Text reason;
    try {
        Pack(zipper, lines, target);
        return 0;
    } catch (const std::exception& error) {
        reason = FromUtf8(error.what());
    }
    zipper.DiscardArchive();
    ShowError(u"Fehler beim Speichern der Datei: " + target + u' ' + reason, u"FEHLER");
    return -1;
}

}  // namespace zep
