#pragma once

#include "base/stepped/Action.h"

namespace zizovu::stepped {

/// Goes straight to a point, by the same share on every step whatever the frame time.
class MoveAction final : public Action {
public:
    MoveAction(Vec2 to, Sets sets) : Action(std::move(sets)), to_(to) {}

private:
    void init() override { way_ = to_ - node().position(); }
    bool action(double dt) override;
    bool update(double progress) override;

    Vec2 to_;
    Vec2 way_;
};

class WaitAction final : public Action {
public:
    using Action::Action;

private:
    bool action(double dt) override { return (run_time_ += dt) <= sets_.delay_time; }
};

/// Calls a function on every step for as long as it answers true.
class FuncAction final : public Action {
public:
    using RunFunc = std::function<bool(double dt, int count)>;
    FuncAction(RunFunc run_func, Sets sets) : Action(std::move(sets)), run_func_(std::move(run_func)) {}

private:
    bool action(double dt) override { return run_func_ && run_func_(dt, ++count_); }

    RunFunc run_func_;
    int count_ = 0;
};

/// Falls to a lower point under a constant acceleration.
class Parabola final : public Action {
public:
    Parabola(Vec2 from, Vec2 to, double add_speed, Sets sets)
        : Action(std::move(sets)), from_(from), to_(to), add_speed_(add_speed)
    {
    }

private:
    bool action(double dt) override;

    Vec2 from_;
    Vec2 to_;
    double add_speed_;
};

/// Runs along a list of points, again and again.
class FollowAction final : public Action {
public:
    FollowAction(std::vector<Vec2> follow, Sets sets) : Action(std::move(sets)), follow_(std::move(follow)) {}

private:
    bool update(double progress) override;

    std::vector<Vec2> follow_;
};

} // namespace zizovu::stepped
