/*
 * Runs a timed action on a node with an optional start callback, delay, easing and finish
 * callback. The move, scale and fade helpers build their action and pass it through
 * `set_node_action` to `runBetween`, which puts the parts in order; the plain wait goes there
 * directly.
 */
#include "base/NodeActions.h"

namespace zizovu {
namespace {

constexpr double finish_delay = 0.1;

// With a time of 0.3 and a base of 100, a distance of 250 takes 0.75 s.
double timeFor(double distance, const ActionOptions& options)
{
    return options.action_time * (options.ation_time_base ? distance / *options.ation_time_base : 1);
}

// Only one easing applies: `eeo` goes before `eei`, and `eei` before `eo`.
Action eased(Action action, const ActionOptions& options)
{
    if (options.eeo)
        return easeElasticOut(std::move(action), *options.eeo);
    if (options.eei)
        return easeElasticIn(std::move(action), *options.eei);
    if (options.eo)
        return easeOut(std::move(action), *options.eo);
    return action;
}

ActionHandle runBetween(Node& node, Action action, double pause_after, const ActionOptions& options)
{
    if (options.init_func)
        options.init_func(node);
    auto finish = options.finish_func ? sequence(delay(pause_after), callOnNode(options.finish_func)) : Action{};
    return node.run(sequence(delay(options.delay_time), std::move(action), std::move(finish)));
}

} // namespace

ActionHandle set_node_action(Node& node, Action action, const ActionOptions& options)
{
    return runBetween(node, std::move(action), finish_delay, options);
}

ActionHandle set_node_move(Node& node, Vec2 to, const ActionOptions& options)
{
    // The distance is measured now, before `init_func` and the delay, so a move made by either
    // does not change the time.
    return set_node_action(node, eased(moveTo(timeFor(distance(node.position(), to), options), to), options), options);
}

ActionHandle set_node_scale(Node& node, Vec2 to, const ActionOptions& options)
{
    const auto seconds = timeFor(distance(node.scale(), to), options);
    return set_node_action(node, eased(scaleTo(seconds, to.x, to.y), options), options);
}

ActionHandle set_node_fide(Node& node, float from, float to, const ActionOptions& options)
{
    // Takes effect at once, even when a delay holds the fade back. Easing and `ation_time_base`
    // are not used here.
    node.setOpacity(from);
    return set_node_action(node, fadeTo(options.action_time, to), options);
}

ActionHandle set_node_wait(Node& node, const ActionOptions& options)
{
    return runBetween(node, {}, 0, options);
}

} // namespace zizovu
