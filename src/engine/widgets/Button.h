#pragma once

#include "engine/Sprite.h"
#include "engine/widgets/Widget.h"

namespace zizovu {

/// The name of the label that a layout's "text" puts on a button or picture.
constexpr std::string_view caption_name = "caption";

/// A picture that takes touches, with other pictures for while it is pressed or dim.
class Button : public Sprite {
public:
    explicit Button(Engine& engine, Picture picture = {});
    Button(Engine& engine, std::string_view picture_name);

    Widget& widget() const { return widget_; }
    bool isEnabled() const { return widget_.isEnabled(); }
    void setEnabled(bool enabled) { widget_.setEnabled(enabled); }

    /// Only the look. A button that is not bright shows its dim picture or, without one, turns gray.
    bool isBright() const { return bright_; }
    void setBright(bool bright);

    void setPressedPicture(Picture picture) { pressed_picture_ = std::move(picture); }
    void setDimPicture(Picture picture);
    /// Sets the caption, adding a plain one if there is none.
    void setText(std::string text);

    std::string_view shownPicture() const override { return presentPicture().name; }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    const Picture& presentPicture() const;

    Widget& widget_ = Widget::of(*this);
    Picture pressed_picture_;
    Picture dim_picture_;
    bool bright_ = true;
};

} // namespace zizovu
