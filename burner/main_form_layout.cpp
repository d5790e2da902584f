#include "burner/main_form_layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

#include "burner/folder_size.h"
#include "ui/controls.h"
#include "ui/form_font.h"

namespace zep {
namespace {

constexpr int kMargin = 12;
constexpr int kGap = 8;
constexpr int kLineGap = 3;
constexpr QSize kLogoSize(89, 81);
constexpr int kTitleScale = 2;
constexpr int kVersionPanelWidth = 50;
constexpr int kFewestRows = 2;
constexpr QColor kGaugeColour(0xD2, 0x2B, 0x2B);

// Takes the room that is left over, and asks for no more than a few rows.
TListBox* NewList(const char* name) {
    auto* list = NewControl<TListBox>(name);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    list->setMinimumHeight(kFewestRows * list->fontMetrics().height() + kGap);
    return list;
}

QProgressBar* NewBar(const char* name) {
    auto* bar = NewControl<QProgressBar>(name);
    bar->setTextVisible(false);
    bar->setValue(0);
    bar->setFixedHeight(bar->fontMetrics().height());
    KeepColours(bar);
    return bar;
}

}  // namespace

// The form names no font of its own. It takes that of Restore and Save, which serve the same backups: Tahoma, in
// which its captions fit their places, as in the desktop's wider font they do.
void TMainFormLayout::BuildLayout(QWidget* form) {
    const TFormFontScope font(*form, FormFont(kTahoma));
    form->setWindowTitle("Discora");
    form->setWindowIcon(Picture("discora"));
    auto* column = NewTightLayout<QVBoxLayout>(form);
    column->addWidget(BuildHeader());
    column->addWidget(BuildButtons());
    column->addWidget(BuildBody(), 1);
    column->addWidget(BuildFooter());
    BuildHiddenControls(form);
    lbRecorders->setFocus();  // so that a stray key erases no disc
}

QWidget* TMainFormLayout::BuildHeader() {
    QLabel* picture = NewLabel("KopfImage");
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    QLabel* logo = NewLabel("Image2");
    logo->setPixmap(Picture("discora").pixmap(kLogoSize));
    logo->setFixedSize(kLogoSize);

    QLabel* title = NewLabel("Ue1", "CD brennen");
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * kTitleScale);
    title->setFont(font);
    MakeBold(title);

    auto* panel = NewControl<TPanel>("Panel3");
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);
    panel->setFixedHeight(kLogoSize.height());
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins({});
    grid->addWidget(picture, 0, 0, 1, 2);  // behind the other two
    grid->addWidget(logo, 0, 0);
    grid->addWidget(title, 0, 1);
    grid->setColumnStretch(1, 1);
    return panel;
}

QWidget* TMainFormLayout::BuildButtons() {
    CmdCDDelete = NewControl<TPictureButton>("CmdCDDelete", Picture("erase"), "CD-RW löschen");
    CmdCDInfo = NewControl<TPictureButton>("CmdCDInfo", Picture("disc_information"), "CD-Info");
    CMDAusw = NewControl<TPictureButton>("CMDAusw", Picture("eject"), "CD auswerfen");
    CmdAusf = NewControl<TPictureButton>("CmdAusf", Picture("burn"), "CD brennen");
    fly = NewControl<TLed>("fly");

    auto* panel = NewControl<TPanel>("ButtonPanel");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(kMargin, kGap, kMargin, kGap);
    row->setSpacing(kGap);
    for (QWidget* button : {CmdCDDelete, CmdCDInfo, CMDAusw, CmdAusf}) row->addWidget(button, 0, Qt::AlignTop);
    row->addStretch();
    row->addWidget(fly);
    fly->hide();
    return panel;
}

