#pragma once

#include "core/Json.h"
#include "engine/text/Font.h"

#include <map>

namespace zizovu {

class Resources;

/// A font whose glyphs are pictures.
class BitmapFont final : public Font {
public:
    /// From a file of res/fonts. Throws std::runtime_error when it is malformed.
    BitmapFont(const Json& source, Resources& resources);
    /// From one picture that holds the glyphs in rows, from `first` on.
    BitmapFont(const Picture& grid, Size glyph_size, char32_t first);

    bool has(char32_t code) const override { return code == U' ' || glyphs_.contains(code); }
    float advance(char32_t code) const override;
    float lineHeight() const override { return height_; }
    std::vector<GlyphQuad> quads(std::span<const PlacedGlyph> glyphs, float density) const override;

private:
    struct Glyph {
        Picture picture;
        float advance = 0;
    };

    float height_;
    float advance_;
    std::map<char32_t, Glyph> glyphs_;
};

} // namespace zizovu
