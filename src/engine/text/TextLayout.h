#pragma once

#include "engine/TextStyle.h"
#include "engine/text/Font.h"

namespace zizovu {

/// A text broken into lines and placed, from the lower left corner of its box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Size size;
    int lines = 0;
    /// What glyphs and size must be scaled by to keep within the style's limits.
    float fit = 1;
};

/// Bytes that are not UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);

float lineWidth(std::u32string_view line, const Font& font);
TextLayout layOutText(std::string_view text, const Font& font, const TextStyle& style);

} // namespace zizovu
