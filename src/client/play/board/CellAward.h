/*
 * Shows an award piece as three layers: a turning light, a pulsing glow and the packet, which
 * stands on its feet. All its motion loops from construction on, and it overrides neither the idle
 * hook nor `redraw`.
 */
#pragma once

#include "client/play/board/CellView.h"
#include "engine/Sprite.h"

namespace zizovu {

/// A red packet in its glow.
class CellAward : public CellView {
public:
    CellAward(Engine& engine, const rules::Cell& cell) : CellView(engine, cell, IdleWait{})
    {
        body().add<Sprite>({}, "skilllight_01.png").run(forever(rotateBy(2, 360)));
        auto& glow = body().add<Sprite>({}, "red_doudong_01.png");
        glow.run(forever(sequence(scaleTo(0.3, 0.9, 1.1), scaleTo(0.3, 1.1, 0.9), scaleTo(0.3, 1))));
        body().add<Sprite>({.at = foot, .anchor = {0.5, 0}}, "red_18.png");
    }
};

} // namespace zizovu
