// The exports that show a common dialog. Where none can be shown the scope raises, which counts as cancelled.
#include "library/boundary.h"
#include "library/dialog_scope.h"
#include "library/file_dialogs.h"
#include "library/font_dialog.h"
#include "library/include/kvr32d.h"
#include "ui/message_box.h"

using namespace zep;

namespace {

constexpr std::int32_t kChosen = 1;
constexpr std::int32_t kNotChosen = 0;

constexpr std::int32_t kFolderBrowserMode = 1;

constexpr std::int32_t kNormalWeight = 400;
constexpr std::int32_t kHeaviestNormalWeight = 500;
constexpr std::int32_t kBoldWeight = 700;

constexpr std::int32_t HostFlag(bool flag) { return flag ? -1 : 0; }

std::int32_t RunOpenDialog(decltype(ChooseFileToOpen) choose, char* path, const char* filter) {
    return Guarded(kNotChosen, [&] {
        const Text initialFile = HostText(path);
        const Text filterText = HostText(filter);
        const TDialogScope dialogs;
        const std::optional<Text> file = choose(initialFile, filterText);
        if (!file) return kNotChosen;
        THostBuffer(path, KVR_PATH_SIZE).PutPath(*file);
        return kChosen;
    });
}

}  // namespace

int32_t KVR_HELLO() {
    return Guarded(kDone, [] {
        const TDialogScope dialogs;
        ShowMessage(u"hallo altes haus");
        return kDone;
    });
}

int32_t KVR_OPENFILEDIALOG(char* path, const char* filter) { return RunOpenDialog(ChooseFileToOpen, path, filter); }

int32_t KVR_OPENPICDIALOG(char* path, const char* filter) { return RunOpenDialog(ChoosePictureToOpen, path, filter); }

int32_t KVR_SAVEFILEDIALOG(char* path, const char* filter) {
    return Guarded(kFailed, [&] {
        const THostBuffer result(path, KVR_PATH_SIZE);
        result.Put("");
        const Text filterText = HostText(filter);
        const TDialogScope dialogs;
        const std::optional<TSaveChoice> choice = ChooseFileToSave(filterText);
        if (!choice) return kFailed;
        result.PutPath(choice->FileName);
        return choice->FilterIndex;
    });
}

int32_t KVR_SELECTDIR(char* path, const char* caption, const char* root, int32_t mode) {
    return Guarded(kFailed, [&] {
        const Text initialFolder = HostText(path);
        const TDialogScope dialogs;
        const std::optional<Text> folder = mode == kFolderBrowserMode
                                               ? BrowseForFolder(initialFolder, HostText(caption), HostText(root))
                                               : ChooseFolder(initialFolder);
        if (!folder) return kFailed;
        THostBuffer(path, KVR_PATH_SIZE).PutPath(*folder);
        return kDone;
    });
}

int32_t KVR_GETFONT(char* name, int32_t* size, int32_t* weight, int32_t* italic, int32_t* underline, int32_t* color) {
    return Guarded(kNotChosen, [&] {
        const TFontChoice preset = {
            .Name = HostText(name),
            .Size = HostValue(size),
            .Bold = HostValue(weight) > kHeaviestNormalWeight,
            .Italic = HostValue(italic) != 0,
            .Underline = HostValue(underline) != 0,
            .Color = static_cast<std::uint32_t>(HostValue(color)),
        };
        const TDialogScope dialogs;
        const std::optional<TFontChoice> font = ChooseFont(preset);
        if (!font) return kNotChosen;
        THostBuffer(name, KVR_FONT_NAME_SIZE).Put(font->Name);
        *size = font->Size;
        *weight = font->Bold ? kBoldWeight : kNormalWeight;
        *italic = HostFlag(font->Italic);
        *underline = HostFlag(font->Underline);
        *color = static_cast<std::int32_t>(font->Color);
        return kChosen;
    });
}
