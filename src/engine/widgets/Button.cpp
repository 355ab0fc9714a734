/*
 * Picks the picture at draw time from the bright flag and the widget's pressed state. Changes to
 * brightness or the dim picture both go through setBright(), so the gray look follows them.
 */
#include "engine/widgets/Button.h"

#include "engine/Canvas.h"
#include "engine/Label.h"

namespace zizovu {

Button::Button(Engine& engine, Picture picture) : Sprite(engine, std::move(picture))
{
    widget_.setTouchEnabled(true);
}

Button::Button(Engine& engine, std::string_view picture_name) : Button(engine)
{
    setPicture(picture_name);
}

void Button::setBright(bool bright)
{
    bright_ = bright;
    setGray(!bright_ && !dim_picture_);
}

void Button::setDimPicture(Picture picture)
{
    dim_picture_ = std::move(picture);
    setBright(bright_);
}

void Button::setText(std::string text)
{
    auto* caption = tryFind<Label>(caption_name);
    if (!caption)
        caption = &add<Label>({.at = size().centre(), .name = std::string(caption_name)});
    caption->setText(std::move(text));
}

void Button::draw(Canvas& canvas, const Paint& paint)
{
    // Compared by address: a picture other than the sprite's own is stretched over the button's
    // size.
    if (const auto& present = presentPicture(); &present != &picture())
        canvas.draw(present, {{}, size()}, paint);
    else
        Sprite::draw(canvas, paint);
}

const Picture& Button::presentPicture() const
{
    // Dimness comes first, so a press does not show on a button with its dim picture.
    if (!bright_ && dim_picture_)
        return dim_picture_;
    return widget_.isPressed() && pressed_picture_ ? pressed_picture_ : picture();
}

} // namespace zizovu
