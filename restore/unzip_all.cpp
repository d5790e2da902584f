#include "restore/unzip_all.h"

#include "engine/components/unzipper.h"
#include "platform/file_status.h"
#include "ui/message_box.h"

namespace zep {

int UnzipAll(TUnZipper& unzipper, const Text& target, bool showResult) {
    if (!FolderExists(target)) {
        ShowError(u"Verzeichnis zum extrahieren nicht gefunden: " + target, u"FEHLER");
        return -1;
    }
    unzipper.SetBaseDirectory(target);
    unzipper.ExtractFiles(u"*.*");
    if (showResult) ShowMessage(u"Dateien  Extrahiert: " + unzipper.FileName(), u"FERTIG");
    return 0;
}

}  // namespace zep
