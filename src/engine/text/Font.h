#pragma once

#include "engine/Picture.h"

#include <span>
#include <vector>

namespace zizovu {

struct PlacedGlyph {
    char32_t code = 0;
    Vec2 at; ///< Its left end, on the middle of its line.
};

struct GlyphQuad {
    Picture picture;
    Rect area;
    bool is_outline = false;
};

/// One font at one size. Lengths are in points.
class Font {
public:
    virtual ~Font() = default;

    virtual bool has(char32_t code) const = 0;
    virtual float advance(char32_t code) const = 0;
    virtual float lineHeight() const = 0;
    /// What to draw, in order, to look right at `density` pixels a point.
    virtual std::vector<GlyphQuad> quads(std::span<const PlacedGlyph> glyphs, float density) const = 0;
};

} // namespace zizovu
