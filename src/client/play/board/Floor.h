#pragma once

#include "client/common/Palette.h"
#include "engine/Picture.h"

namespace zizovu {

class Engine;

namespace rules {
class Chessboard;
}

/// The shadow that the floor casts on the backdrop: the floor itself, tinted and faded, a little lower.
struct FloorShadow {
    Vec2 offset;
    float opacity;
    Color color;
};
inline constexpr FloorShadow floor_shadow{{0, -6}, 60, night};

/// The board's tiles and the rim around them as one picture, a little larger than the board on every side, with their
/// shadow below. Its centre lies half the shadow's drop below the board's.
Picture bakeFloor(Engine& engine, const rules::Chessboard& board);

} // namespace zizovu
