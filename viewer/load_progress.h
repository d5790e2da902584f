#pragma once

namespace zep {

// What the progress bar shows of the browser's reports: it wanders to and fro until the page is further than
// its starting position, and from then on it only moves forward.
class TLoadProgress {
public:
    void Report(int progress, int progressMax);

    int Position() const { return FPosition; }  // percent
    bool IsMarquee() const { return FPosition == kStart; }

private:
    static constexpr int kStart = 10;

    int FPosition = kStart;
};

}  // namespace zep
