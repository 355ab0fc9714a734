/*
 * Keeps what the server has told about contests and the player's own results, and builds ranking
 * lists from both. getActvityInfo fills the two maps, infos_ by mode and self_recodes_ by round
 * key, and the plain getters read them without asking the server. uploadActvity updates the own
 * result locally as it reports a game, so loadRanking can show that game even in a cached list.
 */
#include "client/player/Contest.h"

#include "client/player/Player.h"
#include "core/Math.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zizovu {
namespace {

// The mode is the one asked for, not read from the reply. A missing field leaves the contest
// closed and hidden, as only a JSON true sets either flag.
ActivityInfo readActivityInfo(int mode, const Json& reply)
{
    return {.mode = mode,
            .round = json::integer(reply, "round").value_or(0),
            .enable = json::field(reply, "enable") == true,
            .show = json::field(reply, "show") == true};
}

ActivityRecode readActivityRecode(const Json& recode)
{
    return {.level = json::integer(recode, "level").value_or(0),
            .score = json::integer(recode, "score").value_or(0),
            .medal = json::integer(recode, "medal").value_or(0),
            .count = json::integer(recode, "count").value_or(0)};
}

rules::ContestAwards readContestAwards(const Json& reply)
{
    return {.awart_rate_one = json::integer(reply, "awart_rate_one").value_or(0),
            .awart_rete_all = json::integer(reply, "awart_rete_all").value_or(0),
            .awart_max_count = json::integer(reply, "awart_max_count").value_or(0)};
}

} // namespace

// Mode 1, round 7 gives "activity_1_7". Own results and ranking lists must use the same key to
// belong to the same round.
std::string ContestRound::key() const
{
    return fmt::format("activity_{}_{}", mode, round);
}

bool Contest::getActvityInfo(int mode, InfoCallback callback)
{
    if (!player_.account.user_is_login())
        return false;
    // Only successful replies are stored, so a failed request is simply sent anew by the next
    // call. Once stored, the info is not refreshed.
    if (const auto known = infos_.find(mode); known != infos_.end()) {
        callback(known->second);
        return true;
    }
    const auto on_reply = [this, mode, callback = std::move(callback)](int result, const Json& reply) {
        if (result <= 0)
            return;
        // The reference stays good for the callback because a std::map does not move its elements.
        const auto& info = infos_[mode] = readActivityInfo(mode, reply);
        // Stored before the callback runs, so the callback can already use get_self_recode.
        self_recodes_[ContestRound{mode, info.round}.key()] = readActivityRecode(json::field(reply, "recode"));
        callback(info);
    };
    player_.link.httpPost(player_.account.request("getActivityInfo", {{"mode", mode}}), on_reply);
    return true;
}

bool Contest::checkActvityEnable(int mode) const
{
    // Before the info has arrived the contest counts as not enabled, and getActvityRound has no
    // round.
    const auto known = infos_.find(mode);
    return known != infos_.end() && known->second.enable;
}

std::optional<int> Contest::getActvityRound(int mode) const
{
    const auto known = infos_.find(mode);
    return known == infos_.end() ? std::nullopt : std::optional(known->second.round);
}

bool Contest::checkActivityRemind() const
{
    // True as soon as one of the three flags is unset; false only when all are set.
    return std::ranges::any_of(std::array{g_user_check_sj20, g_user_check_sj60, g_user_check_sjh},
                               [this](TaskFlag task) { return !player_.record.get_user_check(task); });
}

void Contest::startActivity(ContestRound round, StartCallback callback)
{
    const auto on_reply = [this, callback = std::move(callback)](int result, const Json& reply) {
        // Each reply leads to one call of `callback`, after the notice if the refusal brought a
        // text.
        if (result > 0)
            return callback(readContestAwards(reply));
        if (const auto msg = json::text(reply, "msg"))
            player_.showNotice({.text = *msg});
        callback(std::nullopt);
    };
    player_.link.httpPost(player_.account.request("startActivity", {{"mode", round.mode}, {"round", round.round}}),
                          on_reply);
}

bool Contest::uploadActvity(ContestRound round, const ContestGame& game)
{
    if (!player_.account.user_is_login())
        return false;
    // Creates a zeroed entry for a round that has none yet. Level and score keep the best, medals
    // and games add up: level 5, score 900, 12 medals, 3 games and a new game of 4, 1000, 3 become
    // 5, 1000, 15 and 4.
    auto& recode = self_recodes_[round.key()];
    recode.level = std::max(recode.level, game.level);
    recode.score = std::max(recode.score, game.score);
    recode.medal = saturatedSum(recode.medal, game.medal);
    recode.count = saturatedSum(recode.count, 1);
    // The request carries this game's own figures, not the merged ones. The local entry is not
    // taken back if it fails.
    player_.link.httpPost(
        player_.account.request("uploadActivityRecode", {{"mode", round.mode},
                                                         {"round", round.round},
                                                         {"level", game.level},
                                                         {"score", game.score},
                                                         {"medal", game.medal},
                                                         {"other", {{"award_count", game.award_count}}}}));
    return true;
}

ActivityRecode Contest::get_self_recode(ContestRound round) const
{
    const auto known = self_recodes_.find(round.key());
    return known == self_recodes_.end() ? ActivityRecode{} : known->second;
}

void Contest::loadRanking(RankingScope scope, ContestRound round, Rankings::OnList on_list)
{
    // Runs for cached and fetched lists alike and reads the own result at that moment, so a game
    // uploaded after the list was fetched still counts in the own row.
    const auto merge = [this, round, on_list = std::move(on_list)](const RankingList& list) {
        const auto own = get_self_recode(round);
        auto rows =
            player_.rankings.withOwnRow(list.rows, {.score = own.score, .medal = own.medal, .count = own.count});
        // The server counts only those who have played; the player is listed before that.
        const int user_count = std::max(list.user_count, static_cast<int>(rows.size()));
        on_list({std::move(rows), user_count});
    };
    if (const auto* list = player_.rankings.cached(scope, round.key()))
        return merge(*list);
    const bool world = scope == RankingScope::world;
    const auto request = player_.account.request(world ? "getActivityWorldRanking" : "getActivityFriendRanking",
                                                 {{"mode", round.mode}, {"round", round.round}});
    player_.rankings.fetch(scope, round.key(), request, world ? "activity_ranking_world" : "activity_ranking_friends",
                           merge);
}

} // namespace zizovu
