/*
 * Keeps a map from character to picture and advance, and serves text measuring and drawing from
 * it. One constructor fills the map from a JSON description whose pictures are fetched by name,
 * the other by cutting up a grid. After that the map is only read: advance() moves the pen during
 * layout, and quads() turns the placed characters into pictures.
 */
#include "engine/text/BitmapFont.h"

#include "engine/Resources.h"
#include "engine/text/TextLayout.h"

#include <nlohmann/json.hpp>

namespace zizovu {

BitmapFont::BitmapFont(const Json& source, Resources& resources)
    : height_(static_cast<float>(json::number(source, "height").value_or(0))),
      advance_(static_cast<float>(json::number(source, "advance").value_or(0)))
{
    const auto& glyphs = json::field(source, "glyphs");
    if (height_ <= 0 || !glyphs.is_object())
        throw std::runtime_error("a font needs a height and glyphs");
    for (const auto& [character, glyph] : glyphs.items()) {
        const auto codes = decodeUtf8(character);
        const auto picture = glyph.is_object() ? json::text(glyph, "picture") : json::text(glyph);
        if (codes.size() != 1 || !picture)
            throw std::runtime_error(fmt::format("glyph \"{}\" must be one character with a picture", character));
        glyphs_[codes.front()] = {resources.picture(*picture),
                                  static_cast<float>(json::number(glyph, "advance").value_or(advance_))};
    }
}

BitmapFont::BitmapFont(const Picture& grid, Size glyph_size, char32_t first)
    : height_(glyph_size.height), advance_(glyph_size.width)
{
    const auto columns = static_cast<int>(std::round(grid.size.width / advance_));
    const auto rows = static_cast<int>(std::round(grid.size.height / height_));
    // The top row comes first: with 16 by 16 glyphs in a 64 by 32 grid, row 1 is cut at y 16 and
    // takes four codes, row 2 at y 0.
    for (int row = 1; row <= rows; ++row)
        for (int column = 0; column < columns; ++column)
            glyphs_[first++] = {grid.part({{column * advance_, grid.size.height - row * height_}, glyph_size}),
                                advance_};
}

float BitmapFont::advance(char32_t code) const
{
    const auto glyph = glyphs_.find(code);
    // A character with no picture, such as a blank, still moves the pen, while quads() skips it.
    return glyph == glyphs_.end() ? advance_ / 2 : glyph->second.advance;
}

std::vector<GlyphQuad> BitmapFont::quads(std::span<const PlacedGlyph> glyphs, float /*density*/) const
{
    std::vector<GlyphQuad> quads;
    for (const auto& [code, at] : glyphs) {
        if (const auto found = glyphs_.find(code); found != glyphs_.end()) {
            const auto& [picture, advance] = found->second;
            // The picture is centred on its advance, so a wider one overhangs both neighbours
            // equally.
            quads.push_back({picture, {at + Vec2{advance / 2, 0} - picture.size.centre(), picture.size}});
        }
    }
    return quads;
}

} // namespace zizovu
