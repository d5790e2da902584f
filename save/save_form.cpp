#include "save/save_form.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "archive_ui/item_failure.h"
#include "archive_ui/meter_bar.h"
#include "platform/command_line.h"
#include "save/save_plan.h"
#include "save/zip_file_list.h"
#include "ui/guard.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

namespace zep {

TForm11::TForm11() : TForm("Form11") {
    BuildLayout();
    OnClick(Button1, [this] { Button1Click(); });
    OnClick(Button4, [this] { Button4Click(); });

    DefaultDiskPrompt = AskOkCancel;
    zip1.SetArchiveProgressMeter(ProgressBar1);
    zip1.SetItemProgressMeter(ProgressBar2);
    zip1.OnProcessItemFailure = [](auto&, auto&, auto, TErrorClass errorClass, int errorCode) {
        zip1ProcessItemFailure(errorClass, errorCode);
    };
}

void TForm11::FormCreate() {
    setWindowTitle(VersionCaption("Save"));
    const TSavePlan plan = PlanSave(Parameter(1), Parameter(2), Parameter(3), LocalTimeNow());
    for (const Text& line : plan.Lines) lbq->addItem(ToQString(line));
    z->setText(ToQString(plan.Archive));
    id = plan.DialogFolder;
}

// There is no cancelling: a run ends with a complete archive or with its error.
void TForm11::closeEvent(QCloseEvent* event) { event->setAccepted(!FBusy); }

void TForm11::Button4Click() {
    QFileDialog sd(this, {}, ToQtPath(id), "Zip Dateien (*.zip)");
    sd.setObjectName("sd");
    sd.setAcceptMode(QFileDialog::AcceptSave);
    sd.setOption(QFileDialog::DontConfirmOverwrite);
    sd.setDefaultSuffix("zip");
    if (Parameter(1).starts_with(u'X')) sd.selectFile(ToQString(DateStamp(LocalTimeNow())));
    if (sd.exec() == QDialog::Accepted) z->setText(ToQString(FromQtPath(sd.selectedFiles().value(0))));
}

void TForm11::Button1Click() {
    std::vector<Text> lines;
    lines.reserve(lbq->count());
    for (int row = 0; row < lbq->count(); ++row) lines.push_back(ToText(lbq->item(row)->text()));

    Button1->setEnabled(false);
    Button4->setEnabled(false);
    FBusy = true;
    const int result = ZipFileList(zip1, lines, ToText(z->text()));
    FBusy = false;

    if (result == 0) {
        ShowMessage(u"Fertig!", u"Daten gesichert");
    } else {
        ExitCode = 1;
        ShowError(u"Datensicherung nicht durchgeführt", u"FEHLER");
    }
    close();
}

void TForm11::zip1ProcessItemFailure(TErrorClass errorClass, int errorCode) {
    RaiseItemFailure("Extract failed: ", errorClass, errorCode);
}

}  // namespace zep
