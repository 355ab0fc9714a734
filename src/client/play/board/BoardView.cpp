/*
 * Builds the floor, arrows, fences and piece views of one board, and keeps a map from piece id to
 * view and from slot index to fence. The constructor lays everything out once; after that
 * `onUpdate` moves the views that are still mapped. The maps hold plain pointers to child nodes,
 * so an entry is dropped before its node leaves the tree. The board is held by reference and must
 * outlive this node.
 */
#include "client/play/board/BoardView.h"

#include "client/play/board/Floor.h"
#include "engine/animation/Armature.h"

namespace zizovu {
namespace {

constexpr int floor_z = -1;
constexpr int fence_z = 99;
constexpr int arrow_z = 100;

} // namespace

BoardView::BoardView(Engine& engine, const rules::Chessboard& board) : Node(engine, board.size()), board_(board)
{
    setAnchor({0.5, 0.5});
    addFloor();
    for (const auto& frame : board.frames()) {
        showFence(frame);
        addArrow(frame);
    }
    for (const auto& cell : board.cells())
        addCell(cell);
}

void BoardView::addFloor()
{
    // The baked picture reaches further down than up because of the shadow. With an offset of {0,
    // -6} its centre goes 3 below the board's, which puts the tiles exactly under their slots.
    add<Sprite>({.at = size().centre() + floor_shadow.offset / 2, .z = floor_z}, bakeFloor(engine(), board_));
}

void BoardView::addArrow(const rules::Frame& frame)
{
    constexpr float half = rules::cell_size / 2.0F;
    const auto centre = rules::Chessboard::get_point(frame.position);
    if (frame.birth)
        add<Armature>({.at = centre + Vec2{0, half + 7}, .z = arrow_z}, "dhgame", "zs1");
    else if (frame.exit)
        add<Armature>({.at = centre - Vec2{0, half}, .z = arrow_z}, "dhgame", "zs2");
}

// Can be called again whenever a slot's layers change: the old sprite goes first, and a count of 0
// leaves a null entry. Two layers or more share one picture.
void BoardView::showFence(const rules::Frame& frame)
{
    auto& fence = fences_[board_.index(frame.position)];
    if (fence)
        std::exchange(fence, nullptr)->removeFromParent();
    if (frame.fence > 0) {
        fence = &add<Sprite>({.at = rules::Chessboard::get_point(frame.position), .z = fence_z, .scale = 0.9F},
                             frame.fence > 1 ? "fence2.png" : "fence.png");
    }
}

void BoardView::onUpdate()
{
    // Goes by the board's pieces, not by the views, so a piece whose view was released or taken is
    // skipped.
    for (const auto& cell : board_.cells()) {
        if (auto* view = viewOf(cell))
            view->onUpdate(cell);
    }
}

void BoardView::addCell(const rules::Cell& cell)
{
    // The id must not be mapped already: the older view would stay a child but could no longer be
    // found or removed through the map.
    cells_[cell.id] = &add(CellView::make(engine(), cell), {.name = "cell"});
}

CellView* BoardView::viewOf(const rules::Cell& cell) const
{
    const auto found = cells_.find(cell.id);
    return found == cells_.end() ? nullptr : found->second;
}

void BoardView::releaseCell(const rules::Cell& cell)
{
    // Extracting drops the entry first, so `viewOf` cannot return the removed node. A second call
    // for the same piece does nothing.
    if (const auto entry = cells_.extract(cell.id))
        entry.mapped()->removeFromParent();
}

std::unique_ptr<Node> BoardView::takeCell(const rules::Cell& cell)
{
    // After this the board no longer updates the view; the caller owns it, or gets null if it was
    // already gone.
    const auto entry = cells_.extract(cell.id);
    return entry ? entry.mapped()->detach() : nullptr;
}

} // namespace zizovu
