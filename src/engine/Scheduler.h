#pragma once

#include "engine/Action.h"

#include <cstdint>

namespace zizovu {

struct RunningAction {
    Node& node; ///< Not to be touched once `stopped`.
    Action action;
    std::int64_t started_in_step = 0;
    bool stopped = false;
};

/// Advances all the actions of an engine, in the order in which they were started.
class Scheduler {
public:
    ActionHandle start(Node& node, Action action);

    void beginStep() { ++steps_; }
    void advance();
    std::int64_t steps() const { return steps_; }

    std::vector<Weak<Node>> pauseAllRunning();
    void clear();

private:
    void dropStopped();

    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::int64_t steps_ = 0;
};

} // namespace zizovu
