/*
 * Runs a weekly contest in which each player has one running record for each round. The round is
 * computed from the clock, not stored, and a request must name both the mode and the round it
 * means. A game asks startActivity for the award settings, then sends its result to
 * uploadActivityRecode, which merges it into the record and may grant red packets. Those two
 * refuse while the contest is closed, but the information and the rankings stay readable.
 */
#include "core/Calendar.h"
#include "server/Config.h"
#include "server/operations/Operations.h"

namespace zizovu::server {
namespace {

constexpr int only_mode = 1;

/// A round is a local week from Monday to Sunday. Round 1 is the week in which 1970 began, on a Thursday.
Time currentRound(Time now)
{
    constexpr int week_days = 7;
    constexpr int monday_to_thursday = 3;
    // The offset from UTC is added before dividing, so that days turn at local midnight. Day 0
    // gives (0 + 3) / 7 + 1 = 1, Sunday, day 3, still gives 1, and Monday, day 4, gives 2.
    const auto local_day = (now + localDate(now).tm_gmtoff) / one_day_time;
    return (local_day + monday_to_thursday) / week_days + 1;
}

void requireMode(const Call& call)
{
    if (call.request.number("mode") != only_mode)
        throw Refusal("活动不存在");
}

Time askedRound(const Call& call)
{
    requireMode(call);
    return call.request.number("round");
}

void requireOpen(const Call& call)
{
    if (!call.config.contest.enable)
        throw Refusal("活动暂未开放");
}

Json getActivityInfo(const Call& call)
{
    requireMode(call);
    const auto round = currentRound(call.now);
    auto recode = call.db.row("SELECT level, score, medal, count FROM contest_records WHERE round = ? AND user_id = ?",
                              {round, call.user()});
    // A player who has not yet played this round gets zeros instead of null.
    if (recode.is_null())
        recode = {{"level", 0}, {"score", 0}, {"medal", 0}, {"count", 0}};
    const auto& contest = call.config.contest;
    return {{"round", round}, {"enable", contest.enable}, {"show", contest.show}, {"recode", std::move(recode)}};
}

Json startActivity(const Call& call)
{
    // The id is not needed here; the call is made for its refusal of an unknown player.
    call.user();
    requireOpen(call);
    if (askedRound(call) != currentRound(call.now))
        throw Refusal("本期活动已结束,请重新进入游戏");
    const auto& contest = call.config.contest;
    return {{"awart_rate_one", contest.awart_rate_one},
            {"awart_rete_all", contest.awart_rete_all},
            {"awart_max_count", contest.awart_max_count}};
}

/// A game that began before the week's end counts for its own round, so the previous round is still taken.
Json uploadActivityRecode(const Call& call)
{
    const auto& request = call.request;
    const auto user = call.user();
    const auto round = askedRound(call);
    requireOpen(call);
    // Age 1 is the previous round. A future round gives a negative age and is refused as well.
    if (const auto age = currentRound(call.now) - round; age != 0 && age != 1)
        throw Refusal("本期活动已结束");
    // Level and score keep their own best, which may come from different games, while medals add
    // up. Scores of 500 and then 300 with 3 and 2 medals leave 500, 5 medals and a count of 2.
    call.db.run("INSERT INTO contest_records VALUES (?, ?, ?, ?, ?, 1) "
                "ON CONFLICT DO UPDATE SET level = max(level, excluded.level), score = max(score, excluded.score), "
                "medal = medal + excluded.medal, count = count + 1",
                {round, user, request.count("level"), request.count("score"), request.count("medal")});
    if (const Request other(request.field("other")); other.has("award_count"))
        grantRedPackets(call, user, other.count("award_count"));
    return {};
}

Json getActivityWorldRanking(const Call& call)
{
    call.user();
    const auto round = askedRound(call);
    // Equal scores go by medals and then by user_id, which keeps the order stable. user_count
    // covers the whole round, not just the rows within the limit.
    return {{"ranking_datas", call.db.rows("SELECT user_id, user_name, icon_id, score, medal, count "
                                           "FROM contest_records JOIN users USING (user_id) "
                                           "WHERE round = ? ORDER BY score DESC, medal DESC, user_id LIMIT ?",
                                           {round, longest_ranking})},
            {"user_count", call.db.number("SELECT count(*) FROM contest_records WHERE round = ?", {round}).value()}};
}

Json getActivityFriendRanking(const Call& call)
{
    // The UNION adds the player to the friends, since friends holds no row for oneself.
    return {{"ranking_datas",
             call.db.rows("SELECT user_id, user_name, icon_id, score, medal, count "
                          "FROM contest_records JOIN users USING (user_id) "
                          "WHERE user_id IN (SELECT ?1 UNION SELECT friend_id FROM friends WHERE user_id = ?1) "
                          "AND round = ?2 ORDER BY score DESC, medal DESC, user_id LIMIT ?3",
                          {call.user(), askedRound(call), longest_ranking})}};
}

} // namespace

Operations contestOperations()
{
    return {{"getActivityInfo", getActivityInfo},
            {"startActivity", startActivity},
            {"uploadActivityRecode", uploadActivityRecode},
            {"getActivityWorldRanking", getActivityWorldRanking},
            {"getActivityFriendRanking", getActivityFriendRanking}};
}

} // namespace zizovu::server
