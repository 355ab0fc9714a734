#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

namespace zizovu {
namespace {

constexpr int page_side = 1024;
/// Shelves come in steps of this height, so that glyphs of nearly one size share them.
constexpr int shelf_step = 8;

} // namespace

GlyphAtlas::Glyph GlyphAtlas::glyph(const GlyphKey& key)
{
    if (const auto known = glyphs_.find(key); known != glyphs_.end())
        return known->second;

    const auto box = typeface_->box(key);
    auto& shelf = shelfFor(box.width(), box.height());
    const int x = std::exchange(shelf.used, shelf.used + box.width());
    page_->add(Texture::Patch{x, shelf.y, [painted = typeface_->paint(key)] { return painted.get(); }});

    // The outermost texels stay unshown, so that filtering never reaches a neighbour.
    const Size size{box.width() - 2, box.height() - 2};
    return glyphs_[key] = {{.texture = page_, .texels = {{x + 1, shelf.y + 1}, size}, .size = size},
                           {box.left + 1, box.bottom + 1}};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height)
{
    height = (height + shelf_step - 1) / shelf_step * shelf_step;
    for (auto& shelf : shelves_)
        if (shelf.height == height && shelf.used + width <= page_side)
            return shelf;

    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (page_ && top + height <= page_side)
        return shelves_.emplace_back(Shelf{top, height});

    page_ = std::make_shared<Texture>(Size{page_side, page_side});
    glyphs_.clear();
    shelves_ = {{0, height}};
    return shelves_.front();
}

} // namespace zizovu
