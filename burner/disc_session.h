#pragma once

#include <memory>
#include <vector>

#include "burner/burner_view.h"
#include "burner/disc/disc_master.h"
#include "burner/progress_events.h"

namespace zep {

// The disc master and its recorders, from the program's start to its end.
class TDiscSession {
public:
    explicit TDiscSession(IBurnerView& view) : FView(view), FProgressEvents(view) {}
    TDiscSession(const TDiscSession&) = delete;
    TDiscSession& operator=(const TDiscSession&) = delete;
    ~TDiscSession() { Close(); }

    // Opens the disc master, and sends its progress to the view.
    void Open(std::unique_ptr<IDiscMaster> discMaster);
    void Close();

    // Raises without one, and so does everything below that needs it.
    IDiscMaster& GetDiscMaster();

    std::vector<Text> ListFormats();

    // Makes Joliet the active format; a failure raises.
    IJolietDiscMaster& ActivateJoliet();

    // The names of the recorders. An index into them is what Recorder takes; any other raises.
    std::vector<Text> ListRecorders();
    IDiscRecorder& Recorder(int index);

    // Both give null when there is none.
    IDiscRecorder* GetActiveRecorder();
    IDiscRecorder* GetFirstRecorder();

private:
    std::vector<IDiscRecorder*> EnumRecorders();

    IBurnerView& FView;
    TCallBackObj FProgressEvents;
    std::uintptr_t FAdviseCookie = 0;
    std::unique_ptr<IDiscMaster> FDiscMaster;
    std::vector<IDiscRecorder*> FRecorders;
};

constexpr TextView kNoRecorderFound = u"Kein Recorder gefunden";

}  // namespace zep
