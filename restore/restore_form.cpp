#include "restore/restore_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "archive_ui/item_failure.h"
#include "archive_ui/meter_bar.h"
#include "platform/command_line.h"
#include "platform/errors.h"
#include "platform/file_status.h"
#include "platform/files.h"
#include "platform/path.h"
#include "platform/scope_exit.h"
#include "restore/folder_list.h"
#include "restore/unzip_all.h"
#include "ui/application.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

namespace zep {
namespace {

constexpr std::string_view kFailurePrefix = "Entpacken fehlgeschlagen: ";

bool HasZipExtension(TextView fileName) { return SameText(ExtensionOf(fileName), u".ZIP"); }

}  // namespace

TFRestore::TFRestore() : TForm("FRestore") {
    BuildLayout();
    OnClick(Button1, [this] { Button1Click(); });
    OnClick(Button2, [this] { Button2Click(); });
    OnClick(Button3, [this] { Button3Click(); });
    OnSignal(dl, &TFolderList::doubleClicked, [this] { dlDblClick(); });

    DefaultDiskPrompt = AskOkCancel;
    unzip.SetExtractOptions({TExtractOption::eoCreateDirs, TExtractOption::eoRestorePath});
    unzip.SetItemProgressMeter(ProgressBar1);
    unzip.OnArchiveItemProgress = [this](auto&, auto* item, auto, bool& abort) {
        unzipArchiveItemProgress(item, abort);
    };
    unzip.OnConfirmOverwrite = [](auto&, bool& confirm) { unzipConfirmOverwrite(confirm); };
    unzip.OnConfirmProcessItem = [](auto&, auto&, auto, bool& confirm) { unzipConfirmProcessItem(confirm); };
    unzip.OnProcessItemFailure = [this](auto&, auto&, auto, TErrorClass errorClass, int errorCode) {
        unzipProcessItemFailure(errorClass, errorCode);
    };
}

void TFRestore::FormCreate() {
    setWindowTitle(VersionCaption("Restore"));
    cbdr->setCurrentText("c:");

    const Text key = Parameter(1);
    if (key == u"XDINI") dl->SetFolder(Parameter(4));
    if (key == u"OP" || key == u"ExtractFrom") z->setText(ToQString(Parameter(2)));
    if (key == u"ExtractFrom") {
        dl->hide();
        Label3->clear();
    }
    if (Parameter(3) == u"ExtractTo") EnterDirectMode(Parameter(4));
    FOpenFailed = !RunGuarded([this] { ShowArchiv(); });
}

void TFRestore::EnterDirectMode(const Text& target) {
    direkt = true;
    ExitCode = 1;  // until the extraction has succeeded
    FDirectTarget = target;
    try {
        MakeFolders(target);
    } catch (const EInOutError&) {
        // UnzipAll will miss the folder and say so.
    }
    Panel6->setText("-> " + ToQString(target));
    NarrowToProgressDisplay();
}

void TFRestore::FormActivate() {
    if (direkt) Button1Click();
}

void TFRestore::closeEvent(QCloseEvent* event) {
    if (!FBusy) return;
    abbruch = true;
    FCloseWanted = true;
    event->ignore();
}

void TFRestore::ShowArchiv() {
    const Text archive = ToText(z->text());
    dl->SetMask(u"*.zip");
    if (HasZipExtension(archive)) dl->SetFolder(FolderPart(archive));

    // Neither the previous archive nor half of this one may stay behind to be extracted under this name.
    unzip.CloseArchive();
    try {
        if (FileExists(archive)) unzip.SetFileName(archive);
    } catch (...) {
        unzip.CloseArchive();
        throw;
    }
}

void TFRestore::ChooseArchive(const Text& fileName) {
    z->setText(ToQString(fileName));
    ShowArchiv();
}

void TFRestore::Button2Click() {
    QFileDialog od(this);
    od.setObjectName("od");
    od.setFileMode(QFileDialog::ExistingFile);
    if (od.exec() == QDialog::Accepted) ChooseArchive(FromQtPath(od.selectedFiles().value(0)));
}

void TFRestore::dlDblClick() {
    const Text entry = dl->Selected();
    if (HasZipExtension(entry)) {
        ChooseArchive(entry);
    } else if (!entry.empty()) {
        dl->SetFolder(entry);
    }
}

void TFRestore::Button1Click() {
    if (FBusy) return;
    ergebnis = -1;
    const bool ranToItsEnd = RunGuarded([this] { ergebnis = Extract(); });
    ExitCode = ergebnis == 0 ? 0 : 1;
    if (ranToItsEnd && ergebnis != 0) ShowMessage(u" !!! Daten nicht zurückgeladen !!! ");
    if (ergebnis == 0 || FCloseWanted) close();
}

int TFRestore::Extract() {
    SetBusy(true);
    const TScopeExit idle([this] { SetBusy(false); });
    if (!direkt) return UnzipAll(unzip, ToText(cbdr->currentText()) + u'\\', true);

    if (FOpenFailed) return -1;  // the user has been told why
    unzip.SetItemProgressMeter(nullptr);
    unzip.SetArchiveProgressMeter(ProgressBar1);
    const int result = UnzipAll(unzip, FDirectTarget, false);
    if (!FFirstFailure) return result;
    sb->setText(QString::fromStdString(*FFirstFailure));
    return -1;
}

void TFRestore::SetBusy(bool busy) {
    FBusy = busy;
    // Qt would pass the focus on to "abbrechen", where one Return too many cancels this and every later extraction.
    if (busy) setFocus();
    for (QWidget* control : std::initializer_list<QWidget*>{Button1, Button2, dl, cbdr}) control->setEnabled(!busy);
    if (!busy) Button1->setFocus();
}

void TFRestore::unzipArchiveItemProgress(const TArchiveItem* item, bool& abort) {
    if (item) sb->setText(ToQString(u"entpacke " + unzip.BaseDirectory() + u'\\' + item->FileName()));
    ProcessMessages();
    abort = abbruch;
}

void TFRestore::unzipProcessItemFailure(TErrorClass errorClass, int errorCode) {
    if (!direkt || abbruch) RaiseItemFailure(kFailurePrefix, errorClass, errorCode);
    if (!FFirstFailure) FFirstFailure = std::string(kFailurePrefix) + ItemFailureText(errorClass, errorCode);
}

}  // namespace zep
