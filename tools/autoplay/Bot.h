#pragma once

#include "core/Random.h"
#include "rules/Position.h"

#include <optional>

namespace zizovu::rules {
class LevelRun;
}

namespace zizovu::bot {

/// A player who thinks one move ahead and sees only what is on the screen. The seed chooses among near-equal taps.
class Bot {
public:
    explicit Bot(std::uint64_t seed, int pet_level = 1) : random_(seed), pet_level_(pet_level) {}

    /// For a board at rest. None when no tap would pop anything.
    std::optional<rules::Position> chooseTap(const rules::LevelRun& run);

private:
    Random random_;
    int pet_level_;
};

} // namespace zizovu::bot
