#pragma once

#include "engine/Picture.h"
#include "engine/text/Typeface.h"

#include <map>

namespace zizovu {

/// Keeps the system font's glyphs, of all sizes, in one texture, so that labels share a draw call. When it is full a
/// fresh one is begun, and the old one goes with the last label that shows it.
class GlyphAtlas {
public:
    struct Glyph {
        Picture picture; ///< Sized in pixels.
        Vec2 from_pen;
    };

    explicit GlyphAtlas(const Log& log) : typeface_(std::make_shared<Typeface>(log)) {}

    Typeface& typeface() const { return *typeface_; }
    Glyph glyph(const GlyphKey& key);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& shelfFor(int width, int height);

    std::shared_ptr<Typeface> typeface_;
    std::shared_ptr<Texture> page_;
    std::vector<Shelf> shelves_;
    std::map<GlyphKey, Glyph> glyphs_;
};

} // namespace zizovu
