/*
 * Shows a stone or wall by a picture chosen from its material and remaining count; `redraw` picks
 * it anew after the count has changed.
 */
#pragma once

#include "client/play/board/CellView.h"
#include "engine/Sprite.h"

#include <fmt/format.h>

namespace zizovu {

/// A stone, as worn as the hits that it still needs.
class CellStone : public CellView {
public:
    CellStone(Engine& engine, const rules::Cell& cell, std::string_view material = "stone")
        : CellView(engine, cell, IdleWait{}), material_(material), imgSpr_(body().add<Sprite>({}, pictureOf(cell)))
    {
    }

    void redraw(const rules::Cell& cell) override { imgSpr_.setPicture(pictureOf(cell)); }

private:
    // A wall with a count of 2 gives "brick_2.png".
    std::string pictureOf(const rules::Cell& cell) const { return fmt::format("{}_{}.png", material_, cell.count()); }

    // Refers to the caller's text without copying it, so pass a literal. It must stay declared
    // before `imgSpr_`, whose initializer reads it through `pictureOf`.
    std::string_view material_;
    Sprite& imgSpr_;
};

class CellWall : public CellStone {
public:
    CellWall(Engine& engine, const rules::Cell& cell) : CellStone(engine, cell, "brick") {}
};

} // namespace zizovu
