#pragma once

#include "rules/Chessboard.h"

#include <functional>

/// The three steps of a gravity pass. They change which slot holds a piece, never where it is drawn, and tell whether
/// they found anything to do.
namespace zizovu::rules {

/// Hands over every bird and award that stands on an exit slot, made destroyable.
bool cleanup(Chessboard& board, const std::function<void(Cell&)>& collect);

/// Lets every free piece fall, or else slide diagonally, by one slot.
bool tidy_once(Chessboard& board);

/// Fills every empty birth slot with a piece that starts one slot above it.
bool increase(Chessboard& board, const std::function<CellCode()>& next_code);

} // namespace zizovu::rules
