#pragma once

#include <functional>
#include <map>

namespace zizovu::rules {

/// Delays counted in frames. Those that end in the same frame run in the order in which they were started.
class Timers {
public:
    using Action = std::function<void()>;

    void after(double seconds, Action action);
    /// Begins the next frame and runs what is due in it.
    void advance();

    int frame() const { return frame_; }
    bool empty() const { return due_.empty(); }

private:
    std::multimap<int, Action> due_;
    int frame_ = 0;
};

} // namespace zizovu::rules
