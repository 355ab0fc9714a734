/*
 * Builds the actions that change a node at once or over a number of steps. Each wraps a closure in
 * one of two bodies: `Instant` runs it and ends in the same step, while `Timed` calls a `Begin` to
 * look at the node and then feeds the `Apply` it got a progress that ends at exactly 1. Start
 * values are therefore read when an action sets out, not when it is built, and a second run starts
 * from wherever the node is by then.
 */
#include "core/Steps.h"
#include "engine/Action.h"
#include "engine/ActionBody.h"
#include "engine/Sprite.h"

namespace zizovu {
namespace {

// Leaves `spent` as it is and does not ask for it, so several can run in one step, before or after
// a timed part.
class Instant final : public ActionBody {
public:
    explicit Instant(std::function<void(ActionStep&)> effect) : effect_(std::move(effect)) {}

    bool advance(ActionStep& step) override
    {
        effect_(step);
        return true;
    }

private:
    std::function<void(ActionStep&)> effect_;
};

using Apply = std::function<void(float progress)>;
/// Looks at the node as the action sets out, and answers what to do on each step.
using Begin = std::function<Apply(Node&)>;

class Timed final : public ActionBody {
public:
    // Time is counted in whole steps from here on; a negative duration becomes none.
    Timed(double seconds, Begin begin) : steps_(std::max(stepsFor(seconds), 0)), begin_(std::move(begin)) {}

    bool advance(ActionStep& step) override
    {
        // An action without steps runs even when the time is spent or the action stopped. Any
        // other claims the step's time, so a second timed part in the same step finds `spent` set
        // and waits for the next.
        if (steps_ > 0 && (step.stopped || std::exchange(step.spent, true)))
            return false;
        if (taken_ == 0 && begin_)
            apply_ = begin_(step.node);
        const bool ends = ++taken_ >= steps_;
        // The last step passes 1 itself, past the easing, so rounding cannot leave the node short
        // of its goal. It also keeps a duration of 0 steps from dividing by zero. Four steps give
        // shares of 0.25, 0.5, 0.75 and 1.
        if (apply_)
            apply_(ends ? 1 : progress());
        // Makes the next call begin afresh and look at the node again.
        if (ends)
            taken_ = 0;
        return ends;
    }

    void ease(const Easing& easing) override
    {
        // The newer easing is applied first and its result goes through the older. If the older
        // squares and the newer turns 0.5 into 0.8, the outcome is 0.64. The older is captured by
        // copy, as `easing_` itself is being replaced.
        easing_ = easing_ ? [inner = easing_, easing](float t) { return inner(easing(t)); } : easing;
    }

private:
    float progress() const
    {
        const float share = static_cast<float>(taken_) / static_cast<float>(steps_);
        return easing_ ? easing_(share) : share;
    }

