// Restore                                        the user picks an archive and a drive
// Restore XDINI - - FOLDER                       the same, starting in that folder
// Restore OP|ExtractFrom ARCHIVE                 the user picks only the drive
// Restore OP|ExtractFrom ARCHIVE ExtractTo DIR   direct mode: extracts at once, and closes when all went well
//
// The exit code is 1 when the last extraction failed or direct mode could not open its archive, else 0.
#pragma once

#include <optional>
#include <string>

#include "engine/components/unzipper.h"
#include "ui/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zep {

class TArchiveListView;
class TFolderList;
class TMeterBar;

class TFRestore final : public TForm {
public:
    TFRestore();

    // Opens the archive that the archive field names, and shows its folder and its items.
    void ShowArchiv();

private:
    void BuildLayout();
    QWidget* BuildBrowsingPanel();
    QWidget* BuildArchivePanel();
    void NarrowToProgressDisplay();

    void FormCreate() override;
    void FormActivate() override;
    void closeEvent(QCloseEvent* event) override;

    void Button1Click();
    void Button2Click();
    void Button3Click() { abbruch = true; }
    void dlDblClick();

    void unzipArchiveItemProgress(const TArchiveItem* item, bool& abort);
    static void unzipConfirmOverwrite(bool& confirm) { confirm = true; }
    static void unzipConfirmProcessItem(bool& confirm) { confirm = true; }
    void unzipProcessItemFailure(TErrorClass errorClass, int errorCode);

    void EnterDirectMode(const Text& target);
    void ChooseArchive(const Text& fileName);
    int Extract();
    void SetBusy(bool busy);

    QWidget* Panel2 = nullptr;            // the browsing panel, with the next two
    QLabel* Label3 = nullptr;             // says what to do with dl
    TFolderList* dl = nullptr;            // the archives in a folder
    QLineEdit* z = nullptr;               // the archive's file name
    QLabel* Label4 = nullptr;             // names cbdr
    QComboBox* cbdr = nullptr;            // the drive to restore to
    QLabel* Panel6 = nullptr;             // the heading of zipview; in direct mode, the target
    TArchiveListView* zipview = nullptr;  // the archive's items
    TMeterBar* ProgressBar1 = nullptr;
    QWidget* NavpanelRight = nullptr;  // holds the buttons
    QPushButton* Button1 = nullptr;    // "jetzt entpacken"
    QPushButton* Button2 = nullptr;    // "Zip-Datei suchen"
    QPushButton* Button3 = nullptr;    // "abbrechen"
    QLabel* sb = nullptr;              // the status bar
    TUnZipper unzip;

    bool direkt = false;   // direct mode
    bool abbruch = false;  // the user has cancelled
    int ergebnis = 0;      // of the last extraction: 0 or -1

    Text FDirectTarget;
    std::optional<std::string> FFirstFailure;  // of a direct extraction, which goes on after it
    bool FOpenFailed = false;
    bool FBusy = false;
    bool FCloseWanted = false;
};

}  // namespace zep
