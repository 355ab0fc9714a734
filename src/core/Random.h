#pragma once

#include "core/Clock.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zizovu {

/// A seeded stream (SplitMix64) that gives the same numbers with every compiler and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Any 64 bits; good for seeding another stream.
    std::uint64_t next();
    /// From `low` to `high`, both included.
    int integer(int low, int high);
    /// In [0, 1).
    double fraction();
    double between(double low, double high) { return low + (high - low) * fraction(); }

    /// True with a chance of `p` in `n`.
    bool random_check(int p, int n);
    /// The index of a weight, drawn with a chance of that weight in `total`; none when the weights fall short of the
    /// draw.
    std::optional<std::size_t> random_value(std::span<const int> weights, int total = 100);

    /// One element of a list that is not empty.
    template <class List>
    auto& pick(List& list)
    {
        return list[integer(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::uint64_t state_;
};

/// Sixteen hex digits from the system's entropy, unlike any other key that this or another device makes.
std::string uniqueKey();

/// The time's last six digits in reverse, so that starts a second apart are far apart.
std::uint64_t seedFromTime(Time time);

} // namespace zizovu
