#pragma once

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace zizovu {

/// The system font at one size, with or without its outline.
class SystemFont final : public Font {
public:
    SystemFont(std::shared_ptr<GlyphAtlas> atlas, float size, bool outlined)
        : atlas_(std::move(atlas)), size_(size), outlined_(outlined)
    {
    }

    /// It shows a box for what it lacks.
    bool has(char32_t /*code*/) const override { return true; }
    float advance(char32_t code) const override { return atlas_->typeface().metrics(code).advance * size_; }
    float lineHeight() const override;
    std::vector<GlyphQuad> quads(std::span<const PlacedGlyph> glyphs, float density) const override;

private:
    std::shared_ptr<GlyphAtlas> atlas_;
    float size_;
    bool outlined_;
};

} // namespace zizovu
