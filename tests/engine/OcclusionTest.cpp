#include "engine/render/Occlusion.h"
#include "engine/render/DrawList.h"

#include <gmock/gmock.h>

namespace zizovu {
namespace {

using Span = occlusion::Run;
using testing::ElementsAre;

constexpr PixelBox screen{0, 0, 200, 200};

/// An upright quad from (left, bottom) to (right, top) in pixels, showing a texture of `texels` whole.
std::array<Vertex, 4> quad(float left, float bottom, float right, float top, std::uint8_t alpha = 255)
{
    const std::array<std::uint8_t, 4> color{alpha, alpha, alpha, alpha};
    return {{{left, bottom, 0, 0, color},
             {right, bottom, 1, 0, color},
             {left, top, 0, 1, color},
             {right, top, 1, 1, color}}};
}

TEST(Occlusion, APlainQuadCoversTheWholePixelsInsideItAndItsScissor)
{
    EXPECT_THAT(occlusion::opaqueCover(quad(0.5, 10, 100.2, 12.7).data(), nullptr, {1, 1}, screen),
                ElementsAre(Span{10, 1, 100}, Span{11, 1, 100}));
    EXPECT_THAT(occlusion::opaqueCover(quad(0, 10, 100, 11).data(), nullptr, {1, 1}, {50, 0, 80, 200}),
                ElementsAre(Span{10, 50, 80}));

    auto turned = quad(0, 0, 100, 100);
    turned[1].y += 1;
    for (const auto& faded_or_turned : {quad(0, 0, 100, 100, 254), turned})
        EXPECT_TRUE(occlusion::opaqueCover(faded_or_turned.data(), nullptr, {1, 1}, screen).empty());
}

TEST(Occlusion, ATextureCoversWhereItsTexelsAndThoseFilteringMixesInAreOpaque)
{
    // 100 by 4 texels drawn at twice their size. Rows 0 and 1 are opaque from texel 10 to 90, rows 2 and 3 from 0 on.
    const std::vector<Span> runs{{0, 10, 90}, {1, 10, 90}, {2, 0, 90}, {3, 0, 90}};
    const auto cover = occlusion::opaqueCover(quad(0, 0, 200, 8).data(), &runs, {100, 4}, screen);
    // A pixel's centre falls between two rows of texels, which filtering mixes: up to pixel row 4 one of them is row
    // 0 or 1, from row 5 on both are rows 2 and 3. Where they stop at 10, pixel 21 is the first whose neighbours are
    // all opaque; where they reach the edge, the edge repeats outward.
    std::vector<Span> wanted;
    for (int y = 0; y < 8; ++y)
        wanted.push_back({y, y < 5 ? 21 : 0, 179});
    EXPECT_EQ(cover, wanted);
}

TEST(Occlusion, AQuadAroundACoverLeavesOutExactlyItsPixelsAndKeepsItsTexturePoints)
{
    const auto backdrop = quad(-10.5, -5, 120.25, 90);
    const auto cover = occlusion::joined({{20, 40, 100},
                                          {21, 30, 80},
                                          {22, 30, 80},
                                          {21, 100, 160},
                                          {40, 10, 20},
                                          {23, 0, 300},
                                          {23, 50, 60},
                                          {95, 0, 100}});
    EXPECT_THAT(cover, ElementsAre(Span{20, 40, 100}, Span{21, 30, 80}, Span{21, 100, 160}, Span{22, 30, 80},
                                   Span{23, 0, 300}, Span{95, 0, 100}));
    const auto pieces = occlusion::around(backdrop.data(), cover);
    ASSERT_FALSE(pieces.empty());

    const auto covered = [&](int x, int y) {
        return std::ranges::any_of(
            cover, [&](const Span& run) { return run.y == y && x >= run.left && x < run.right && x < 120 && y < 90; });
    };
    for (int y = -5; y < 90; ++y) {
        for (int x = -11; x < 121; ++x) {
            const float cx = x + 0.5F;
            const float cy = y + 0.5F;
            const bool inside = cx >= backdrop[0].x && cx < backdrop[3].x && cy >= backdrop[0].y;
            int drawn = 0;
            for (std::size_t piece = 0; piece < pieces.size(); piece += 4)
                drawn += cx >= pieces[piece].x && cx < pieces[piece + 3].x && cy >= pieces[piece].y &&
                         cy < pieces[piece + 3].y;
            ASSERT_EQ(drawn, inside && !covered(x, y) ? 1 : 0) << x << ", " << y;
        }
    }
    for (const auto& corner : pieces) {
        EXPECT_FLOAT_EQ(corner.u, (corner.x - backdrop[0].x) / (backdrop[3].x - backdrop[0].x));
        EXPECT_FLOAT_EQ(corner.v, (corner.y - backdrop[0].y) / (backdrop[3].y - backdrop[0].y));
    }
    EXPECT_TRUE(occlusion::around(backdrop.data(), {{100, 0, 50}}).empty());
}

} // namespace
} // namespace zizovu
