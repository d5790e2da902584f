#pragma once

#include <QListWidget>

#include "platform/text.h"

namespace zep {

// The files of one folder that match a mask, below the way up and the subfolders. The folder is read only while
// the list is in sight; one that cannot be read shows the reason in place of its entries.
class TFolderList final : public QListWidget {
public:
    void SetFolder(TextView folder);
    void SetMask(TextView mask);

    // The full path of the selected entry, or empty. A folder's ends in a separator.
    Text Selected() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refill();
    void AddEntry(TextView caption, TextView path, const QIcon& picture);

    Text FFolder = u"c:\\";
    Text FMask = u"*.*";
};

}  // namespace zep
