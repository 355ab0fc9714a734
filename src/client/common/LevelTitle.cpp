/*
 * Falls back on the level's id when the missions give it no position.
 */
#include "client/common/LevelTitle.h"

#include "client/player/Player.h"

namespace zizovu {

int levelTitleNumber(Player& player, int level_id)
{
    return player.missions.position(level_id).value_or(level_id);
}

} // namespace zizovu
