/*
 * Keeps the running actions of nodes in a list and moves each active one on by a step. An action
 * that ends is only marked as stopped, and leaves the list after the pass.
 */
#include "engine/Scheduler.h"

#include "engine/ActionBody.h"
#include "engine/Node.h"

namespace zizovu {
namespace {

bool isActive(const RunningAction& action)
{
    // `stopped` is tested first, as the node must not be touched after that.
    return !action.stopped && !action.node.isPaused() && action.node.isRunning();
}

} // namespace

ActionHandle Scheduler::start(Node& node, Action action)
{
    if (!action)
        return {};
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{node, std::move(action), steps_}));
    return ActionHandle(actions_.back());
}

void Scheduler::advance()
{
    // By index: callbacks start further actions.
    for (std::size_t i = 0, count = actions_.size(); i < count; ++i) {
        auto& running = *actions_[i];
        // An action started since `beginStep` waits for the next step.
        if (running.started_in_step == steps_ || !isActive(running))
            continue;
        ActionStep step{running.node, running.stopped};
        if (running.action.body()->advance(step))
            running.stopped = true;
    }
    dropStopped();
}

std::vector<Weak<Node>> Scheduler::pauseAllRunning()
{
    std::vector<Weak<Node>> paused;
    for (const auto& running : actions_) {
        // A node with several actions is listed once, since pausing it makes its other actions
        // inactive.
        if (isActive(*running)) {
            running->node.pause();
            paused.emplace_back(running->node);
        }
    }
    return paused;
}

void Scheduler::clear()
{
    // The list is already empty when the old actions are destroyed.
    std::exchange(actions_, {});
}

void Scheduler::dropStopped()
{
    // What a callback has captured is destroyed only once the list is whole again, as that may start or stop actions.
    std::vector<std::shared_ptr<RunningAction>> stopped;
    for (auto& running : actions_)
        if (running->stopped)
            stopped.push_back(std::move(running));
    if (!stopped.empty())
        std::erase(actions_, nullptr);
}

} // namespace zizovu
