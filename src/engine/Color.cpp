/*
 * Reads colours written as a hash sign and six hex digits, and blends two colours channel by
 * channel.
 */
#include "engine/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zizovu {

std::optional<Color> parseColor(std::string_view text)
{
    if (text.size() != std::string_view("#rrggbb").size() || text.front() != '#')
        return std::nullopt;
    std::uint32_t hex = 0;
    const auto* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12g456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end)
        return std::nullopt;
    return rgb(hex);
}

Color mix(Color from, Color to, float share)
{
    const auto channel = [share](float low, float high) {
        // A share beyond 1 can overshoot: from 200 to 250 at 1.2 gives 260, held at 255.
        return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(low, high, share)), 0L, 255L));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

} // namespace zizovu
