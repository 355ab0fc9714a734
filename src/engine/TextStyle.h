#pragma once

#include "core/Geometry.h"
#include "engine/Color.h"

#include <optional>
#include <string>

namespace zizovu {

enum class Align { left, centre, right };

struct TextStyle {
    float size = 20; ///< Of the system font, in points.
    Color color = white;
    /// The system font's outline: 0.3 of the size thick, half of it outside the letters, and repeated 0.07 lower.
    std::optional<Color> outline;
    Align align = Align::centre;
    /// Above 0: lines wrap at this width, and the label is this wide.
    float wrap_width = 0;
    /// Above 0: a text that comes out wider, or taller, is shrunk to fit.
    float max_width = 0;
    float max_height = 0;
    /// Empty for the system font. "Num_09.fnt" is the bitmap font fonts/Num_09.json. So is "Num_09.png" where that
    /// file exists; otherwise it is a picture of glyphs, each `glyph_size`, in rows from `first_glyph` on.
    std::string font;
    Size glyph_size;
    char first_glyph = '0';

    bool operator==(const TextStyle&) const = default;
};

} // namespace zizovu
