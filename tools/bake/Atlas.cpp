/*
 * Draws each picture of an SVG sheet by itself at its packed size, converts it from cairo's
 * premultiplied colours to the straight alpha of PNG, and copies it into one large image with its
 * edges repeated outward. The constructor does all the drawing and save() only writes the result.
 * Pictures and packed boxes are matched by position, so the packing must come from the same sheet.
 * Pixels that no picture covers stay clear.
 */
#include "Atlas.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <memory>

namespace zizovu::bake {
namespace {

/// One picture alone, in premultiplied ARGB.
std::vector<std::uint32_t> render(RsvgHandle* svg, const SheetSource& sheet, const PictureSource& picture,
                                  const Box& box)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(box.width) * box.height);
    // The surface draws straight into the vector's memory, so the vector must neither be resized
    // nor go away while the surface is in use.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                            box.width, box.height, box.width * sizeof(std::uint32_t)),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
    // The scale comes from the box, whose size was rounded to whole pixels, so that the picture
    // fills it exactly. A picture at x 100 that is 50 wide, in a box of 100, has its edges 100 and
    // 150 land on 0 and 100.
    cairo_scale(pen.get(), box.width / picture.width, box.height / picture.height);
    cairo_translate(pen.get(), -picture.x, -picture.y);

    // A layer is drawn where it lies in the whole sheet, so the viewport is the sheet's own size
    // and the translation above brings the picture to the corner.
    const RsvgRectangle viewport{0, 0, sheet.width, sheet.height};
    g_autoptr(GError) error = nullptr;
    if (!rsvg_handle_render_layer(svg, pen.get(), ("#" + picture.id).c_str(), &viewport, &error))
        throw std::runtime_error(picture.name + ": " + error->message);
    // Cairo may hold back drawing until the flush, so the pixels are not to be read before it.
    cairo_surface_flush(surface.get());
    return pixels;
}

/// How far beyond its last coloured pixel a picture is kept: as far as the filter reaches on the smallest mipmap that
/// the game makes, a quarter of the size, with a texel to spare for the drift of halving an odd length.
constexpr int trim_margin = 8;

/// The box, within the picture, outside which it is wholly clear at every mipmap.
Box visibleBox(const std::vector<std::uint32_t>& pixels, const Box& box)
{
    int left = box.width;
    int top = box.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            if (pixels[static_cast<std::size_t>(y) * box.width + x] >> 24 != 0) {
                left = std::min(left, x);
                // Right and bottom are one past the last coloured pixel, so 0 can only mean that
                // none was found.
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    if (right == 0)
        return {};
    // Colour in columns 20 to 39 of a box 100 wide gives left 12 and width 48 - 12 = 36. Near an
    // edge the margin stops at the box.
    left = std::max(left - trim_margin, 0);
    top = std::max(top - trim_margin, 0);
    return {left, top, std::min(right + trim_margin, box.width) - left,
            std::min(bottom + trim_margin, box.height) - top};
}

} // namespace

Atlas::Atlas(const SheetSource& sheet, const Packing& packing)
    : width_(packing.width), height_(packing.height), pixels_(static_cast<std::size_t>(width_) * height_)
{
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_file(sheet.file.c_str(), &error), g_object_unref);
    if (!svg)
        throw std::runtime_error(error->message);
    for (std::size_t i = 0; i < sheet.pictures.size(); ++i) {
        const auto& box = packing.boxes[i];
        const auto pixels = render(svg.get(), sheet, sheet.pictures[i], box);
        paste(pixels, box);
        visible_.push_back(visibleBox(pixels, box));
    }
}

Atlas::Pixel Atlas::unpremultiplied(std::uint32_t argb)
{
    const auto alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value: 64 at alpha 128 becomes (16320 + 64) /
        // 128 = 128. The cap keeps a channel greater than its alpha within a byte.
        return static_cast<std::uint8_t>(std::min((((argb >> shift) & 255) * 255 + alpha / 2) / alpha, 255U));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

void Atlas::paste(const std::vector<std::uint32_t>& picture, const Box& box)
{
    for (int y = -padding; y < box.height + padding; ++y) {
        // Clamping repeats the border: in a picture 10 wide, x of -2 and -1 read column 0, and 10
        // and 11 read column 9.
        const auto* from = &picture[std::clamp(y, 0, box.height - 1) * box.width];
        auto* to = &pixels_[(box.y + y) * width_ + box.x];
        // A negative x stays inside the atlas because pack() leaves the padding free around each
        // box.
        for (int x = -padding; x < box.width + padding; ++x)
            to[x] = unpremultiplied(from[std::clamp(x, 0, box.width - 1)]);
    }
}

void Atlas::save(const std::filesystem::path& png) const
{
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width_),
                    .height = static_cast<png_uint_32>(height_),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // A row stride of 0 tells libpng that the rows follow each other without gaps.
    if (!png_image_write_to_file(&image, png.c_str(), 0, pixels_.data(), 0, nullptr))
        throw std::runtime_error(png.string() + ": " + image.message);
}

} // namespace zizovu::bake
