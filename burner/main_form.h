// Discora [FOLDER [INI-FILE]]: burns the folder onto a CD, in the skin that the ini file names.
#pragma once

#include <functional>
#include <memory>

#include "burner/burner_view.h"
#include "burner/disc_session.h"
#include "burner/main_form_layout.h"
#include "burner/recorder_actions.h"
#include "ui/form.h"

namespace zep {

class TFrmMain final : public TForm, private TMainFormLayout, private IBurnerView {
public:
    using TDiscMasterFactory = std::function<std::unique_ptr<IDiscMaster>()>;

    explicit TFrmMain(TDiscMasterFactory createDiscMaster = CreateDiscMaster);

private:
    void FormCreate() override;
    void closeEvent(QCloseEvent* event) override;

    void lbRecordersClick() { FActions.ShowRecorder(lbRecorders->currentRow()); }
    void btnSelectRecorderClick() { FActions.SelectRecorder(lbRecorders->currentRow()); }
    void ToolButton1Click();  // "CD brennen"
    void ToolButton4Click();  // "CD-Info"
    void ToolButton5Click();  // "CD-RW löschen"
    void ToolButton6Click();  // "Hilfe"
    void Button3Click() { FActions.Eject(); }
    void BitBtn1Click();  // the folder dialog
    void Timer1Timer() { fly->SetRed(!fly->IsRed()); }
    void sbDblClick();

    // Messages are processed while an action runs. Whatever they ask for that would disturb it is ignored.
    std::function<void()> Action(void (TFrmMain::*handler)());
    void ConnectHandlers();

    void OpenDiscMaster();
    void UseSkinOf(TextView iniFile);
    void UseFolder(TextView folder);
    void UpdateSize();
    void ShowFillLevel(std::int64_t megabytes);
    void ShowNoRecorder();

    void SetStatus(TextView text) override;
    void SetProgress(int completed, int total) override;
    void ResetProgress() override { pb->setValue(0); }
    void ClearProperties() override { lbProps->clear(); }
    void AddProperty(TextView line) override;
    void ShowActivity(bool visible) override { fly->setVisible(visible); }
    void ShowMessage(TextView text) override;
    void ProcessMessages() override;

    TDiscMasterFactory FCreateDiscMaster;
    TDiscSession FSession{*this};
    TRecorderActions FActions{FSession, *this};
    bool FBusy = false;
};

}  // namespace zep
