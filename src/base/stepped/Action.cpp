/*
 * Links an action to its node both ways and runs it from start to finish. `ActionManager` owns the
 * actions, and drops and finishes each one whose step answers false.
 */
#include "base/stepped/Action.h"

#include <algorithm>

namespace zizovu::stepped {

void Action::action_set(Node& node)
{
    node_ = node;
    node.attachment<Weak<Action>>() = this;
    init();
    if (sets_.init_func)
        sets_.init_func(node);
}

bool Action::action(double dt)
{
    run_time_ += dt;
    // With a delay of 1 and a time of 2, a run time of 2 gives progress 0.5.
    return sets_.action_time > 0 && update(std::clamp((run_time_ - sets_.delay_time) / sets_.action_time, 0.0, 1.0));
}

void Action::finish()
{
    auto* node = std::exchange(node_, {}).get();
    if (!node)
        return;
    // A newer action may have taken the node since; its link must stay.
    if (action_get(*node) == this)
        node->attachment<Weak<Action>>() = {};
    if (sets_.finish_func)
        sets_.finish_func(*node);
}

Action* action_get(Node& node)
{
    return node.attachment<Weak<Action>>().get();
}

Action& ActionManager::add_action(Node& node, std::unique_ptr<Action> action)
{
    auto& added = *action_list_.emplace_back(std::move(action));
    added.action_set(node);
    return added;
}

bool ActionManager::update_action(double dt)
{
    if (action_list_.empty())
        return false;
    // Callbacks may shrink the list, so the index is bounded again.
    for (auto index = std::ssize(action_list_) - 1; index >= 0; index = std::min(index, std::ssize(action_list_)) - 1) {
        if (action_list_[index]->step(dt))
            continue;
        const auto ended = std::move(action_list_[index]);
        action_list_.erase(action_list_.begin() + index);
        ended->finish();
    }
    return true;
}

} // namespace zizovu::stepped
