#include "restore/folder_list.h"

#include "engine/base/masks.h"
#include "platform/errors.h"
#include "platform/file_status.h"
#include "platform/path.h"
#include "ui/guard.h"
#include "ui/qt_text.h"

namespace zep {

void TFolderList::SetFolder(TextView folder) {
    Text full = JoinPath(FullPath(folder), u"");
    if (full == FFolder) return;
    FFolder = std::move(full);
    Refill();
}

void TFolderList::SetMask(TextView mask) {
    if (mask == FMask) return;
    FMask = mask;
    Refill();
}

Text TFolderList::Selected() const {
    return currentItem() ? ToText(currentItem()->data(Qt::UserRole).toString()) : Text();
}

void TFolderList::showEvent(QShowEvent* event) {
    QListWidget::showEvent(event);
    RunGuarded([this] { Refill(); });
}

void TFolderList::Refill() {
    if (!isVisible()) return;
    clear();
    if (const Text parent = ParentFolder(FFolder); parent != FFolder) {
        AddEntry(u" Ebene höher", JoinPath(parent, u""), QStyle::SP_FileDialogToParent);
    }
    try {
        const std::vector<TFolderEntry> entries = ListFolder(FFolder);
        for (const auto& [name, status] : entries) {
            if (status.IsFolder()) AddEntry(name, FFolder + name + u'\\', QStyle::SP_DirIcon);
        }
        for (const auto& [name, status] : entries) {
            if (!status.IsFolder() && FileMatchesMask(name, FMask)) AddEntry(name, FFolder + name, QStyle::SP_FileIcon);
        }
    } catch (const EInOutError& error) {
        AddEntry(FromUtf8(SystemErrorMessage(error.ErrorCode)), u"", QStyle::SP_MessageBoxWarning);
    }
}

void TFolderList::AddEntry(TextView caption, TextView path, QStyle::StandardPixmap picture) {
    auto* entry = new QListWidgetItem(style()->standardIcon(picture), ToQString(caption), this);
    entry->setData(Qt::UserRole, ToQString(path));
}

}  // namespace zep
