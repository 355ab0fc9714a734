/*
 * Draws a coloured gem and supplies the shine, flash, removal swell and digit that its subclasses
 * build on. The shine and digit sprites are made on first use and then kept for reuse.
 */
#include "client/play/board/CellNormal.h"

#include "base/FrameAnimations.h"
#include "client/common/Shading.h"
#include "engine/Engine.h"

namespace zizovu {
namespace {

constexpr int shine_frames = 12;
constexpr int shine_odds = 8;
/// Short of pure white, so that a flashing gem can still be told by its colour.
constexpr float flash_strength = 180;

std::string gemPicture(int color)
{
    return fmt::format("gem_{}.png", color);
}

} // namespace

CellNormal::CellNormal(Engine& engine, const rules::Cell& cell, IdleWait idle_wait)
    : CellView(engine, cell, idle_wait), bgSpr_(body().add<Sprite>({}, gemPicture(cell.color)))
{
}

void CellNormal::redraw(const rules::Cell& cell)
{
    bgSpr_.setPicture(gemPicture(cell.color));
}

void CellNormal::doLight()
{
    setHighlight(bgSpr_, 0.3, flash_strength);
}

void CellNormal::doLigthAnim()
{
    if (!shine_)
        shine_ = &body().add<Sprite>({}, "cell_light_01.png");
    // Twelve frames of 0.02 s last 0.24 s, so the flash at 0.25 s follows right after the shine.
    shine_->run(sequence(showSelf(), createAnimationAction(engine(), "cell_light", 1, shine_frames, 0.02), hideSelf()));
    bgSpr_.after(0.25, [this] { doLight(); });
}

void CellNormal::removeAction()
{
    // Unlike the base version this leaves the gem visible, swelling the whole view and not just
    // its body.
    run(scaleTo(0.1, 1.2));
}

void CellNormal::onIdle()
{
    if (engine().random().random_check(1, shine_odds))
        doLigthAnim();
}

void CellNormal::showNumber(int number)
{
    // Both constructors and `redraw` come through here, so the sprite is made once. Its z of 10
    // keeps it above badges and bombs, which lie at 1.
    if (!number_)
        number_ = &body().add<Sprite>({.z = 10});
    number_->setPicture(number <= 9 ? fmt::format("LNum_{}.png", number) : "");
}

} // namespace zizovu
