/*
 * Turns drawing calls into the vertices and batches of a `DrawList`. `draw` and `fill` end in
 * `addQuad`, which drops what would not show, converts corners to pixels and has `batchFor` pick
 * the batch. `clip` and `mask` change the scissor box or the stencil state around their callbacks
 * and put it back afterwards, so they can be nested. Only the last batch can grow, which keeps
 * quads in the order they were drawn.
 */
#include "engine/Canvas.h"

#include "engine/render/Texture.h"

namespace zizovu {
namespace {

/// Beyond this many texels to a pixel, plain bilinear sampling starts to sparkle.
constexpr float minified_texels_per_pixel = 2.3F;
/// The share of the target from which a quad counts as a backdrop.
constexpr float backdrop_share = 0.15F;

std::uint8_t toByte(float share)
{
    // Adding a half makes the cast round instead of cutting off.
    return static_cast<std::uint8_t>(std::clamp(share, 0.0F, 1.0F) * opaque + 0.5F);
}

std::array<std::uint8_t, 4> premultiplied(const Paint& paint)
{
    // Under premultiplied blending, alpha 0 leaves what lies below in full, so the colour is added
    // to it. Additive and normal quads can thus share a batch.
    return {toByte(paint.red * paint.alpha), toByte(paint.green * paint.alpha), toByte(paint.blue * paint.alpha),
            toByte(paint.blend == Blend::add ? 0 : paint.alpha)};
}

/// Where a length is cut into margin, middle and margin. Margins that do not fit shrink together.
std::array<float, 4> cuts(float start, float length, float low_margin, float high_margin)
{
    // Margins of 30 and 10 in a length of 20 are halved, which puts the cuts at 0, 15, 15 and 20
    // and leaves the middle empty.
    const float squeeze = low_margin + high_margin > length ? length / (low_margin + high_margin) : 1;
    return {start, start + low_margin * squeeze, start + length - high_margin * squeeze, start + length};
}

Rect cell(const std::array<float, 4>& columns, const std::array<float, 4>& rows, int column, int row)
{
    return {{columns[column], rows[row]}, {columns[column + 1] - columns[column], rows[row + 1] - rows[row]}};
}

} // namespace

Canvas::Canvas(DrawList& list, Size size, Size pixels)
    : list_(list),
      density_(pixels.width / size.width, pixels.height / size.height), scissor_{0, 0, static_cast<int>(pixels.width),
                                                                                 static_cast<int>(pixels.height)}
{
    list.size = size;
    list.pixels = pixels;
    // Clearing keeps the vectors' memory, so a list that is used again need not grow anew.
    list.vertices.clear();
    list.batches.clear();
}

void Canvas::draw(const Picture& picture, const Rect& area, const Paint& paint)
{
    if (!picture)
        return;
    // At its own size a sliced picture would look the same uncut, so it goes on as a single quad.
    if (picture.slice && area.size != picture.size)
        drawSliced(picture, area, paint);
    else if (picture.visible && paint.shader != Shader::blur) // A blur carries colour past the visible texels.
        addQuad(picture.texture, *picture.visible, picture.visibleArea(area), paint);
    else
        addQuad(picture.texture, picture.texels, area, paint);
}

void Canvas::fill(const Rect& area, const Paint& paint)
{
    addQuad(nullptr, {}, area, paint);
}

void Canvas::clip(const Rect& area, const Transform& transform, const std::function<void()>& content)
{
    const auto box = toPixels(transform).bounds(area);
    const auto outer = scissor_;
    // Edges are rounded to whole pixels and held inside the outer box, so a nested clip can only
    // shrink it.
    const auto within = [](float edge, int low, int high) {
        return static_cast<int>(std::clamp<float>(std::round(edge), low, high));
    };
    scissor_ = {within(box.origin.x, outer.left, outer.right), within(box.origin.y, outer.bottom, outer.top),
                within(box.right(), outer.left, outer.right), within(box.top(), outer.bottom, outer.top)};
    // With nothing left to show, `content` is not called at all, so it must not be relied on for
    // other work.
    if (scissor_.width() > 0 && scissor_.height() > 0)
        content();
    scissor_ = outer;
}

void Canvas::mask(const std::function<void()>& stencil, bool inverted, const std::function<void()>& content)
{
    // The depth counts the masks around this one. The stencil is drawn at the outer depth to raise
    // it, the content is tested one deeper, and the raised pixels are lowered again for whatever
    // is masked next.
    const int outer = stencil_.depth;
    stencil_ = {Stencil::Use::raise, outer};
    // Inverted, the whole area is raised first and the stencil's shape is then lowered out of it.
    if (inverted) {
        fill({{}, list_.size}, {});
        stencil_ = {Stencil::Use::lower, outer + 1};
    }
    stencil();

    stencil_ = {Stencil::Use::test, outer + 1};
    content();

    // A plain mask draws its stencil a second time here, so `stencil` has to draw the same as
    // before; otherwise raised pixels would stay behind.
    stencil_ = {Stencil::Use::lower, outer + 1};
    if (inverted)
        fill({{}, list_.size}, {});
    else
        stencil();
    stencil_ = {Stencil::Use::test, outer};
}

Transform Canvas::snapped(Transform transform) const
{
    auto& [x, y] = transform.offset;
    // With 2 pixels to a point, 10.3 becomes 20.6, rounds to 21 and comes back as 10.5.
    x = std::round(x * density_.x) / density_.x;
    y = std::round(y * density_.y) / density_.y;
    return transform;
}

Transform Canvas::toPixels(const Transform& to_world) const
{
    // `a` and `c` feed x while `b` and `d` feed y, so each pair takes the density of its own axis.
    const auto [x, y] = density_;
    return {
        to_world.a * x, to_world.b * y, to_world.c * x, to_world.d * y, {to_world.offset.x * x, to_world.offset.y * y}};
}

void Canvas::drawSliced(const Picture& picture, const Rect& area, const Paint& paint)
{
    const auto [left, top, right, bottom] = *picture.slice;
    const auto& texels = picture.texels;
    // Texels per point: where it is 2, a margin of 10 points takes 20 texels of the sheet. On the
    // target the margins stay in points, so only the middle stretches.
    const float density = texels.size.width / picture.size.width;
    const auto from_columns = cuts(texels.origin.x, texels.size.width, left * density, right * density);
    // Rows run upwards from the origin, so the bottom margin comes first.
    const auto from_rows = cuts(texels.origin.y, texels.size.height, bottom * density, top * density);
    const auto columns = cuts(area.origin.x, area.size.width, left, right);
    const auto rows = cuts(area.origin.y, area.size.height, bottom, top);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            addQuad(picture.texture, cell(from_columns, from_rows, column, row), cell(columns, rows, column, row),
                    paint);
}

void Canvas::addQuad(const std::shared_ptr<Texture>& texture, const Rect& texels, const Rect& area, const Paint& paint)
{
    const auto to_pixels = toPixels(paint.transform);
    // The determinant times the area gives the pixels covered, also for a turned or mirrored quad.
    // Written as a negated comparison, the test below drops NaN along with 0.
    const float covered =
        std::abs((to_pixels.a * to_pixels.d - to_pixels.b * to_pixels.c) * area.size.width * area.size.height);
    if (!paint.shows() || !(covered > 0) || !scissor_.overlaps(to_pixels.bounds(area)))
        return;

    const auto color = premultiplied(paint);
    DrawState state{paint.shader, paint.blend == Blend::clear, {}, scissor_, stencil_};
    // On a target of 1000 by 800, an opaque quad of more than 120000 pixels counts. An additive
    // one has alpha 0 and never does.
    if (color.back() == opaque && covered > list_.pixels.width * list_.pixels.height * backdrop_share)
        state.backdrop = texels;
    // Has to come before the corners are added, since a new batch takes its first quad from the
    // number of vertices so far.
    auto& batch = batchFor(texture, state);
    ++batch.quads;
    // One such quad marks its whole batch. The limit is 2.3 squared, or 5.29 texels to a pixel:
    // 300 by 300 texels shown on 100 by 100 pixels make 9 and pass it.
    batch.minified |=
        texels.size.width * texels.size.height > covered * minified_texels_per_pixel * minified_texels_per_pixel;

    // Without a texture, a size of 1 by 1 keeps the division below defined.
    const auto whole = texture ? texture->size() : Size{1, 1};
    const auto addCorner = [&](float x, float y, float u, float v) {
        const auto pixel = to_pixels.apply({x, y});
        list_.vertices.push_back({pixel.x, pixel.y, u / whole.width, v / whole.height, color});
    };
    addCorner(area.origin.x, area.origin.y, texels.origin.x, texels.origin.y);
    addCorner(area.right(), area.origin.y, texels.right(), texels.origin.y);
    addCorner(area.origin.x, area.top(), texels.origin.x, texels.top());
    addCorner(area.right(), area.top(), texels.right(), texels.top());
}

// The reference points into the list's vector, so it holds only until another batch is added.
Batch& Canvas::batchFor(const std::shared_ptr<Texture>& texture, const DrawState& state)
{
    if (!list_.batches.empty()) {
        auto& last = list_.batches.back();
        if (last.texture == texture && last.state == state && last.quads < DrawList::max_batch_quads)
            return last;
    }
    return list_.batches.emplace_back(Batch{texture, state, static_cast<int>(list_.vertices.size() / 4)});
}

} // namespace zizovu
