#include "viewer/load_progress.h"

#include <gtest/gtest.h>

namespace zep {
namespace {

TEST(LoadProgress, LeavesTheMarqueeOnceAndNeverMovesBack) {
    const struct {
        int Progress, Max, Position;
    } reports[] = {{5, 100, 10},  {50, 0, 10},   {-1, 1, 10}, {25, 200, 12},          {27, 200, 14},
                   {30, 100, 30}, {20, 100, 30}, {1, 3, 33},  {2'000'000'000, 1, 100}};
    TLoadProgress bar;
    for (const auto& report : reports) {
        bar.Report(report.Progress, report.Max);
        EXPECT_EQ(bar.Position(), report.Position) << report.Progress << " of " << report.Max;
        EXPECT_EQ(bar.IsMarquee(), report.Position == 10);
    }
}

}  // namespace
}  // namespace zep
