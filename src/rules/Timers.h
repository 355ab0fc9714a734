#pragma once

#include <functional>
#include <vector>

namespace zizovu::rules {

/// Delays counted in frames. Those that end in the same frame run in the order in which they were started; one started
/// with no delay between two frames runs at the next, before what ends there.
class Timers {
public:
    using Action = std::function<void()>;

    /// A negative delay counts as none.
    void after(double seconds, Action action);
    /// Begins the next frame and runs what is due in it.
    void advance();

    int frame() const { return frame_; }
    bool empty() const { return pending_ == 0; }

private:
    std::vector<Action>& dueAt(int frame);
    void runDue(int frame);

    /// What ends in each frame from the one before `frame_` on, in a ring as long as the longest delay, so that
    /// starting a delay and running it costs the same however many are waiting.
    std::vector<std::vector<Action>> due_ = std::vector<std::vector<Action>>(64);
    std::size_t pending_ = 0;
    int frame_ = 0;
};

} // namespace zizovu::rules
