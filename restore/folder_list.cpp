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
        AddEntry(u" Ebene höher", JoinPath(parent, u""), style()->standardIcon(QStyle::SP_FileDialogToParent));
    }
    try {
        const std::vector<TFolderEntry> entries = ListFolder(FFolder);
        // The style makes a new picture on each call, at a cost in time and memory that a folder of years of
        // backups multiplies; the entries of one kind share theirs.
        const QIcon folderPicture = style()->standardIcon(QStyle::SP_DirIcon);
        const QIcon filePicture = style()->standardIcon(QStyle::SP_FileIcon);
        for (const auto& [name, status] : entries) {
            if (status.IsFolder()) AddEntry(name, FFolder + name + u'\\', folderPicture);
        }
        for (const auto& [name, status] : entries) {
            if (!status.IsFolder() && FileMatchesMask(name, FMask)) AddEntry(name, FFolder + name, filePicture);
        }
    } catch (const EInOutError& error) {
        AddEntry(FromUtf8(SystemErrorMessage(error.ErrorCode)), u"",
                 style()->standardIcon(QStyle::SP_MessageBoxWarning));
    }
}

void TFolderList::AddEntry(TextView caption, TextView path, const QIcon& picture) {
    // An entry is given its data before it joins the list: a change to one that belongs to a list looks for it
    // among all the others.
    auto* entry = new QListWidgetItem(picture, ToQString(caption));
    entry->setData(Qt::UserRole, ToQString(path));
    addItem(entry);
}

}  // namespace zep
