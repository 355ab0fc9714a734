#pragma once

#include "engine/Node.h"

/// Actions that their owner steps itself, with a time of its choosing, beside those that the engine steps.
namespace zizovu::stepped {

struct Sets {
    double delay_time = 0;
    double action_time = 1;
    std::function<void(Node&)> init_func;
    std::function<void(Node&)> finish_func;
};

class Action : public Mortal {
public:
    explicit Action(Sets sets) : sets_(std::move(sets)) {}
    virtual ~Action() = default;

    /// Takes the place of whatever action the node carried.
    void action_set(Node& node);
    /// False when the action is over, or its node has gone.
    bool step(double dt) { return node_ && action(dt); }
    void finish();

protected:
    virtual void init() {}
    virtual bool action(double dt);
    virtual bool update(double progress) { return progress < 1; }

    Node& node() const { return *node_; }

    Sets sets_;
    double run_time_ = 0;

private:
    Weak<Node> node_;
};

/// The action that the node carries, or null.
Action* action_get(Node& node);

class ActionManager {
public:
    Action& add_action(Node& node, std::unique_ptr<Action> action);
    /// Steps the actions, newest first. False when there are none.
    bool update_action(double dt);
    void cleanup() { action_list_.clear(); }

private:
    std::vector<std::unique_ptr<Action>> action_list_;
};

} // namespace zizovu::stepped
