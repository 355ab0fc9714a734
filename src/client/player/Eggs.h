#pragma once

#include "core/Clock.h"
#include "core/Json.h"

#include <array>

namespace zizovu {

struct EggSlot {
    int type = 0;
    /// The server's second at which the egg is ripe.
    Time end_time = 0;
    bool enable = false;
};

/// The hatchery as the server last told it.
struct UserEggs {
    int lv = 1;
    int today_open = 0;
    /// Slot 1 first.
    std::array<EggSlot, 4> slots;

    static UserEggs read(const Json& user_eggs);
};

/// Both are unknown until the hatchery is first opened in a run.
struct Eggs {
    std::optional<UserEggs> user_eggs;
    /// The server's clock. It runs only while the hatchery is open.
    std::optional<Time> srv_time;
};

} // namespace zizovu
