#pragma once

#include "engine/Picture.h"

namespace zizovu {

class Engine;

namespace rules {
class Chessboard;
}

/// The board's tiles and the rim around them as one picture, a little larger than the board on every side.
Picture bakeFloor(Engine& engine, const rules::Chessboard& board);

} // namespace zizovu
