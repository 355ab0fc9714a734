#include "engine/render/Decoder.h"
#include "engine/render/Texture.h"
#include "tests/engine/Stage.h"

#include <gmock/gmock.h>

namespace zizovu {
namespace {

class Decoding_ : public Stage {
protected:
    Decoding_()
    {
        writeSheet();
        sheet = folder.path() / "game/sheets/bits.png";
    }

    Path sheet;
};

bool same(const Mipmapped& one, const Mipmapped& other)
{
    const auto equal = [](const Image& a, const Image& b) {
        return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
    };
    return equal(one.image, other.image) && std::ranges::equal(one.smaller, other.smaller, equal);
}

TEST_F(Decoding_, ASheetAskedForEarlyIsThePictureDecodedWhenFirstDrawn)
{
    const auto at_first_draw = withMipmaps(decodeImage(sheet).value());
    Decoder decoder;
    const auto early = decoder.request(sheet);
    while (!early->ready())
        std::this_thread::yield();
    ASSERT_TRUE(early->wait().has_value());
    EXPECT_TRUE(same(*early->wait(), at_first_draw));

    // One that no decoder has reached is decoded by whoever waits for it.
    Decoding late(sheet);
    EXPECT_FALSE(late.ready());
    EXPECT_TRUE(same(late.wait().value(), at_first_draw));
}

TEST_F(Decoding_, WhatIsLetGoBeforeItArrivesIsPassedOverAndFreed)
{
    std::vector<std::weak_ptr<Decoding>> dropped;
    std::shared_ptr<Decoding> kept;
    {
        Decoder decoder;
        for (int file = 0; file < 20; ++file)
            dropped.push_back(decoder.request(sheet));
        kept = decoder.request(sheet);
    }
    EXPECT_TRUE(std::ranges::all_of(dropped, &std::weak_ptr<Decoding>::expired));
    EXPECT_TRUE(kept->wait().has_value());

    // And a screen's sheet that the screen lets go of is gone at the next purge, with its pixels.
    std::weak_ptr<Texture> texture = engine.resources().preloadSheet("bits.plist");
    ASSERT_FALSE(texture.expired());
    engine.resources().purgeUnused();
    EXPECT_TRUE(texture.expired());
    EXPECT_EQ(engine.resources().report(), "0 textures, 0.0 MB");
    EXPECT_EQ(engine.resources().preloadSheet("none.plist"), nullptr);
    EXPECT_THAT(takeErrors(), testing::HasSubstr("none.plist"));
}

TEST_F(Decoding_, OnItsWayOutItFinishesWhatIsInHandAndLeavesTheRestToTheirWaiters)
{
    // Large enough that ten cannot all be decoded before the decoder goes.
    writeImage("game/large.png", 1024, 1024, [](int x, int y) {
        return Image::Pixel{static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(x ^ y), 0, 255};
    });
    std::vector<std::shared_ptr<Decoding>> queued;
    {
        Decoder decoder;
        for (int file = 0; file < 10; ++file)
            queued.push_back(decoder.request(folder.path() / "game/large.png"));
    }
    // One in hand for each of its threads, of which there are three at most.
    EXPECT_LE(std::ranges::count_if(queued, &Decoding::ready), 3);
    EXPECT_TRUE(std::ranges::all_of(queued, [](const auto& decoding) { return decoding->wait().has_value(); }));
}

} // namespace
} // namespace zizovu
