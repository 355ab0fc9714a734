#pragma once

#include "core/Random.h"

#include <optional>
#include <random>
#include <string>

namespace zizovu::server {

/// All that the server leaves to chance.
class Chance {
public:
    explicit Chance(std::optional<std::uint64_t> seed);

    /// For draws whose outcome is no secret.
    Random& odds() { return odds_; }
    /// 32 hexadecimal digits that nobody can guess, unless a seed was given.
    std::string token();

private:
    std::uint64_t secretBits();

    std::random_device entropy_;
    std::optional<Random> seeded_;
    Random odds_;
};

} // namespace zizovu::server
