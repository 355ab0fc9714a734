#include "core/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <string>

namespace zizovu {

std::uint64_t Random::next()
{
    auto bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::integer(int low, int high)
{
    const auto count = std::max<std::int64_t>(std::int64_t{high} - low + 1, 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::fraction()
{
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

bool Random::random_check(int p, int n)
{
    return p > 0 && n > 0 && integer(1, n) <= p;
}

std::optional<std::size_t> Random::random_value(std::span<const int> weights, int total)
{
    int draw = integer(1, total);
    for (std::size_t index = 0; index < weights.size(); ++index) {
        draw -= weights[index];
        if (draw <= 0)
            return index;
    }
    return std::nullopt;
}

std::uint64_t seedFromTime(Time time)
{
    const auto digits = std::to_string(time);
    return std::stoull(std::string(digits.rbegin(), digits.rend()).substr(0, 6));
}

std::string uniqueKey()
{
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}", entropy(), entropy());
}

} // namespace zizovu
