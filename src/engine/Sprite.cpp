/*
 * Draws a picture over a node's area: stretched, mirrored or repeated as tiles. `draw` settles the
 * mirroring, then `drawOver` chooses between one drawing and many.
 */
#include "engine/Sprite.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace zizovu {

Sprite::Sprite(Engine& engine, Picture picture) : Node(engine, picture.size), picture_(std::move(picture))
{
    setAnchor({0.5, 0.5});
}

Sprite::Sprite(Engine& engine, std::string_view picture_name) : Sprite(engine)
{
    setPicture(picture_name);
}

void Sprite::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    // This replaces any size set before, so another size has to be set after the picture.
    setSize(picture_.size);
}

void Sprite::setPicture(std::string_view name)
{
    // An empty name skips the lookup, which would log it as missing.
    setPicture(name.empty() ? Picture() : engine().resources().picture(name));
}

void Sprite::setFlipped(bool horizontally, bool vertically)
{
    flipped_x_ = horizontally;
    flipped_y_ = vertically;
}

void Sprite::draw(Canvas& canvas, const Paint& paint)
{
    if (!flipped_x_ && !flipped_y_)
        return drawOver(canvas, {{}, size()}, paint);
    // The origin moves to the centre and the area is laid around it, so the mirrored picture
    // covers the same place: at width 100, the edge at -50 lands on 100.
    const auto mirror = Transform::of(size().centre(), 0, {flipped_x_ ? -1 : 1, flipped_y_ ? -1 : 1});
    drawOver(canvas, {-size().centre(), size()}, paint.placed(mirror));
}

void Sprite::drawOver(Canvas& canvas, const Rect& area, const Paint& paint) const
{
    if (tiled_ && picture_ && area.size != picture_.size)
        drawTiles(canvas, area, paint);
    else
        canvas.draw(picture_, area, paint);
}

void Sprite::drawTiles(Canvas& canvas, const Rect& area, const Paint& paint) const
{
    const auto tile = picture_.size;
    // Without this the loops below would never advance.
    if (tile.width <= 0 || tile.height <= 0)
        return;
    // The first tile of each line starts at or before the area's edge; the last ones are cut at the far edge.
    const auto first = [](float anchor, float length, float step) {
        // Steps back from the anchored tile to a start above -step and at most 0. With anchor 0.5,
        // length 100 and step 30, that tile is at 35 and the first at -25.
        const float anchored = anchor * (length - step);
        return anchored - std::ceil(anchored / step) * step;
    };
    const float from_x = first(anchor().x, area.size.width, tile.width);
    const float from_y = first(anchor().y, area.size.height, tile.height);
    for (float y = from_y; y < area.size.height; y += tile.height)
        for (float x = from_x; x < area.size.width; x += tile.width) {
            const Vec2 low{std::max(x, 0.F), std::max(y, 0.F)};
            const Size shown{std::min(x + tile.width, area.size.width) - low.x,
                             std::min(y + tile.height, area.size.height) - low.y};
            canvas.draw(picture_.part({low - Vec2{x, y}, shown}), {area.origin + low, shown}, paint);
        }
}

NineSlice::NineSlice(Engine& engine, std::string_view picture_name, Size size, std::optional<Insets> insets)
    : Sprite(engine, picture_name)
{
    // Works on a copy. `setPicture` resets the size to the picture's, so `setSize` must come last.
    auto sliced = picture();
    const auto [width, height] = sliced.size;
    sliced.slice = insets.value_or(sliced.slice.value_or(Insets{width / 3, height / 3, width / 3, height / 3}));
    setPicture(std::move(sliced));
    setSize(size);
}

} // namespace zizovu
