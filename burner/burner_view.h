#pragma once

#include "platform/text.h"

namespace zep {

// What the burner's actions need of their window.
class IBurnerView {
public:
    virtual ~IBurnerView() = default;

    virtual void SetStatus(TextView text) = 0;
    virtual void SetProgress(int completed, int total) = 0;
    virtual void ResetProgress() = 0;

    // The list that tells of the recorder and the disc.
    virtual void ClearProperties() = 0;
    virtual void AddProperty(TextView line) = 0;

    // The LED that blinks while a disc is burned or erased.
    virtual void ShowActivity(bool visible) = 0;

    virtual void ShowMessage(TextView text) = 0;
    virtual void ProcessMessages() = 0;
};

// No burn or erase that failed may end under any other status.
constexpr TextView kStatusBurnFailed = u"Brennen fehlgeschlagen";
constexpr TextView kStatusEraseFailed = u"Löschen fehlgeschlagen";

constexpr TextView kStatusCollecting = u"Dateien zusammenstellen";

}  // namespace zep
