#include "archive_ui/archive_list_view.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLocale>

#include <algorithm>
#include <array>

#include "engine/components/base_browser.h"
#include "engine/zip/zip_records.h"
#include "platform/clock.h"
#include "ui/qt_text.h"

namespace zep {
namespace {

enum TColumn { kName, kModified, kSize, kRatio, kPath, kColumnCount };

constexpr int kRowsToMeasure = 50;  // for the widths of the columns
constexpr int kCellPadding = 10;
constexpr const char* kUsualName = "Datenbank.mdb";
constexpr std::array<const char*, kColumnCount> kCaptions = {"Name", "Geändert", "Größe", "Rate", "Pfad"};

QString SizeText(qint64 size) { return QLocale(QLocale::German).toString(size); }

// The share of its size that packing saved.
QString RatioText(const TArchiveItem& item) {
    const double saved = CompressionRatioOf(item.CompressedSize(), item.UncompressedSize(), /*isEncrypted=*/false);
    return QString::number(std::max(saved, 0.0), 'f', 0) + " %";
}

QString CellText(const TArchiveItem& item, int column) {
    const QString stored = ToQString(item.FileName()).replace('/', '\\');
    const qsizetype nameStart = stored.lastIndexOf('\\', -2) + 1;  // a folder's own separator is part of its name
    switch (column) {
        case kName: return stored.mid(nameStart);
        case kModified: return ToQString(FormatTime("%d.%m.%Y %H:%M", CivilTimeOf(item.LastModTimeAsDateTime())));
        case kSize: return SizeText(item.UncompressedSize());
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

// Measuring every row would take too long, so room is left for what the later ones may hold.
void FitColumns(QTableView& view, TBaseBrowser& browser) {
    std::int64_t largest = 0;
    for (int i = 0; i < browser.Count(); ++i) largest = std::max(largest, browser.GetItem(i).UncompressedSize());

    view.resizeColumnsToContents();
    const auto makeRoom = [&view](TColumn column, const QString& text) {
        const int width = view.fontMetrics().horizontalAdvance(text) + kCellPadding;
        view.setColumnWidth(column, std::max(view.columnWidth(column), width));
    };
    makeRoom(kName, kUsualName);
    makeRoom(kSize, SizeText(largest));
    makeRoom(kRatio, "100 %");
}

}  // namespace

TArchiveListView::TArchiveListView(TBaseBrowser& browser) {
    auto* items = new TArchiveModel(browser, this);
    setModel(items);
    browser.OnChange = [this, items, &browser](auto&) {
        items->Reload();
        if (!isHidden()) FitColumns(*this, browser);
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
