/*
 * Draws the bird, which now and then breathes or blinks on the board and flaps once it has left.
 * Its sprite is anchored at the feet, so the breathing stretches it from the ground up.
 */
#include "client/play/board/CellTarget.h"

#include "base/FrameAnimations.h"
#include "client/common/Motions.h"
#include "engine/Engine.h"

namespace zizovu {
namespace {

constexpr std::string_view g_target_file = "birld_eye_01.png";

} // namespace

CellTarget::CellTarget(Engine& engine, const rules::Cell& cell)
    : CellView(engine, cell, IdleWait{}), imgSpr_(body().add<Sprite>({.at = foot, .anchor = {0.5, 0}}, g_target_file))
{
}

void CellTarget::onIdle()
{
    const int choice = engine().random().integer(1, 3);
    if (choice == 1) {
        // A breath takes 3 s but the next idle turn may come after 2, so the old one is stopped
        // first. The scales are absolute, so the new one still ends at 1.
        imgSpr_.stopAllActions();
        imgSpr_.run(sequence(scaleTo(1.5, 1.05, 0.95), scaleTo(1.5, 1)));
    } else if (choice == 2) {
        imgSpr_.run(blink("birld_eye"));
    }
}

void CellTarget::doFly()
{
    imgSpr_.stopAllActions();
    imgSpr_.run(forever(createAnimationAction(engine(), "birld_fly", 1, 2, frame_time)));
    createPartical(*this, "yumao.plist", {.z = -1});
}

} // namespace zizovu
