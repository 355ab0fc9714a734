/*
 * Puts the daily missions on the map. A tap on the button opens an intro panel, whose callback
 * calls resetMissionScene; that enters the day's list and has MapView show the missions' layout,
 * with this class filling in the nodes and the chest. The nodes start levels through the view's
 * own play callback, and diamonds from the chest fly to the top bar.
 */
#include "client/map/MissionChain.h"

#include "client/map/GuidePanel.h"
#include "client/map/LevelNode.h"
#include "client/map/MissionLevelPanel.h"
#include "client/map/TopBar.h"
#include "core/Calendar.h"

namespace zizovu {
namespace {

/// The node of the n-th entry is named after n plus this.
constexpr int node_numbers_from = 70;

std::optional<Time> timeLeftToday(const Game& game)
{
    const Time now = game.clock.now();
    // The start of today plus one day, less the present: at 22:00 two hours are left. There is no
    // time at all while the missions are closed.
    return game.missions.isOpenNow() ? std::optional(get_today_time(now) + one_day_time - now) : std::nullopt;
}

} // namespace

MissionChain::MissionChain(Game& game, Node& main_ui, MapView& view, TopBar& top_bar)
    : game_(game), view_(view), top_bar_(top_bar), button_(main_ui.find("newmission").find("newGifBtn")),
      until_midnight_({&main_ui.find("newmission")}, timeLeftToday(game))
{
    setBadge(button_, game.missions.isOpenNow() && !game.missions.wasShownToday());
    onClick(game, button_, Feedback::throb, [this] { openIntro(); });
}

void MissionChain::openIntro()
{
    setBadge(button_, false);
    const auto& missions = game_.missions;
    // The chain has been entered already, so there is nothing to introduce. MapView::resetScene
    // clears the flag.
    if (missions.new_mission)
        return;

    game_.scene.add("MissionLevelPanel", {.arguments = MissionArgs{button_.guard([this] { resetMissionScene(); })}});
    // The guide speaks of renewed prizes, so it is kept from a first-time player and from a second
    // look on the same day.
    if (missions.wasEverShown() && !missions.wasShownToday())
        openGuidePanel(
            game_, {.msgLabel = "今天的任务奖励更新啦！\n赶在时间结束之前，\n把这些关卡都闯过去吧！", .skip = true});
}

bool MissionChain::resetMissionScene()
{
    const auto& list = game_.missions.enter();
    return view_.show(MapView::mission_scene_id, [&](Layout& layout) {
        setUpChest(layout.find("award"));
        return setUpEntries(layout, list);
    });
}

LevelList MissionChain::setUpEntries(const Layout& layout, const MissionList& list)
{
    // Searching from the back finds the last open entry: with open, open, locked it is the second.
    // If all are locked the result is rend, which must not be dereferenced.
    const auto furthest = std::find_if_not(list.rbegin(), list.rend(), std::mem_fn(&MissionEntry::isLocked));
    LevelList level_list;
    for (int number = 1; const auto& entry : list) {
        auto* node = findLevelNode(layout, node_numbers_from + number);
        // Nodes are numbered without gaps, 71 for the first entry, so a missing one means that the
        // layout has no room for the rest.
        if (!node)
            break;
        setUpLevelNode(game_, *node,
                       {.number = number++,
                        .locked = entry.isLocked(),
                        .stars = entry.star,
                        .current = furthest != list.rend() && &entry == &*furthest},
                       view_.playing(entry.level_id));
        // Keyed by level, not by place in the chain, because getLevelItem looks levels up.
        level_list[entry.level_id] = node;
    }
    return level_list;
}

void MissionChain::setUpChest(Node& chest)
{
    auto& box = chest.add<Armature>({.at = {20, 30}, .name = "chest", .scale = 0.5}, "baoxiang.ExportJson");
    if (const auto state = game_.missions.is_can_reward_mission(); state != ChestState::unfinished)
        box.play(state == ChestState::claimable ? "baoxiang1" : "baoxiang3");

    onClick(game_, chest, Feedback::none, [this, &chest, &box] {
        // Without a prize the tap changes nothing. A prize without diamonds still opens the chest,
        // but nothing flies.
        const auto prize = game_.missions.openChest();
        if (!prize)
            return;
        box.play("baoxiang3");
        if (prize->diamonds > 0)
            top_bar_.flyGrantedDiamonds(chest, prize->diamonds);
    });
}

} // namespace zizovu
