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
    setSize(picture_.size);
}

void Sprite::setPicture(std::string_view name)
{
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
        return canvas.draw(picture_, {{}, size()}, paint);
    const auto mirror = Transform::of(size().centre(), 0, {flipped_x_ ? -1 : 1, flipped_y_ ? -1 : 1});
    canvas.draw(picture_, {-size().centre(), size()}, paint.placed(mirror));
}

NineSlice::NineSlice(Engine& engine, std::string_view picture_name, Size size, std::optional<Insets> insets)
    : Sprite(engine, picture_name)
{
    auto sliced = picture();
    const auto [width, height] = sliced.size;
    sliced.slice = insets.value_or(sliced.slice.value_or(Insets{width / 3, height / 3, width / 3, height / 3}));
    setPicture(std::move(sliced));
    setSize(size);
}

} // namespace zizovu
