#pragma once

#include <atomic>
#include <cstdint>

namespace zizovu {

/// Whole seconds since the start of 1970.
using Time = std::int64_t;

/// The device's calendar clock. It may be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Time now() const = 0;
};

class SystemClock final : public Clock {
public:
    Time now() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Time start) : now_(start) {}
    Time now() const override { return now_; }
    void advance(Time seconds) { now_ += seconds; }

private:
    std::atomic<Time> now_;
};

/// The server's time, kept as an offset from the device's. The two agree until a login tells otherwise.
class ServerClock {
public:
    explicit ServerClock(const Clock& device) : device_(device) {}
    void reset_server_time(Time server_time) { offset_ = device_.now() - server_time; }
    Time get_server_time() const { return device_.now() - offset_; }

private:
    const Clock& device_;
    Time offset_ = 0;
};

} // namespace zizovu
