#pragma once

#include "client/play/board/CellView.h"
#include "engine/Sprite.h"

#include <fmt/format.h>

namespace zizovu {

/// A stone or a wall, as worn as the hits that it still needs.
class ObstacleView : public CellView {
public:
    ObstacleView(Engine& engine, const rules::Cell& cell)
        : CellView(engine, cell, IdleWait{}), imgSpr_(body().add<Sprite>({}, pictureOf(cell)))
    {
    }

    void redraw(const rules::Cell& cell) override { imgSpr_.setPicture(pictureOf(cell)); }

private:
    static std::string pictureOf(const rules::Cell& cell)
    {
        return fmt::format("{}_{}.png", cell.type == rules::CellType::stone ? "stone" : "brick", cell.count());
    }

    Sprite& imgSpr_;
};

} // namespace zizovu
