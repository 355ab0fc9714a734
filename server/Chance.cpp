/*
 * Draws 64 secret bits at a time from the system's entropy, or from a seeded generator that
 * repeats them.
 */
#include "server/Chance.h"

#include <fmt/format.h>

namespace zizovu::server {

Chance::Chance(std::optional<std::uint64_t> seed) : seeded_(seed), odds_(secretBits()) {}

std::string Chance::token()
{
    // The evaluation order of arguments is unspecified; this fixes which draw comes first.
    const auto first_half = secretBits();
    return fmt::format("{:016x}{:016x}", first_half, secretBits());
}

std::uint64_t Chance::secretBits()
{
    return seeded_ ? seeded_->next() : std::uniform_int_distribution<std::uint64_t>()(entropy_);
}

} // namespace zizovu::server