    int steps_;
    int taken_ = 0;
    Begin begin_;
    Apply apply_;
    Easing easing_;
};

Action instant(std::function<void(ActionStep&)> effect)
{
    return Action(std::make_unique<Instant>(std::move(effect)));
}

Action timed(double seconds, Begin begin)
{
    return Action(std::make_unique<Timed>(seconds, std::move(begin)));
}

Vec2 between(Vec2 from, Vec2 to, float t)
{
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

Vec2 hop(float height, int jumps, float t)
{
    // Each jump is a parabola that peaks at `height` halfway. With two jumps, 0.25 is the top of
    // the first and 0.5 the landing between them; at 1 the remainder is 0, so the node ends on the
    // ground.
    const float within = std::fmod(t * static_cast<float>(jumps), 1.0F);
    return {0, 4 * height * within * (1 - within)};
}

Apply scaling(Node& node, Vec2 to)
{
    return [&node, from = node.scale(), to](float t) { node.setScale(between(from, to, t)); };
}

Apply turning(Node& node, float from, float to)
{
    return [&node, from, to](float t) { node.setRotation(std::lerp(from, to, t)); };
}

} // namespace

Action call(std::function<void()> callback)
{
    return callback ? instant([callback = std::move(callback)](ActionStep&) { callback(); }) : Action();
}

Action callOnNode(std::function<void(Node&)> callback)
{
    return callback ? instant([callback = std::move(callback)](ActionStep& step) { callback(step.node); }) : Action();
}

Action showSelf()
{
    return instant([](ActionStep& step) { step.node.setVisible(true); });
}

Action hideSelf()
{
    return instant([](ActionStep& step) { step.node.setVisible(false); });
}

Action place(Vec2 position)
{
    return moveTo(0, position);
}

Action removeSelf()
{
    return instant([](ActionStep& step) {
        // Set before the removal, so that `halted` stays false should the removal stop this
        // action.
        step.removed_self = true;
        step.node.removeFromParent();
    });
}

Action delay(double seconds)
{
    // Without a `Begin` the body just counts its steps.
    return timed(seconds, {});
}

Action tween(double seconds, std::function<void(float)> apply)
{
    // Hands out a copy, so that the callback is still there for another run.
    return timed(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action everyStep(std::function<void()> callback)
{
    return forever(sequence(delay(step_seconds), call(std::move(callback))));
}

Action moveTo(double seconds, Vec2 position)
{
    return jumpTo(seconds, position, 0);
}

Action moveBy(double seconds, Vec2 offset)
{
    return jumpBy(seconds, offset, 0);
}

Action jumpBy(double seconds, Vec2 offset, float height, int jumps)
{
    return timed(seconds, [=](Node& node) {
        // Whatever else moved the node since the last step is added to the start, so several such
        // moves add up. Starting at 10 with an offset of 100, the node is left at 60 halfway; if
        // something pushes it to 65, the start becomes 15 and progress 0.6 puts it at 75.
        return [=, &node, from = node.position(), left_at = node.position()](float t) mutable {
            from += node.position() - left_at;
            left_at = from + offset * t + hop(height, jumps, t);
            node.setPosition(left_at);
        };
    });
}

Action jumpTo(double seconds, Vec2 position, float height, int jumps)
{
    return timed(seconds, [=](Node& node) {
        // Positions are absolute here, so movement from elsewhere during the action is
        // overwritten.
        return [=, &node, from = node.position()](float t) {
            node.setPosition(between(from, position, t) + hop(height, jumps, t));
        };
    });
}

Action bezierTo(double seconds, Vec2 first_control, Vec2 second_control, Vec2 position)
{
    return timed(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            // The weights of a cubic Bézier curve, which add up to 1: halfway they are 1/8, 3/8,
            // 3/8 and 1/8.
            const float rest = 1 - t;
            node.setPosition(from * (rest * rest * rest) + first_control * (3 * rest * rest * t) +
                             second_control * (3 * rest * t * t) + position * (t * t * t));
        };
    });
}

Action scaleTo(double seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, float x, float y)
{
    return timed(seconds, [x, y](Node& node) { return scaling(node, {x, y}); });
}

Action scaleBy(double seconds, float factor)
{
    return timed(seconds, [factor](Node& node) { return scaling(node, node.scale() * factor); });
}

Action rotateTo(double seconds, float degrees)
{
    return timed(seconds, [degrees](Node& node) {
        // Shifts the start by whole turns so that the node goes the shorter way and ends at
        // exactly `degrees`. From 350 to 10 the remainder of -340 is 20, so it turns from -10 to
        // 10.
        return turning(node, degrees - std::remainder(degrees - node.rotation(), 360.0F), degrees);
    });
}

Action rotateBy(double seconds, float degrees)
{
    return timed(seconds, [degrees](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); });
}

Action fadeTo(double seconds, float opacity)
{
    return timed(seconds, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float t) { node.setOpacity(std::lerp(from, opacity, t)); };
    });
}

Action fadeIn(double seconds)
{
    return fadeTo(seconds, opaque);
}

Action fadeOut(double seconds)
{
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color)
{
    return timed(seconds, [color](Node& node) {
        return [&node, from = node.color(), color](float t) { node.setColor(mix(from, color, t)); };
    });
}

Action animate(std::vector<Picture> frames, double seconds_per_frame)
{
    if (frames.empty())
        return {};
    const auto count = static_cast<int>(frames.size());
    return timed(count * seconds_per_frame, [frames = std::move(frames), count](Node& node) {
        // The frames are borrowed from the enclosing closure, which `Timed` keeps beside this one.
        // On a node that is no sprite the action only takes its time.
        return [&frames, count, sprite = dynamic_cast<Sprite*>(&node), shown = -1](float t) mutable {
            // A step that ends on the border of two frames belongs to the earlier.
            constexpr float slack = 1e-4F;
            // With 4 frames, progress 0.5 gives 1.9999 and so index 1. The clamp holds an easing
            // that overshoots inside the list.
            const int index = std::clamp(static_cast<int>(t * static_cast<float>(count) - slack), 0, count - 1);
            if (sprite && index != std::exchange(shown, index))
                sprite->setPicture(frames[index]);
        };
    });
}

} // namespace zizovu
