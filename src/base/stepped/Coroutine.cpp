/*
 * Runs `onCoroutine` piece by piece: a resume continues the suspended pass or creates one, and a
 * finished pass is destroyed at once.
 */
#include "base/stepped/Coroutine.h"

#include <utility>

namespace zizovu::stepped {

using namespace std::chrono;

Coroutine::~Coroutine()
{
    if (pass_)
        pass_.destroy();
}

void Coroutine::coroutineResume()
{
    resumed_ = steady_clock::now();
    if (!pass_) {
        // The first pass gets 0 seconds, having no predecessor.
        const auto previous = std::exchange(pass_began_, resumed_).value_or(resumed_);
        pass_ = onCoroutine(duration<double>(resumed_ - previous).count(), ++count_).handle;
    }
    pass_.resume();
    if (pass_.done())
        std::exchange(pass_, nullptr).destroy();
}

milliseconds Coroutine::get_coroutine_time() const
{
    return duration_cast<milliseconds>(steady_clock::now() - resumed_);
}

} // namespace zizovu::stepped
