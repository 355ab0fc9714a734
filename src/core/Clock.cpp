#include "core/Clock.h"

#include <ctime>

namespace zizovu {

Time SystemClock::now() const
{
    return std::time(nullptr);
}

} // namespace zizovu
