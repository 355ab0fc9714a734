/*
 * Reads picture files into memory, makes smaller copies and writes PNGs. An Image holds its bottom
 * row first and its colours premultiplied by alpha: decodeImage() brings files into that form, and
 * encodePng() undoes both on the way out. Halving relies on the premultiplied form, since it
 * averages each channel alone. Sizing and decoding pick the format through the same function, so
 * they agree on which files are pictures.
 */
#include "engine/render/Image.h"

#include "engine/render/Surface.h"

#include <SDL_image.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <fstream>

namespace zizovu {
namespace {

// Divides the alpha back out: a channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0
// would divide by zero and 255 changes nothing, so both return early. The cap at 255 is for a
// channel that is larger than its alpha.
Image::Pixel straight(Image::Pixel pixel)
{
    if (pixel.a == 0 || pixel.a == UINT8_MAX)
        return pixel;
    const auto undo = [&](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / pixel.a, 255)); };
    return {undo(pixel.r), undo(pixel.g), undo(pixel.b), pixel.a};
}

/// The loader of the format that the file's first bytes name, among those whose header gives the size that the loader
/// will make: what was sized is then what is decoded, however the file might read in another format.
using Loader = SDL_Surface* (*)(SDL_RWops*);
Loader loaderOf(const Path& file)
{
    // Zeroed, so that a file that is missing or shorter than eight bytes leaves zeros to compare
    // rather than leftovers.
    std::array<char, 8> start{};
    std::ifstream(file, std::ios::binary).read(start.data(), start.size());
    const std::string_view head(start.data(), start.size());
    if (head == "\x89PNG\r\n\x1a\n")
        return IMG_LoadPNG_RW;
    if (head.starts_with("\xff\xd8\xff"))
        return IMG_LoadJPG_RW;
    if (head.starts_with("BM"))
        return IMG_LoadBMP_RW;
    return nullptr;
}

} // namespace

Image Image::blank(int width, int height)
{
    // Widened before multiplying, so that the product cannot overflow an int.
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
}

Image halved(const Image& image)
{
    // Odd sides round down and none falls below 1: 5x1 becomes 2x1.
    auto half = Image::blank(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    // Where the centre of each new pixel falls among the old ones, as a driver's filter finds it: on an even side that
    // is the mean of two, on an odd one it drifts across the picture.
    struct Tap {
        int near;
        int far;
        float share; ///< Of the far one.
    };
    const auto taps = [](int from, int to) {
        std::vector<Tap> found(to);
        for (int at = 0; at < to; ++at) {
            // From 4 to 2, the first centre is 0.5 * 4 / 2 - 0.5 = 0.5, an equal mix of pixels 0
            // and 1. From 5 to 2, the centres are 0.75 and 3.25: pixel 0 with a share of 0.75 for
            // pixel 1, then pixel 3 with 0.25 for pixel 4.
            const float centre = std::max(
                (static_cast<float>(at) + 0.5F) * static_cast<float>(from) / static_cast<float>(to) - 0.5F, 0.0F);
            const int near = std::min(static_cast<int>(centre), from - 1);
            // On a side of one pixel, near and far are the same, so the mix gives that pixel back.
            found[at] = {near, std::min(near + 1, from - 1), centre - static_cast<float>(near)};
        }
        return found;
    };
    const auto across = taps(image.width, half.width);
    const auto up = taps(image.height, half.height);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            const auto& [left, right, right_share] = across[x];
            const auto& [low, high, high_share] = up[y];
            // Mixing premultiplied channels keeps the colour of transparent pixels from bleeding
            // into their neighbours. The 0.5 added at the end rounds to the nearest whole value,
            // as the cast alone would cut off.
            const auto mix = [&](std::uint8_t Image::Pixel::*channel) {
                const auto row = [&](int row) {
                    return static_cast<float>(image.at(left, row).*channel) * (1 - right_share) +
                           static_cast<float>(image.at(right, row).*channel) * right_share;
                };
                return static_cast<std::uint8_t>(row(low) * (1 - high_share) + row(high) * high_share + 0.5F);
            };
            half.at(x, y) = {mix(&Image::Pixel::r), mix(&Image::Pixel::g), mix(&Image::Pixel::b),
                             mix(&Image::Pixel::a)};
        }
    return half;
}

