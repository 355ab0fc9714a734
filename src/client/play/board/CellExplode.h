#pragma once

#include "client/play/board/CellNormal.h"

namespace zizovu {

/// A gem with a burning bomb on it, in an iron frame when it is fixed.
class CellExplode : public CellNormal {
public:
    CellExplode(Engine& engine, const rules::Cell& cell);

    void redraw(const rules::Cell& cell) override;

private:
    void addFlickering(int first_frame, Vec2 at);
};

} // namespace zizovu
