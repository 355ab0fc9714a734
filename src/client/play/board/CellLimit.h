#pragma once

#include "client/play/board/CellNormal.h"

namespace zizovu {

/// A gem that wears the size of the smallest group that pops it.
class CellLimit : public CellNormal {
public:
    CellLimit(Engine& engine, const rules::Cell& cell) : CellNormal(engine, cell)
    {
        body().add<Sprite>({.z = 1}, "limit_badge.png");
        showNumber(cell.count());
    }
};

} // namespace zizovu
