#pragma once

#include "engine/Paint.h"
#include "engine/Picture.h"
#include "engine/render/DrawList.h"

#include <functional>

namespace zizovu {

/// What nodes draw on. It only records quads, joining neighbours of one texture and shader into one draw call and
/// leaving out what would not show; a renderer plays the record back.
class Canvas {
public:
    /// Starts `list` afresh, for a world of `size` points shown on `pixels`.
    Canvas(DrawList& list, Size size, Size pixels);

    /// Pixels per point.
    float density() const { return density_.x; }

    /// Stretches the picture over `area` of the paint's space; a nine-slice keeps its margins.
    void draw(const Picture& picture, const Rect& area, const Paint& paint);
    /// A plain rectangle in the paint's colour.
    void fill(const Rect& area, const Paint& paint);

    /// What `content` draws shows only inside the upright box around `area`.
    void clip(const Rect& area, const Transform& transform, const std::function<void()>& content);
    /// What `content` draws shows only where `stencil` draws anything, or, inverted, where it does not.
    void mask(const std::function<void()>& stencil, bool inverted, const std::function<void()>& content);

    /// Whether anything drawn in `area` could show.
    bool sees(const Rect& area, const Transform& transform) const
    {
        return scissor_.overlaps(toPixels(transform).bounds(area));
    }
    /// The transform moved by less than a pixel, so that its origin lies on a pixel's corner.
    Transform snapped(Transform transform) const;

private:
    Transform toPixels(const Transform& to_world) const;
    void drawSliced(const Picture& picture, const Rect& area, const Paint& paint);
    void addQuad(const std::shared_ptr<Texture>& texture, const Rect& texels, const Rect& area, const Paint& paint);
    Batch& batchFor(const std::shared_ptr<Texture>& texture, const DrawState& state);

    DrawList& list_;
    Vec2 density_;
    PixelBox scissor_;
    Stencil stencil_;
};

} // namespace zizovu
