#pragma once

#include "core/Clock.h"
#include "engine/Label.h"

namespace zizovu {

/// Shows icons, each with the time that is left in its "timeLabel", until that has run out.
class Countdown {
public:
    /// Without a time the icons stay hidden.
    Countdown(std::vector<Node*> icons, std::optional<Time> seconds);

    void update(double dt);

private:
    std::vector<Node*> icons_;
    double left_;
    std::optional<Time> shown_;
};

} // namespace zizovu
