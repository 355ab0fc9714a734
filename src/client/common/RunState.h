#pragma once

#include <optional>

namespace zizovu {

/// What the screens leave for one another. None of it is saved.
struct RunState {
    /// While false, buttons neither react nor click.
    bool button_enable = true;
    /// No offer has yet greeted the player in this run.
    bool first_open_game = true;
    /// A level was lost or given up, and no offer has answered that yet.
    bool lost_game = false;
    /// The diamonds that the ticked boosters reserve; the counters show the balance less these.
    int money_use = 0;
    /// The level whose dialog the next map opens on arrival.
    std::optional<int> auto_open_level;
};

} // namespace zizovu
