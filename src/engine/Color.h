#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zizovu {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

/// `rgb(0x51360c)`
constexpr Color rgb(std::uint32_t hex)
{
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

constexpr Color white = rgb(0xffffff);
constexpr Color black = rgb(0x000000);

/// Opacities run from 0 to this.
constexpr float opaque = 255;

/// Reads "#rrggbb".
std::optional<Color> parseColor(std::string_view text);
/// `from` at 0, `to` at 1.
Color mix(Color from, Color to, float share);

} // namespace zizovu
