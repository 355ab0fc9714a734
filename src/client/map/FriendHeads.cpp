/*
 * Groups the friends by level and sets a FriendStack just above each level node that has some.
 * refresh rebuilds the whole layer, but only when the list's version or length differs from last
 * time; new nodes with the same friends therefore need forget first.
 */
#include "client/map/FriendHeads.h"

#include "base/PlayArea.h"
#include "client/common/Game.h"
#include "client/map/FriendStack.h"

namespace zizovu {
namespace {

constexpr Vec2 above_node{0, 10};

/// The player comes first.
std::vector<FriendRow> friendsOn(const Game& game, int level_id)
{
    std::vector<FriendRow> rows;
    std::ranges::copy_if(game.friends.get_user_friends(), std::back_inserter(rows),
                         [&](const FriendRow& row) { return row.level == level_id; });
    // Stable, so the others keep the list's order behind the player.
    std::ranges::stable_partition(rows,
                                  [&](const FriendRow& row) { return row.user_id == game.account.get_user_id(); });
    return rows;
}

} // namespace

void FriendHeads::refresh(Game& game, const LevelList& level_list)
{
    const std::pair index(game.friends.version(), game.friends.get_user_friends().size());
    if (std::exchange(friend_index_, index) == index)
        return;

    removeAllChildren();
    for (const auto& [level_id, node] : level_list) {
        const auto rows = friendsOn(game, level_id);
        if (rows.empty())
            continue;
        // A node right of the middle opens its names to the left, where there is more room.
        const bool on_the_right = node->position().x > winSize.width / 2;
        add<FriendStack>({.at = node->position() + above_node, .name = fmt::sprintf("friends_%02d", level_id)}, game,
                         rows, on_the_right);
    }
}

} // namespace zizovu
