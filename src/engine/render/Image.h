#pragma once

#include "core/Files.h"
#include "core/Geometry.h"
#include "core/Log.h"

#include <cstdint>
#include <vector>

namespace zizovu {

/// Premultiplied pixels, the bottom row first.
struct Image {
    struct Pixel {
        std::uint8_t r, g, b, a;
        bool operator==(const Pixel&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    /// A transparent image.
    static Image blank(int width, int height);
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// A picture with the smaller copies of it that are sampled where it is drawn small, each half the one before.
struct Mipmapped {
    Image image;
    std::vector<Image> smaller;
};

/// The copies that drawing uses below a sheet: deeper ones would mix neighbouring pictures of the sheet.
constexpr int used_mipmaps = 2;

/// Half as wide and as high, each pixel the mean of the four about its centre; a side of 1 stays.
Image halved(const Image& image);
/// `levels` smaller copies, fewer where the picture is already a single pixel.
Mipmapped withMipmaps(Image image, int levels = used_mipmaps);

/// Reads no more than the file's header. A file is a picture in PNG, JPEG or BMP, the formats whose header says the
/// size that decoding makes.
std::optional<Size> imageSize(const Path& file);
/// As the format of the file's header, so that it makes the size that `imageSize` read.
std::optional<Image> decodeImage(const Path& file);
/// The largest square about the centre, scaled down if its side is above `max_side`.
Image middleSquare(const Image& image, int max_side);
std::string encodePng(const Image& image);
/// A failure is logged.
bool savePng(const Log& log, const Image& image, const Path& file);

} // namespace zizovu
