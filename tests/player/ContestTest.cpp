/*
 * Checks that an upload added to server totals already at the largest int leaves them there.
 */
#include "tests/player/Device.h"

namespace zizovu {
namespace {

using ContestRecord = Scripted;

TEST_F(ContestRecord, AbsurdTotalsFromTheServerDoNotWrapAround)
{
    constexpr int most = std::numeric_limits<int>::max();
    auto& contest = start().contest;
    loginWith();
    http.replies["getActivityInfo"] =
        Json{{"result", 1}, {"round", 1}, {"recode", {{"medal", most}, {"count", most}}}}.dump();
    contest.getActvityInfo(contest_mode, [](const ActivityInfo&) {});
    step();
    // Adding 3 to that total would overflow, which is undefined for signed numbers.
    contest.uploadActvity({}, {.medal = 3});
    EXPECT_EQ(contest.get_self_recode({}), (ActivityRecode{.medal = most, .count = most}));
}

} // namespace
} // namespace zizovu
