// How the user learns of the disc master's answers: one function for each call that has something to tell.
// Each of them shows a text and returns, or ends the action with an error, or has nothing to say.
#pragma once

#include <stdexcept>

#include "burner/burner_view.h"
#include "burner/disc/disc_result.h"

namespace zep {

class EBurnerError : public std::runtime_error {
public:
    explicit EBurnerError(TextView message) : std::runtime_error(ToUtf8(message)) {}
};

// For SetActiveDiscRecorder, by what the recorder was wanted for.
void ReportSelectResult(TDiscResult result, IBurnerView& view);
void ReportInformationResult(TDiscResult result, IBurnerView& view);
void ReportBurnRecorderResult(TDiscResult result, IBurnerView& view);

// Every failure ends the action.
void ReportAddDataResult(TDiscResult result);

// Every failure is shown or raised.
void ReportRecordResult(TDiscResult result, IBurnerView& view);

}  // namespace zep
