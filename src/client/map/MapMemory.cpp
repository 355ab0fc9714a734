/*
 * Attaches the memory to the scene's root, and marks a level as new when it differs from the last
 * one seen.
 */
#include "client/map/MapMemory.h"

#include "client/common/Game.h"

namespace zizovu {

MapMemory& MapMemory::of(Game& game)
{
    return game.scene.root().attachment<MapMemory>();
}

void MapMemory::noteUserLevel(Game& game)
{
    const int level = game.record.user_get_level();
    const auto before = std::exchange(seen_level, level);
    // The first map has nothing to compare with.
    if (!before || *before == level)
        return;

    new_level = level;
    if (const int chapter = game.levels.get_level_scene_id(level); chapter != game.levels.get_level_scene_id(before))
        new_scene = chapter;
}

} // namespace zizovu
