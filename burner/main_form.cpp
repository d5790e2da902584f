#include "burner/main_form.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

#include "burner/apply_skin.h"
#include "burner/burn.h"
#include "burner/folder_size.h"
#include "platform/command_line.h"
#include "platform/file_status.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/scope_exit.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

namespace zep {
namespace {

constexpr QSize kFormSize(789, 366);
constexpr std::chrono::milliseconds kBlinkInterval(2000);
constexpr TextView kHelpFile = u"c:\\dorvalis2000\\discora.chm";

auto ShowHourglass(QWidget* form) {
    form->setCursor(Qt::WaitCursor);
    return TScopeExit([form] { form->unsetCursor(); });
}

void FillList(QListWidget* list, const std::vector<Text>& lines) {
    list->clear();
    for (const Text& line : lines) list->addItem(ToQString(line));
}

}  // namespace

TFrmMain::TFrmMain(TDiscMasterFactory createDiscMaster)
    : TForm("FrmMain"), FCreateDiscMaster(std::move(createDiscMaster)) {
    BuildLayout(this);
    SetFixedClientSize(kFormSize);
    ConnectHandlers();
}

void TFrmMain::ConnectHandlers() {
    lbRecorders->OnClick = Action(&TFrmMain::lbRecordersClick);
    sb->OnDblClick = Action(&TFrmMain::sbDblClick);
    OnClick(btnSelectRecorder, Action(&TFrmMain::btnSelectRecorderClick));
    OnClick(CmdAusf, Action(&TFrmMain::ToolButton1Click));
    OnClick(CmdCDInfo, Action(&TFrmMain::ToolButton4Click));
    OnClick(CmdCDDelete, Action(&TFrmMain::ToolButton5Click));
    OnClick(ToolButton6, Action(&TFrmMain::ToolButton6Click));
    OnClick(CMDAusw, Action(&TFrmMain::Button3Click));
    OnClick(BitBtn1, Action(&TFrmMain::BitBtn1Click));

    auto* timer = NewControl<QTimer>("Timer1", this);
    OnSignal(timer, &QTimer::timeout, [this] { Timer1Timer(); });
    timer->start(kBlinkInterval);
}

std::function<void()> TFrmMain::Action(void (TFrmMain::*handler)()) {
    return [this, handler] {
        if (FBusy) return;
        FBusy = lbRecorders->Locked = true;
        const TScopeExit done([this] { FBusy = lbRecorders->Locked = false; });
        (this->*handler)();
    };
}

void TFrmMain::closeEvent(QCloseEvent* event) { event->setAccepted(!FBusy); }

void TFrmMain::FormCreate() {
    RunGuarded([this] { UseSkinOf(Parameter(2)); });  // burning can do without a skin
    if (const Text folder = Parameter(1); !folder.empty()) UseFolder(folder);

    OpenDiscMaster();
    FillList(lbRecorders, FSession.ListRecorders());
    UpdateSize();

    if (lbRecorders->count() == 0) return ShowNoRecorder();
    lbRecorders->setCurrentRow(0);
    lbRecordersClick();
}

void TFrmMain::OpenDiscMaster() {
    FSession.Open(FCreateDiscMaster());
    try {
        FillList(lbFormats, FSession.ListFormats());
        FSession.ActivateJoliet();
    } catch (...) {
        FSession.Close();  // or an action would reach for a recorder that the user was never shown
        throw;
    }
}

void TFrmMain::ToolButton1Click() {
    const auto hourglass = ShowHourglass(this);
    BurnFolder({ToText(z->text()), Edit1->text().toLongLong(), cbMultiSession->isChecked()}, FSession, *this);
}

void TFrmMain::ToolButton4Click() {
    const auto hourglass = ShowHourglass(this);
    FActions.InspectDisc(lbRecorders->currentRow());
}

void TFrmMain::ToolButton5Click() {
    const auto hourglass = ShowHourglass(this);
    FActions.QuickErase(lbRecorders->currentRow());
}

void TFrmMain::ToolButton6Click() { OpenInDesktopViewer(kHelpFile); }

void TFrmMain::BitBtn1Click() {
    QFileDialog od(this, "Wählen Sie das Verzeichnis welches auf CD gebrannt werden soll");
    od.setObjectName("od");
    od.setFileMode(QFileDialog::Directory);
    od.setOption(QFileDialog::ShowDirsOnly);
    od.setDirectory(ToQtPath(ToText(z->text())));
    if (od.exec() == QDialog::Accepted) UseFolder(FromQtPath(od.selectedFiles().value(0)));
}

void TFrmMain::sbDblClick() { ShowMessage(ToText(VersionCaption("Discora"))); }

void TFrmMain::UseSkinOf(TextView iniFile) {
    if (!FileExists(iniFile)) return;
    const Text name = TProfile(TTextFile::Load(iniFile)).ReadString(u"SKIN", u"skin", u"schwarz");
    if (TSkin skin; LoadSkin(name, skin)) {
        ApplySkin(skin, *this);
        SetFixedClientSize(kFormSize);  // the skin's font may need more room
    }
}

void TFrmMain::UseFolder(TextView folder) {
    z->setText(ToQString(folder));
    SetStatus(u"Grösse wird berechnet ...");
    ProcessMessages();
    UpdateSize();
    SetStatus({});
}

void TFrmMain::UpdateSize() { ShowFillLevel(FolderSize(ToText(z->text())) / kMegabyte); }

void TFrmMain::ShowFillLevel(std::int64_t megabytes) {
    Edit1->setText(QString::number(megabytes));
    fuellst->setValue(static_cast<int>(std::min<std::int64_t>(megabytes, kMostMegabytes)));
    voll->SetRed(megabytes > kNearlyFullMegabytes);
}

void TFrmMain::ShowNoRecorder() {
    ShowMessage(u"Auf Ihrem PC wurde leider kein kompatibler CD-Brenner gefunden");
    FillList(lbRecorders, {u"!!!!  Kein CD-Brenner gefunden  !!!!!!"});
    for (QWidget* control :
         std::initializer_list<QWidget*>{CmdCDDelete, CmdCDInfo, CmdAusf, ToolButton6, CMDAusw, lbRecorders}) {
        control->setEnabled(false);
    }
}

void TFrmMain::SetStatus(TextView text) {
    if (sbStatus->text() == QStringView(text)) return;
    sbStatus->setText(ToQString(text));
    sbStatus->repaint();  // what follows may keep the message loop waiting
}

void TFrmMain::SetProgress(int completed, int total) {
    pb->setMaximum(std::max(total, 1));  // Qt takes an empty range for "busy"
    pb->setValue(completed);
}

void TFrmMain::AddProperty(TextView line) {
    lbProps->addItem(ToQString(line));
    lbProps->scrollToBottom();
}

void TFrmMain::ShowMessage(TextView text) { zep::ShowMessage(text); }

void TFrmMain::ProcessMessages() { zep::ProcessMessages(); }

}  // namespace zep
