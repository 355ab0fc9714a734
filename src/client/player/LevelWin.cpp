/*
 * Turns a finished level into stored progress and a reward. `recordWin` reads the old result
 * first, then takes the mission path or the normal one, and last weighs the stars against
 * `reference_stars`. That order matters, for both paths may store new results over the old ones.
 */
#include "client/player/LevelWin.h"

#include "client/player/Player.h"

namespace zizovu {
namespace {

void recordLevel(Player& player, int level_id, const LevelRecode& old, const LevelRecode& best, LevelWin& win)
{
    if (best.score > old.score || best.star > old.star)
        player.record.user_save_level_recode(level_id, best.score, best.star);
    player.account.user_level_upload(level_id, best.score, best.star);
    player.record.user_set_level(level_id);
    const int highest = player.record.user_get_level();
    // A highest level of 13 is reported as lv.012.
    player.analytics.setLevel(fmt::sprintf("lv.%03d", highest - 1));

    win.was_last_level = level_id >= highest;
    if (!win.was_last_level)
        win.next_level = level_id + 1;
}

void recordMission(Player& player, int level_id, int best_stars, LevelWin& win)
{
    auto& missions = player.missions;
    // A copy, so `entry` stays valid whatever `missions.recordWin` does to the list.
    const auto list = missions.get_new_mission_level();
    const auto entry = std::ranges::find(list, level_id, &MissionEntry::level_id);
    if (entry != list.end())
        win.reference_stars = entry->star;

    win.ends_missions = !missions.isOpenNow();
    if (win.ends_missions) {
        win.next_level = player.record.user_get_level();
        return;
    }
    missions.recordWin(level_id, best_stars);
    if (entry != list.end() && std::next(entry) != list.end())
        win.next_level = std::next(entry)->level_id;
}

} // namespace

LevelWin recordWin(Player& player, int level_id, double score, int star)
{
    player.record.user_set_updload_state(true);
    player.record.user_save_level_player_times(level_id);

    const auto old = player.record.user_get_level_recode(level_id).value_or(LevelRecode{});
    LevelWin win{.stars = std::clamp(star, 0, max_stars), .reference_stars = old.star};
    const LevelRecode best{.score = std::max(score, old.score), .star = std::max(win.stars, old.star)};
    win.is_high_score = old.score < score;

    if (player.missions.new_mission)
        recordMission(player, level_id, best.star, win);
    else
        recordLevel(player, level_id, old, best, win);

    // Stars pay when they go beyond those rewarded before: from 1 to 3 gives 2 diamonds and a
    // `got_pstrength` of 1, while winning with 3 once more gives nothing.
    const int gain = std::max(best.star - win.reference_stars, 0);
    // The level is at least 1 here, because 0 means that no reward waits.
    win.reward = {.level_id = std::max(level_id, 1),
                  .got_diamond = gain,
                  .got_pstrength = gain > 0 && win.stars == max_stars ? 1 : 0};
    player.lv_reward = win.reward;
    return win;
}

} // namespace zizovu
