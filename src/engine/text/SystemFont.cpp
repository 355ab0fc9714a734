#include "engine/text/SystemFont.h"

namespace zizovu {
namespace {

constexpr float line_pitch = 1.3F;
/// How far below the middle of a line its baseline lies, so that Chinese characters are centred.
constexpr float baseline_drop = 0.38F;
/// Beyond these sizes, in pixels, glyphs are scaled instead.
constexpr float smallest_glyph = 6;
constexpr float largest_glyph = 200;

} // namespace

float SystemFont::lineHeight() const
{
    return size_ * line_pitch;
}

std::vector<GlyphQuad> SystemFont::quads(std::span<const PlacedGlyph> glyphs, float density) const
{
    density = std::clamp(density, smallest_glyph / size_, largest_glyph / size_);
    const auto pixels = static_cast<int>(std::lround(size_ * density));
    std::vector<GlyphQuad> quads;
    const auto addLayer = [&](bool outline) {
        for (const auto& [code, at] : glyphs) {
            if (code == U' ')
                continue;
            auto [picture, from_pen] = atlas_->glyph({code, pixels, outline});
            const Vec2 pen{std::round(at.x * density), std::round((at.y - size_ * baseline_drop) * density)};
            const Rect area{(pen + from_pen) / density, {picture.size.width / density, picture.size.height / density}};
            quads.push_back({std::move(picture), area, outline});
        }
    };
    if (outlined_)
        addLayer(true);
    addLayer(false);
    return quads;
}

} // namespace zizovu
