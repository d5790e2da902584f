#include "archive_ui/archive_list_view.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLocale>

#include <array>

#include "engine/base/names.h"
#include "engine/components/base_browser.h"
#include "platform/clock.h"
#include "ui/qt_text.h"

namespace zep {
namespace {

enum TColumn { kName, kModified, kSize, kRatio, kPath, kColumnCount };

constexpr int kRowsToMeasure = 50;  // for the widths of the columns
constexpr std::array<const char*, kColumnCount> kCaptions = {"Name", "Geändert", "Größe", "Rate", "Pfad"};

// The share of its size that packing saved.
QString RatioText(const TArchiveItem& item) {
    const auto size = static_cast<double>(item.UncompressedSize());
    const double saved = size > 0 ? 100 * (size - static_cast<double>(item.CompressedSize())) / size : 0;
    return QString::number(std::max(saved, 0.0), 'f', 0) + " %";
}

QString CellText(const TArchiveItem& item, int column) {
    const QString stored = ToQString(item.FileName()).replace('/', '\\');
    const qsizetype nameStart = stored.lastIndexOf('\\', -2) + 1;  // a folder's own separator is part of its name
    switch (column) {
        case kName: return stored.mid(nameStart);
        case kModified: return ToQString(FormatTime("%d.%m.%Y %H:%M", CivilTimeOf(item.LastModTimeAsDateTime())));
        case kSize: return QLocale(QLocale::German).toString(qint64{item.UncompressedSize()});
        case kRatio: return RatioText(item);
        default: return stored.left(nameStart);
    }
}

class TArchiveModel final : public QAbstractTableModel {
public:
    TArchiveModel(TBaseBrowser& browser, QObject* parent) : QAbstractTableModel(parent), FBrowser(browser) {}

    void Reload() {
        beginResetModel();
        FRows = FBrowser.Count();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FRows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kColumnCount; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal) return {};
        return role == Qt::DisplayRole ? kCaptions.at(section) : AlignmentOf(section, role);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // The browser announces a new archive only once that has loaded, and the old one is gone before.
        if (index.row() >= FBrowser.Count()) return {};
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return AlignmentOf(index.column(), role);
        return CellText(FBrowser.GetItem(index.row()), index.column());
    }

private:
    static QVariant AlignmentOf(int column, int role) {
        if (role != Qt::TextAlignmentRole) return {};
        return (Qt::AlignVCenter | (column == kSize || column == kRatio ? Qt::AlignRight : Qt::AlignLeft)).toInt();
    }

    TBaseBrowser& FBrowser;
    int FRows = 0;
};

}  // namespace

TArchiveListView::TArchiveListView(TBaseBrowser& browser) {
    auto* items = new TArchiveModel(browser, this);
    setModel(items);
    browser.OnChange = [this, items](auto&) {
        items->Reload();
        if (!isHidden()) resizeColumnsToContents();
    };

    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    setTabKeyNavigation(false);
    setSelectionBehavior(SelectRows);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setResizeContentsPrecision(kRowsToMeasure);
}

}  // namespace zep
