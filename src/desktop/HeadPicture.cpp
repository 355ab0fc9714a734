/*
 * Turns a photo into a small upright PNG: it checks the size, decodes, takes the middle square and
 * then turns that as the Exif block says. The orientation comes from the file's bytes, apart from
 * the pixels. Without a usable Exif block it counts as 1, which turns nothing.
 */
#include "desktop/HeadPicture.h"

#include "engine/render/Image.h"

namespace zizovu {
namespace {

using namespace std::string_view_literals;

/// Three pixels to each point of a head.
constexpr int head_picture_side = 156;
constexpr float most_photo_pixels = 120e6;

/// How the camera was held, from 1 to 8, as the Exif block of a JPEG file has it.
int exifOrientation(std::string_view file)
{
    // The sv suffix keeps both zero bytes, where a plain C string would end at the first.
    constexpr auto marker = "Exif\0\0"sv;
    constexpr std::size_t orientation_tag = 0x112;
    constexpr std::size_t entry_size = 12;

    const auto start = file.starts_with("\xff\xd8") ? file.find(marker) : std::string_view::npos;
    if (start == std::string_view::npos)
        return 1;
    const auto block = file.substr(start + marker.size());
    // Reads in the block's own byte order: 0x112 is stored as 01 12 when the block starts with
    // 'M', and as 12 01 otherwise. A read past the end gives 0, so a directory that lies outside
    // the block has no entries.
    const auto number = [block](std::size_t at, std::size_t length) {
        std::size_t value = 0;
        for (std::size_t byte = 0; byte < length && at + length <= block.size(); ++byte)
            value = value << 8 | static_cast<unsigned char>(block[at + (block[0] == 'M' ? byte : length - 1 - byte)]);
        return value;
    };
    const auto directory = number(4, 4);
    for (std::size_t index = 0; index < number(directory, 2); ++index)
        if (const auto entry = directory + 2 + index * entry_size; number(entry, 2) == orientation_tag)
            return static_cast<int>(number(entry + 8, 2));
    return 1;
}

Image upright(const Image& square, int orientation)
{
    if (orientation < 2 || orientation > 8)
        return square;
    // Orientation 6 is transposed and mirrored but not flipped, so the top left pixel comes from
    // the file's bottom left, a quarter turn clockwise. Swapping the axes works only on a square.
    const bool transposed = orientation >= 5;
    const bool mirrored = orientation % 4 >= 2;
    const bool flipped = (orientation - 1) % 4 >= 2;
    const int last = square.width - 1;

    // Here y runs down, as in the file.
    auto turned = square;
    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            const int across = mirrored ? last - x : x;
            const int down = flipped ? last - y : y;
            turned.at(x, last - y) = transposed ? square.at(down, last - across) : square.at(across, last - down);
        }
    }
    return turned;
}

} // namespace

std::optional<std::string> makeHeadPicture(const Path& photo)
{
    const auto size = imageSize(photo);
    // The size is tested first, so a photo above the limit is refused without being decoded.
    const auto image = size && size->width * size->height <= most_photo_pixels ? decodeImage(photo) : std::nullopt;
    if (!image)
        return std::nullopt;
    return encodePng(
        upright(middleSquare(*image, head_picture_side), exifOrientation(loadTextFile(photo).value_or(""))));
}

} // namespace zizovu
