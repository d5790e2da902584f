#pragma once

#include <vector>

#include "burner/burner_view.h"
#include "burner/disc_session.h"

namespace zep {

// All that the program does with a recorder short of burning. `selected` is the row chosen in the list of
// recorders. However an action ends, it leaves the recorder closed.
class TRecorderActions {
public:
    TRecorderActions(TDiscSession& session, IBurnerView& view) : FSession(session), FView(view) {}

    // Lists the recorder's properties, and makes it the active one.
    void ShowRecorder(int selected);
    void SelectRecorder(int selected);

    void InspectDisc(int selected);
    void QuickErase(int selected);
    void Eject();

private:
    // False when there is no disc to tell of.
    bool ShowDiscInfo(int selected);

    TDiscResult Activate(int selected);
    IDiscRecorder* RecorderToHandle();
    IDiscRecorder* FirstRecorderOrMessage();
    void AddProperties(const std::vector<Text>& lines);

    TDiscSession& FSession;
    IBurnerView& FView;
};

}  // namespace zep