Mipmapped withMipmaps(Image image, int levels)
{
    Mipmapped mipmapped{std::move(image), {}};
    // Each level is made from the one before, and a 1x1 image ends the chain early: 4x2 gives 2x1
    // and 1x1, however many levels are asked for. Growing the vector may move its images, so the
    // pointer is taken afresh after each push.
    for (const Image* last = &mipmapped.image; levels-- > 0 && (last->width > 1 || last->height > 1);
         last = &mipmapped.smaller.back())
        mipmapped.smaller.push_back(halved(*last));
    return mipmapped;
}

std::optional<Size> imageSize(const Path& file)
{
    int width = 0;
    int height = 0;
    // Reads the header without decoding the pixels. A format without a loader here is refused even
    // if stb could size it, because decodeImage() would refuse it as well.
    if (!loaderOf(file) || !stbi_info(file.c_str(), &width, &height, nullptr) || width <= 0 || height <= 0)
        return std::nullopt;
    return Size{width, height};
}

std::optional<Image> decodeImage(const Path& file)
{
    const auto loader = loaderOf(file);
    const std::unique_ptr<SDL_RWops, ReleasedBy<SDL_RWclose>> source(loader ? SDL_RWFromFile(file.c_str(), "rb")
                                                                            : nullptr);
    Surface surface(source ? loader(source.get()) : nullptr);
    // RGBA32 names the order of bytes in memory, red first, whatever the machine's endianness. The
    // conversion is finished before reset() frees the old surface, and if it fails the null is
    // caught below.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    auto image = Image::blank(surface->w, surface->h);
    // SDL premultiplies this one format only; all that matters to it is that alpha is the top byte.
    constexpr auto format = SDL_PIXELFORMAT_ARGB8888;
    // Goes row by row because the copy is also turned over: in a picture four rows high, the
    // surface's row 0 lands in row 3.
    for (int y = 0; y < image.height; ++y)
        SDL_PremultiplyAlpha(image.width, 1, format, rowOf(*surface, y), surface->pitch, format,
                             &image.at(0, image.height - 1 - y), surface->pitch);
    return image;
}

Image middleSquare(const Image& image, int max_side)
{
    constexpr int channels = sizeof(Image::Pixel);
    const int side = std::min(image.width, image.height);
    auto square = Image::blank(std::min(side, max_side), std::min(side, max_side));
    // Crops without copying, by starting inside the picture and stepping by its full row length.
    // For 100x60 and a max_side of 32, the square of 60 starts at x 20, y 0 and is shrunk to
    // 32x32. A picture smaller than max_side is not enlarged. The 0 stands for rows packed without
    // gaps.
    stbir_resize_uint8(&image.at((image.width - side) / 2, (image.height - side) / 2).r, side, side,
                       image.width * channels, &square.at(0, 0).r, square.width, square.height, 0, channels);
    return square;
}

std::string encodePng(const Image& image)
{
    std::vector<Image::Pixel> top_first;
    top_first.reserve(image.pixels.size());
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x)
            top_first.push_back(straight(image.at(x, y)));

    std::string bytes;
    // Captures nothing, so that it converts to the plain function pointer that stb takes; the
    // string reaches it through the target pointer. Bytes are appended, as stb may call it more
    // than once.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, image.width, image.height, sizeof(Image::Pixel), top_first.data(), 0);
    return bytes;
}

bool savePng(const Log& log, const Image& image, const Path& file)
{
    // The error converts to true on failure, so the result is its negation.
    const auto error = writeFileWhole(file, encodePng(image));
    if (error)
        log.error("%s cannot be written: %s", file.string(), error.message());
    return !error;
}

} // namespace zizovu
