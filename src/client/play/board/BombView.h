#pragma once

#include "client/play/board/GemView.h"

namespace zizovu {

/// A gem with a burning bomb on it, in an iron frame when it is fixed.
class BombView : public GemView {
public:
    BombView(Engine& engine, const rules::Cell& cell);

    void redraw(const rules::Cell& cell) override;

private:
    void addFlickering(int first_frame, Vec2 at);
};

} // namespace zizovu
