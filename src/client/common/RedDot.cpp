/*
 * Keeps the dot and the wobble as an attachment of the control, so repeated calls find what
 * earlier ones started. The dot is held weakly: if it has been removed elsewhere, the next "on"
 * call makes a new one.
 */
#include "client/common/RedDot.h"

#include "client/common/Buttons.h"
#include "engine/Sprite.h"

namespace zizovu {
namespace {

struct Warning {
    Weak<Node> dot;
    ActionHandle wobble;
};

Action wobble(Vec2 base)
{
    const auto to = [base](float x, float y) { return scaleTo(0.08, x * base.x, y * base.y); };
    return forever(sequence(to(0.9, 1.6), to(1.6, 0.9), to(0.98, 1.15), to(1, 1), delay(1)));
}

} // namespace

void setWarnEnable(Node& control, bool on, Vec2 at, bool shake)
{
    auto& warning = control.attachment<Warning>();
    if (!on) {
        if (warning.dot)
            warning.dot->removeFromParent();
        // Asked before the stop, because a wobble cut off midway leaves the control stretched.
        if (warning.wobble.running())
            control.setScale(getBaseScale(control));
        warning.wobble.stop();
    } else if (!warning.dot) {
        // This call adds only the dot; a later one with `shake` starts the wobble.
        warning.dot = control.add<Sprite>({.at = at, .z = 10, .name = "redDot"}, "a_068.png");
        warning.dot->run(forever(sequence(scaleTo(0.1, 1, 1.1), scaleTo(0.1, 1), delay(1))));
    } else if (shake && !warning.wobble.running()) {
        warning.wobble = control.run(wobble(getBaseScale(control)));
    }
}

} // namespace zizovu
