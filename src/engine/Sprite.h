#pragma once

#include "engine/Node.h"

namespace zizovu {

/// A picture, anchored at its centre. Another size stretches it; a picture with a slice then keeps its margins.
class Sprite : public Node {
public:
    explicit Sprite(Engine& engine, Picture picture = {});
    Sprite(Engine& engine, std::string_view picture_name);

    const Picture& picture() const { return picture_; }
    /// The sprite takes the picture's size.
    void setPicture(Picture picture);
    /// An empty name shows nothing.
    void setPicture(std::string_view name);
    /// Mirrors the picture in place, and not the children.
    void setFlipped(bool horizontally, bool vertically = false);
    /// Another size then repeats the picture at its own size, in place of stretching it. The tiles are laid so that the
    /// anchor of one lies on the sprite's, and so a sprite of the picture's size shows it as it would untiled.
    void setTiled(bool tiled) { tiled_ = tiled; }

    std::string_view shownPicture() const override { return picture_.name; }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    void drawOver(Canvas& canvas, const Rect& area, const Paint& paint) const;
    void drawTiles(Canvas& canvas, const Rect& area, const Paint& paint) const;

    Picture picture_;
    bool flipped_x_ = false;
    bool flipped_y_ = false;
    bool tiled_ = false;
};

/// A sprite of a given size that keeps its margins: `insets`, else the picture's own, else a third on every side.
class NineSlice : public Sprite {
public:
    explicit NineSlice(Engine& engine) : Sprite(engine) {}
    NineSlice(Engine& engine, std::string_view picture_name, Size size, std::optional<Insets> insets = {});
};

} // namespace zizovu
