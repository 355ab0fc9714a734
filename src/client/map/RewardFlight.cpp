#include "client/map/RewardFlight.h"

#include "client/common/Game.h"
#include "client/map/MapView.h"
#include "client/map/TopBar.h"

namespace zizovu {
namespace {

/// After a chapter's last level the map may show the next chapter, whose first node then stands in.
const Node* rewardNode(const Game& game, const MapView& view)
{
    const int level_id = game.lv_reward.level_id;
    const auto* node = view.getLevelItem(level_id);
    return node || game.missions.new_mission ? node : view.getLevelItem(level_id + 1);
}

} // namespace

bool isRewardWaiting(const Game& game)
{
    const auto& reward = game.lv_reward;
    return reward.level_id != 0 && (reward.got_diamond != 0 || reward.got_pstrength != 0);
}

void flyReward(Game& game, const MapView& view, TopBar& top_bar, Callback credited)
{
    const auto arrive = [&game, credited = std::move(credited)] {
        game.creditLevelReward();
        credited();
    };
    const auto* node = rewardNode(game, view);
    if (!node)
        return arrive();

    top_bar.flyDiamonds(*node, arrive);
    if (game.lv_reward.got_pstrength > 0)
        top_bar.flyPower(*node);
}

} // namespace zizovu
