#pragma once

#include "engine/Sprite.h"

namespace zizovu {

/// The fence as a goal. Pale pickets are lost on paper, so they stand on a tile as they do on the board.
inline Node& addFenceIcon(Node& holder, float scale)
{
    auto& tile = holder.add<Sprite>({.at = holder.size().centre(), .scale = scale}, "hud_fence_tile.png");
    tile.add<Sprite>({.at = tile.size().centre(), .scale = 0.85F, .anchor = {0.5, 0.33}}, "fence.png");
    return tile;
}

} // namespace zizovu
