// Save's window: shows what the command line chose (save_plan.h), packs it on "ausführen" and closes.
// The exit code is 1 after a failed run, else 0.
#pragma once

#include "save/compress/zipper.h"
#include "ui/form.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zep {

class TMeterBar;

class TForm11 final : public TForm {
public:
    TForm11();

private:
    void BuildLayout();

    void FormCreate() override;
    void closeEvent(QCloseEvent* event) override;

    void Button1Click();
    void Button4Click();
    static void zip1ProcessItemFailure(TErrorClass errorClass, int errorCode);

    QListWidget* lbq = nullptr;         // the files and masks to save
    TMeterBar* ProgressBar2 = nullptr;  // the current file
    QLineEdit* z = nullptr;             // the archive's file name
    TMeterBar* ProgressBar1 = nullptr;  // the whole archive
    QPushButton* Button4 = nullptr;     // "speichern unter"
    QPushButton* Button1 = nullptr;     // "ausführen"
    TZipper zip1;

    Text id;  // the folder that the save dialog opens in
    bool FBusy = false;
};

}  // namespace zep
