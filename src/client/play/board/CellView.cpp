/*
 * Chooses the view class for a piece and gives all views their shared motion: following the piece,
 * fading in, landing and idling. `onUpdate` drives this from the piece's current state. Position,
 * shrinking and growing act on the view itself, landing on the pivot, and shaking on the body, so
 * these motions can overlap without overwriting each other.
 */
#include "client/play/board/CellView.h"

#include "base/FrameAnimations.h"
#include "client/play/Shake.h"
#include "client/play/board/CellAward.h"
#include "client/play/board/CellEffect.h"
#include "client/play/board/CellExplode.h"
#include "client/play/board/CellLimit.h"
#include "client/play/board/CellStone.h"
#include "client/play/board/CellTarget.h"
#include "engine/Engine.h"
#include "rules/Chessboard.h"
#include "rules/RunListener.h"

namespace zizovu {

std::unique_ptr<CellView> CellView::make(Engine& engine, const rules::Cell& cell)
{
    using enum rules::CellType;
    switch (cell.type) {
    case bird:
        return engine.make<CellTarget>(cell);
    case stone:
        return engine.make<CellStone>(cell);
    case wall:
        return engine.make<CellWall>(cell);
    case limit:
        return engine.make<CellLimit>(cell);
    case special:
        return engine.make<CellEffect>(cell);
    // Both kinds share a class, which tells them apart by `can_move`.
    case bomb:
    case fixed_bomb:
        return engine.make<CellExplode>(cell);
    case award:
        return engine.make<CellAward>(cell);
    case gem:
        break;
    }
    return engine.make<CellNormal>(cell);
}

// The pivot sits at the feet, 24 below the centre, and the body is shifted back up by 24. Pictures
// are thus placed about the centre, while a landing squashes towards the feet. `idle_range_` must
// be initialized before `idle_wait_` is drawn from it.
CellView::CellView(Engine& engine, const rules::Cell& cell, IdleWait idle_wait)
    : Node(engine), pivot_(add({.at = foot})), body_(pivot_.add({.at = -foot})), idle_range_(idle_wait),
      idle_wait_(drawIdleWait())
{
    apply({.at = cell.point(), .z = cell.zorder});
    if (const float slot = rules::Chessboard::get_point(cell.position).y; cell.y > slot) {
        entering_ = slot;
        fadeInFromAbove();
    }
}

void CellView::onUpdate(const rules::Cell& cell)
{
    // Must be read before `setPosition`, which would make the two heights equal.
    const bool fell = cell.point().y < position().y;
    setPosition(cell.point());
    if (entering_)
        fadeInFromAbove();
    // Remembers the fall until the piece stops moving, so an update without a drop does not
    // trigger the landing early.
    falling_ |= fell;
    if (falling_ && !cell.moving)
        land();
    if (idle_.check_interval(engine().time(), idle_wait_)) {
        // A fresh wait each time keeps the pieces from idling in step.
        idle_wait_ = drawIdleWait();
        onIdle();
    }
}

double CellView::drawIdleWait() const
{
    return engine().random().between(idle_range_.shortest, idle_range_.longest);
}

void CellView::fadeInFromAbove()
{
    // Measured in cells above the birth slot: at 1 the view is clear, at 0.75 half opaque, and
    // from 0.5 down fully opaque. On reaching the slot the fade ends for good, as only the
    // constructor sets `entering_`.
    const float height = (position().y - *entering_) / rules::cell_size;
    setOpacity(opaque * std::min(2 * (1 - height), 1.0F));
    if (height <= 0)
        entering_.reset();
}

void CellView::land()
{
    falling_ = false;
    // Two landings at once would both scale the pivot.
    landing_.stop();
    landing_ = pivot_.run(sequence(scaleTo(0.05, 1.1, 0.88), easeBackOut(scaleTo(0.18, 1))));
}

void CellView::doShake()
{
    body_.run(sidewaysShake());
}

void CellView::shrink(double after)
{
    setScale(1);
    run(sequence(delay(after), easeBackIn(scaleTo(rules::duration::shrink, 0))));
}

void CellView::grow(double after, double seconds)
{
    // A shrink still under way would pull the scale back to 0.
    stopAllActions();
    setScale(0);
    run(sequence(delay(after), easeBackOut(scaleTo(seconds, 1))));
}

Action CellView::blink(std::string_view frames) const
{
    return createAnimationActionB(engine(), frames, std::array{1, 2, 3, 2, 1}, frame_time);
}

} // namespace zizovu
