// Pagora PAGE FIRST BACK FORWARD LAST OK NO-PROGRESS SEND WIDTH HEIGHT
//
// Shows one page with the buttons whose parameter is "1". The button that the user presses is the exit code.
#pragma once

#include <QTimer>

#include "ui/form.h"
#include "viewer/load_progress.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QWebEngineView;

namespace zep {

class TPagora final : public TForm {
public:
    TPagora();

    // The exit code when the window could not be shown: the host must not take it for a button.
    static constexpr int kNoWindow = 8;

private:
    static constexpr int kButtonWidth = 133;

    void BuildLayout();

    void FormCreate() override;
    void FormActivate() override;
    void Timer1Timer();
    void WebBrowser1ProgressChange(int progress, int progressMax);
    void ShowChosenButtons();
    void ExitWith(int code);

    QWebEngineView* WebBrowser1 = nullptr;
    QPushButton* Button2 = nullptr;  // "erster"
    QPushButton* Button3 = nullptr;  // "zurück"
    QPushButton* Button5 = nullptr;  // "vor"
    QPushButton* Button6 = nullptr;  // "letzter"
    QPushButton* Button7 = nullptr;  // "senden"
    QPushButton* Button4 = nullptr;  // "OK"
    QPushButton* Button1 = nullptr;  // "abbrechen"
    QWidget* Panel1 = nullptr;       // holds the next two
    QProgressBar* pb = nullptr;      // how far the page has loaded
    QLabel* lproz = nullptr;         // the same in percent
    QTimer Timer1;                   // starts the display once the window is up

    TLoadProgress FProgress;
};

}  // namespace zep
