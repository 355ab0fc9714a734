#pragma once

#include "client/play/board/CellView.h"
#include "engine/Sprite.h"
#include "rules/Chessboard.h"

#include <unordered_map>

namespace zizovu {

/// The floor, the arrows, the fences and a view of every piece. Its coordinates are the board's.
class BoardView : public Node {
public:
    BoardView(Engine& engine, const rules::Chessboard& board);

    /// Moves every view to where its piece is.
    void onUpdate();

    void addCell(const rules::Cell& cell);
    /// Null once the piece's view has left the board.
    CellView* viewOf(const rules::Cell& cell) const;
    void releaseCell(const rules::Cell& cell);
    /// Hands the piece's view over, to live on elsewhere.
    std::unique_ptr<Node> takeCell(const rules::Cell& cell);

    /// Shows the layers that the slot has now.
    void showFence(const rules::Frame& frame);

    /// A point of the board in the play area.
    Vec2 absolute(Vec2 point) const { return board_.origin() + point; }

private:
    void addFloor();
    void addArrow(const rules::Frame& frame);

    const rules::Chessboard& board_;
    std::unordered_map<int, CellView*> cells_; ///< By the piece's id.
    std::unordered_map<int, Sprite*> fences_;  ///< By the slot's index.
};

} // namespace zizovu