QWidget* TMainFormLayout::BuildBody() {
    lbRecorders = NewList("lbRecorders");
    lbRecorders->setToolTip(
        "Hier werden die im PC eingebauten CD-Brenner angezeigt. Wählen Sie durch Anklicken den gewünschten Brenner");
    lbProps = NewList("lbProps");

    auto* left = new QVBoxLayout;
    left->setSpacing(kLineGap);
    left->addWidget(NewLabel("Label6", "Recorder-Info"));
    left->addWidget(lbRecorders, 1);
    left->addSpacing(kLineGap);
    left->addWidget(NewLabel("Label7", "Verzeichnis das auf CD gebrannt wird"));
    left->addLayout(BuildFolderRow());
    left->addLayout(BuildGaugeRow());

    auto* panel = NewControl<TPanel>("BodyPanel");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(kMargin, 0, kMargin, kGap);
    row->setSpacing(kMargin);
    row->addLayout(left, 3);
    row->addWidget(lbProps, 2);
    return panel;
}

QBoxLayout* TMainFormLayout::BuildFolderRow() {
    z = NewControl<QLineEdit>("z", R"(c:\dorvalis2000\backup)");
    BitBtn1 = NewControl<QPushButton>("BitBtn1", Picture("folder"), QString());
    BitBtn1->setAccessibleName("Verzeichnis wählen");
    BitBtn1->setAutoDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(z, 1);
    row->addWidget(BitBtn1);
    return row;
}

QBoxLayout* TMainFormLayout::BuildGaugeRow() {
    Edit1 = NewDisplayField("Edit1", "0");
    Edit1->setAlignment(Qt::AlignRight);
    Edit1->setFixedWidth(Edit1->fontMetrics().horizontalAdvance("00000000") + kGap);

    fuellst = NewBar("fuellst");
    fuellst->setMaximum(kMostMegabytes);
    fuellst->setToolTip("Füllstand der CD, wenn das nebenstehende Verzeichnis gebrannt wird.");
    QPalette red = fuellst->palette();
    red.setColor(QPalette::Highlight, kGaugeColour);
    fuellst->setPalette(red);
    voll = NewControl<TLed>("voll");

    auto* row = new QHBoxLayout;
    row->setSpacing(kGap);
    row->addWidget(Edit1);
    row->addWidget(NewLabel("Label1", "MB"));
    row->addWidget(fuellst, 1);
    row->addWidget(voll);
    return row;
}

QWidget* TMainFormLayout::BuildFooter() {
    pb = NewBar("pb");
    auto* group = NewControl<QGroupBox>("GroupBox1", "Fortschritt");
    auto* inside = new QVBoxLayout(group);
    inside->setContentsMargins(kLineGap, kLineGap, kLineGap, kLineGap);
    inside->addWidget(pb);

    QLabel* version = NewLabel("sbVersion", "V5.1");
    version->setMinimumWidth(kVersionPanelWidth);
    sbStatus = NewLabel("sbStatus");
    sb = NewControl<TStatusBar>("sb");
    sb->setSizeGripEnabled(false);
    sb->addWidget(version);
    sb->addWidget(sbStatus, 1);

    // A skin does not reach these texts, so they keep the ground on which they can be read.
    auto* footer = new QWidget;
    footer->setAutoFillBackground(true);
    KeepColours(footer);
    auto* column = new QVBoxLayout(footer);
    column->setContentsMargins(kMargin, kLineGap, kMargin, 0);
    column->setSpacing(0);
    column->addWidget(group);
    column->addWidget(sb);
    return footer;
}

void TMainFormLayout::BuildHiddenControls(QWidget* form) {
    const auto hidden = [](auto* control) {
        control->hide();
        return control;
    };
    btnSelectRecorder = hidden(NewControl<QPushButton>("btnSelectRecorder", "Auswählen", form));
    ToolButton6 = hidden(NewControl<QPushButton>("ToolButton6", "Hilfe", form));
    cbMultiSession = hidden(NewControl<QCheckBox>("cbMultiSession", "MultiSession", form));
    hidden(NewControl<QCheckBox>("cbkomp", "komprimieren", form))->setChecked(true);
    hidden(NewControl<QCheckBox>("cbkont", "kontrollesen", form));
    lbFormats = hidden(NewControl<TListBox>("lbFormats"));
    lbFormats->setParent(form);
}

}  // namespace zep
