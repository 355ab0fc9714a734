#pragma once

#include "core/Geometry.h"
#include "engine/Paint.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace zizovu {

class Texture;

/// Whole pixels, counted from the lower left corner.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool operator==(const PixelBox&) const = default;
    int width() const { return right - left; }
    int height() const { return top - bottom; }
    bool overlaps(const Rect& rect) const
    {
        return rect.right() > left && rect.origin.x < right && rect.top() > bottom && rect.origin.y < top;
    }
};

/// The stencil buffer counts, for each pixel, the masks that let it through.
struct Stencil {
    enum class Use : std::uint8_t { test, raise, lower };

    Use use = Use::test;
    int depth = 0; ///< Only pixels with this count are touched.

    bool operator==(const Stencil&) const = default;
};

/// What all the quads of one draw call share, beside their texture.
struct DrawState {
    Shader shader = Shader::normal;
    bool clears = false;
    /// The texels of an unfaded quad so large that it is worth a call of its own, unblended if they prove opaque.
    std::optional<Rect> backdrop;
    PixelBox scissor;
    Stencil stencil;

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    std::shared_ptr<Texture> texture; ///< Null for plain colour.
    DrawState state;
    int first_quad = 0;
    int quads = 0;
    bool minified = false; ///< Some quad is shown too small to look smooth without mipmaps.
};

struct Vertex {
    float x, y; ///< In pixels.
    float u, v;
    /// Premultiplied; with an alpha of 0 the quad adds its light, so that both blends share a batch.
    std::array<std::uint8_t, 4> color;
};

/// One recorded frame.
struct DrawList {
    /// What 16-bit indices can reach.
    static constexpr int max_batch_quads = 16384;

    Size size; ///< In points.
    Size pixels;
    std::vector<Vertex> vertices; ///< Four to a quad: lower left, lower right, upper left, upper right.
    std::vector<Batch> batches;
};

} // namespace zizovu
