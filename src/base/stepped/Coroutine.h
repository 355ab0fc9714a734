#pragma once

#include <chrono>
#include <coroutine>
#include <optional>

namespace zizovu::stepped {

/// Spreads an object's long work over frames: `onCoroutine` may `co_await tryToYield(ms)` as it goes.
class Coroutine {
public:
    /// The return type of `onCoroutine`.
    struct Pass {
        struct promise_type {
            Pass get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
            std::suspend_always initial_suspend() { return {}; }
            std::suspend_always final_suspend() noexcept { return {}; }
            void return_void() {}
            void unhandled_exception() { throw; }
        };
        std::coroutine_handle<promise_type> handle;
    };

    struct Yield : std::suspend_always {
        bool due = true;
        bool await_ready() const { return !due; }
    };

    Coroutine() = default;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    virtual ~Coroutine();

    /// Goes on with the pass that yielded, or starts the next.
    void coroutineResume();

protected:
    /// `seconds` have passed since the previous pass began.
    virtual Pass onCoroutine(double seconds, int count) = 0;

    static Yield coroutineYield() { return {}; }
    /// Yields only when this resume has already lasted that long.
    Yield tryToYield(std::chrono::milliseconds budget) const { return {{}, get_coroutine_time() >= budget}; }
    std::chrono::milliseconds get_coroutine_time() const;

private:
    using Moment = std::chrono::steady_clock::time_point;

    std::coroutine_handle<> pass_;
    Moment resumed_;
    std::optional<Moment> pass_began_;
    int count_ = 0;
};

} // namespace zizovu::stepped
