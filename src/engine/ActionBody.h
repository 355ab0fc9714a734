#pragma once

#include "engine/Easing.h"

namespace zizovu {

class Node;

/// One step, as it passes through the parts of an action.
struct ActionStep {
    Node& node;
    const bool& stopped;
    /// The step's time has gone to some part; those after it can only do what takes no time.
    bool spent = false;
    /// The action was stopped by its own `removeSelf`, and may finish what takes no time.
    bool removed_self = false;

    bool halted() const { return stopped && !removed_self; }
};

class ActionBody {
public:
    virtual ~ActionBody() = default;

    /// True when the action has ended, which also readies it to run again.
    virtual bool advance(ActionStep& step) = 0;
    /// Reshapes the progress of whatever in the action takes time.
    virtual void ease(const Easing& /*easing*/) {}
};

} // namespace zizovu
