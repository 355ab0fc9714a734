/*
 * Adds looping bomb frames and a countdown digit to a plain gem. Colour, shine and idle timing
 * come from `CellNormal`.
 */
#include "client/play/board/CellExplode.h"

#include "base/FrameAnimations.h"

#include <fmt/format.h>

namespace zizovu {

CellExplode::CellExplode(Engine& engine, const rules::Cell& cell) : CellNormal(engine, cell)
{
    if (!cell.can_move)
        addFlickering(3, {});
    addFlickering(1, {0, 3});
    showNumber(cell.count());
}

// Loops two neighbouring frames: a `first_frame` of 3 starts on "boom_03.png" and alternates 3 and
// 4.
void CellExplode::addFlickering(int first_frame, Vec2 at)
{
    auto& part = body().add<Sprite>({.at = at, .z = 1}, fmt::format("boom_{:02}.png", first_frame));
    part.run(forever(createAnimationAction(engine(), "boom", first_frame, first_frame + 1, frame_time)));
}

void CellExplode::redraw(const rules::Cell& cell)
{
    // The base only renews the colour, so the digit has to be set here as well.
    CellNormal::redraw(cell);
    showNumber(cell.count());
    body().run(sequence(scaleTo(0.06, 1.12), scaleTo(0.12, 1)));
}

} // namespace zizovu
