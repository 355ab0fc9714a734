#pragma once

#include "core/Geometry.h"
#include "core/Weak.h"
#include "engine/Color.h"
#include "engine/Easing.h"
#include "engine/Picture.h"

#include <functional>
#include <memory>
#include <vector>

namespace zizovu {

class ActionBody;
class Node;
struct RunningAction;

/// Something a node does over time; see `Node::run`. An action of s seconds ends `stepsFor(s)` steps after the step
/// in which it was started, and one without a duration takes no step. An empty action does nothing.
class Action {
public:
    Action();
    explicit Action(std::unique_ptr<ActionBody> body);
    Action(Action&&) noexcept;
    Action& operator=(Action&&) noexcept;
    ~Action();

    explicit operator bool() const { return body_ != nullptr; }
    ActionBody* body() const { return body_.get(); }

private:
    std::unique_ptr<ActionBody> body_;
};

/// Refers to a started action. It may outlive the action, and dropping it stops nothing.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(std::weak_ptr<RunningAction> action) : action_(std::move(action)) {}

    bool running() const;
    void stop();

private:
    std::weak_ptr<RunningAction> action_;
};

// Composition.

Action sequence(std::vector<Action> parts);
/// All parts at once; ends with the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

template <class... Rest>
std::vector<Action> actionList(Rest... parts)
{
    std::vector<Action> list;
    list.reserve(sizeof...(parts));
    (list.push_back(std::move(parts)), ...);
    return list;
}

template <class... Rest>
Action sequence(Action first, Rest... rest)
{
    return sequence(actionList(std::move(first), std::move(rest)...));
}

template <class... Rest>
Action spawn(Action first, Rest... rest)
{
    return spawn(actionList(std::move(first), std::move(rest)...));
}

// At once.

Action call(std::function<void()> callback);
Action callOnNode(std::function<void(Node&)> callback);
Action showSelf();
Action hideSelf();
Action place(Vec2 position);
/// Calls that directly follow it in its sequence still run.
Action removeSelf();

// Over time.

Action delay(double seconds);
/// Calls `apply` on every step with the progress, the last time with exactly 1.
Action tween(double seconds, std::function<void(float)> apply);
/// Calls `callback` on every step, for ever.
Action everyStep(std::function<void()> callback);

Action moveTo(double seconds, Vec2 position);
/// Adds to whatever else moves the node, as `jumpBy` does.
Action moveBy(double seconds, Vec2 offset);
Action jumpBy(double seconds, Vec2 offset, float height, int jumps = 1);
Action jumpTo(double seconds, Vec2 position, float height, int jumps = 1);
/// Along a cubic curve; all points are in the parent's space.
Action bezierTo(double seconds, Vec2 first_control, Vec2 second_control, Vec2 position);
Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, float x, float y);
Action scaleBy(double seconds, float factor);
/// Takes the shorter way round.
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
Action fadeTo(double seconds, float opacity);
/// From the present opacity, like `fadeOut`.
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);
/// Shows the pictures in turn on a sprite, and leaves the last.
Action animate(std::vector<Picture> frames, double seconds_per_frame);

// Easing. Given a composed action, each of its parts is eased.

Action ease(Action action, const Easing& easing);
Action easeIn(Action action, float rate = 2);
Action easeOut(Action action, float rate = 2);
Action easeInOut(Action action, float rate = 2);
Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeSineInOut(Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);
Action easeElasticIn(Action action, float period = easing::default_period);
Action easeElasticOut(Action action, float period = easing::default_period);
Action easeBounceOut(Action action);

} // namespace zizovu
