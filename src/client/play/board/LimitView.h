#pragma once

#include "client/play/board/GemView.h"

namespace zizovu {

/// A gem that wears the size of the smallest group that pops it.
class LimitView : public GemView {
public:
    LimitView(Engine& engine, const rules::Cell& cell) : GemView(engine, cell)
    {
        body().add<Sprite>({.z = 1}, "limit_badge.png");
        showNumber(cell.count());
    }
};

} // namespace zizovu
