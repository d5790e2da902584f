// The controls of the burner's window, their texts and their places; main_form.h has what they do.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "burner/controls.h"

class QBoxLayout;

namespace zep {

class TMainFormLayout {
protected:
    void BuildLayout(QWidget* form);

    TPictureButton* CmdCDDelete{};  // "CD-RW löschen"
    TPictureButton* CmdCDInfo{};    // "CD-Info"
    TPictureButton* CMDAusw{};      // "CD auswerfen"
    TPictureButton* CmdAusf{};      // "CD brennen"
    TLed* fly{};                    // blinks while a disc is erased or burned

    TListBox* lbRecorders{};
    TListBox* lbProps{};  // tells of the recorder and its disc

    QLineEdit* z{};           // the folder to burn
    QPushButton* BitBtn1{};   // chooses it
    QLineEdit* Edit1{};       // its size in megabytes
    QProgressBar* fuellst{};  // how full it makes a CD
    TLed* voll{};             // red when that is nearly full

    QProgressBar* pb{};  // the progress of the burn
    TStatusBar* sb{};
    QLabel* sbStatus{};

    // These are hidden.
    QPushButton* btnSelectRecorder{};
    QPushButton* ToolButton6{};  // "Hilfe"
    QCheckBox* cbMultiSession{};
    TListBox* lbFormats{};

private:
    QWidget* BuildHeader();
    QWidget* BuildButtons();
    QWidget* BuildBody();
    QBoxLayout* BuildFolderRow();
    QBoxLayout* BuildGaugeRow();
    QWidget* BuildFooter();
    void BuildHiddenControls(QWidget* form);
};

}  // namespace zep
