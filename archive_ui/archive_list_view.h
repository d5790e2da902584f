#pragma once

#include <QTableView>

namespace zep {

class TBaseBrowser;

// The items of a browser's archive: name, last modified, size, ratio and path. It asks only for the rows in
// sight, so an archive of any length shows at once.
class TArchiveListView final : public QTableView {
public:
    // Follows the browser through its OnChange, for as long as the browser lives.
    explicit TArchiveListView(TBaseBrowser& browser);
};

}  // namespace zep
