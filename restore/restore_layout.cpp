#include <QBoxLayout>
#include <QComboBox>

#include <cmath>

#include "archive_ui/archive_list_view.h"
#include "archive_ui/meter_bar.h"
#include "platform/drives.h"
#include "restore/folder_list.h"
#include "restore/path_label.h"
#include "restore/restore_form.h"
#include "ui/controls.h"
#include "ui/form_font.h"

namespace zep {
namespace {

constexpr QSize kClientSize(870, 315);
constexpr int kBrowsingPanelWidth = 201;
constexpr int kButtonPanelWidth = 154;
constexpr int kBrowsingMargin = 6;
constexpr const char* kBackupName = "0000_00_00Um00_00_00.zip";

// The folder list shows dated names whole beside the scroll bar that a few weeks of backups bring, also in a font
// wider than the form's. Its style puts a margin on each side of an entry's picture and of its name.
int BrowsingPanelWidth(const TFolderList& list) {
    const QStyle& style = *list.style();
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const auto name = static_cast<int>(std::ceil(QFontMetricsF(list.font()).horizontalAdvance(kBackupName)));
    const int entry = list.iconSize().width() + 4 * margin + name;
    const int scrollBar = style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    return std::max(kBrowsingPanelWidth, kBrowsingMargin + 2 * list.frameWidth() + scrollBar + entry);
}

}  // namespace

void TFRestore::BuildLayout() {
    const TFormFontScope font(*this, FormFont(kTahoma));
    setWindowIcon(Picture("restore"));

    auto* middle = new QHBoxLayout;
    middle->addWidget(BuildBrowsingPanel());
    middle->addWidget(BuildArchivePanel(), 1);
    ProgressBar1 = NewControl<TMeterBar>("ProgressBar1");
    auto* mainpanelLeft = NewControl<QWidget>("mainpanelLeft");
    auto* left = NewTightLayout<QVBoxLayout>(mainpanelLeft);
    left->addWidget(NewControl<TTitleBar>("Panel1", windowIcon(), "Zip-Datei entpacken"));
    left->addLayout(middle, 1);
    left->addWidget(ProgressBar1);

    auto* buttons = NewControl<TButtonPanel>("NavpanelRight", kButtonPanelWidth, 32);
    Button1 = buttons->AddButton("Button1", "jetzt entpacken", Picture("restore"));
    Button2 = buttons->AddButton("Button2", "Zip-Datei suchen", Picture("folder"));
    Button3 = buttons->AddButton("Button3", "abbrechen", Picture("cancel"));
    NavpanelRight = buttons;

    sb = NewControl<TPathLabel>("sb");
    sb->setContentsMargins(6, 0, 6, 0);

    auto* grid = NewTightLayout<QGridLayout>(this);
    grid->addWidget(mainpanelLeft, 0, 0);
    grid->addWidget(NavpanelRight, 0, 1);
    grid->addWidget(sb, 1, 0, 1, 2);
    SetFixedClientSize(kClientSize);
}

QWidget* TFRestore::BuildBrowsingPanel() {
    Label3 = NewLabel("Label3", "Archive im Ordner: Wählen sie hier durch Doppelklick das gewünschte Archiv aus");
    Label3->setWordWrap(true);
    dl = NewControl<TFolderList>("dl");
    dl->setIconSize({16, 16});
    dl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dl->setTextElideMode(Qt::ElideMiddle);

    Panel2 = NewControl<QWidget>("Panel2");
    Panel2->setFixedWidth(BrowsingPanelWidth(*dl));
    auto* column = new QVBoxLayout(Panel2);
    column->setContentsMargins(kBrowsingMargin, 6, 0, 6);
    column->addWidget(Label3);
    column->addWidget(dl, 1);
    return Panel2;
}

QWidget* TFRestore::BuildArchivePanel() {
    z = NewDisplayField("z", "c:\\");
    Label4 = NewLabel("Label4", "Laufwerk für Rücksicherung:");
    cbdr = NewControl<QComboBox>("cbdr");
    const QIcon drivePicture = style()->standardIcon(QStyle::SP_DriveHDIcon);  // made anew on each call
    for (const char16_t letter : DriveLetters()) cbdr->addItem(drivePicture, QString(QChar(letter)) + ':');
    Panel6 = NewControl<TPathLabel>("Panel6", "Inhalt der ausgewählten Zip-Datei");
    MakeBold(Panel6);
    zipview = NewControl<TArchiveListView>("zipview", unzip);

    auto* Panel3 = NewControl<QWidget>("Panel3");
    auto* grid = new QGridLayout(Panel3);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(3);
    grid->addWidget(NewLabel("Label2", "ausgewähltes Archiv"), 0, 0);
    grid->addWidget(Label4, 0, 1);
    grid->addWidget(cbdr, 0, 2);
    grid->addWidget(z, 1, 0, 1, 3);
    grid->addWidget(Panel6, 2, 0, 1, 3);
    grid->addWidget(zipview, 3, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    return Panel3;
}

void TFRestore::NarrowToProgressDisplay() {
    for (QWidget* control : std::initializer_list<QWidget*>{Panel2, Label4, NavpanelRight, zipview}) control->hide();
    SetFixedClientSize({kClientSize.width() - kBrowsingPanelWidth - kButtonPanelWidth, 0});
}

}  // namespace zep
