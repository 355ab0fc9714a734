/*
 * Checks the CPU-made smaller levels of an image by feeding one-pixel-high grey rows to halved and
 * comparing red values, then by listing the sizes withMipmaps returns.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

namespace zizovu {
namespace {

Image row(std::vector<std::uint8_t> greys)
{
    auto image = Image::blank(static_cast<int>(greys.size()), 1);
    for (int x = 0; x < image.width; ++x)
        image.at(x, 0) = {greys[x], greys[x], greys[x], 255};
    return image;
}

std::vector<int> greysOf(const Image& image)
{
    std::vector<int> greys;
    for (const auto& pixel : image.pixels)
        greys.push_back(pixel.r);
    return greys;
}

// As the driver's own filter would make them: an even side pairs its pixels, an odd one drifts, a single one stays.
TEST(Mipmaps, EachLevelSamplesTheCentresOfTheOneAbove)
{
    // Five pixels become two, so each new one spans 2.5 old ones. The first centre lies at 1.25, a
    // quarter 0 and three quarters 50, which is 37.5 and rounds to 38.
    for (const auto& [greys, half] : std::vector<std::pair<std::vector<std::uint8_t>, std::vector<int>>>{
             {{0, 255, 100, 200}, {128, 150}},
             {{0, 90, 180}, {90}},
             {{0, 50, 100, 150, 200}, {38, 163}},
             {{77}, {77}},
         }) {
        EXPECT_EQ(greysOf(halved(row(greys))), half) << greys.size();
    }
}

TEST(Mipmaps, OnlyTheUsedLevelsAreMadeAndNoneBelowAPixel)
{
    const auto sizes = [](const Mipmapped& made) {
        std::vector<std::pair<int, int>> found;
        for (const auto& level : made.smaller)
            found.emplace_back(level.width, level.height);
        return found;
    };
    // Sides halve rounding down, and the 1 by 1 level that could follow 2 by 1 is left out.
    EXPECT_EQ(sizes(withMipmaps(Image::blank(10, 7))), (std::vector<std::pair<int, int>>{{5, 3}, {2, 1}}));
    EXPECT_EQ(sizes(withMipmaps(Image::blank(2, 1))), (std::vector<std::pair<int, int>>{{1, 1}}));
}

} // namespace
} // namespace zizovu
