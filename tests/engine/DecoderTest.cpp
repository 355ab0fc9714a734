/*
 * Checks decoding on background threads: a picture requested ahead equals one decoded on the spot,
 * abandoned requests are freed, and a limited number are kept ready. The fixture writes one small
 * sheet into the test's folder, and the tests ask a Decoder for it and watch the shared Decoding
 * handles that come back. Letting go of the last handle abandons the request, and wait() decodes
 * on the caller's thread if no decoder has got there. Some tests also go through the engine's
 * resources, where a texture holds the pending work.
 */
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
    // The ranges form of equal compares lengths too, so a missing or extra smaller copy makes the
    // two differ.
    return equal(one.image, other.image) && std::ranges::equal(one.smaller, other.smaller, equal);
}

TEST_F(Decoding_, ASheetAskedForEarlyIsThePictureDecodedWhenFirstDrawn)
{
    const auto at_first_draw = withMipmaps(decodeImage(sheet).value());
    Decoder decoder;
    const auto early = decoder.request(sheet);
    // Calling wait() at once could decode on this thread, so the test polls until the decoder
    // itself has delivered.
    while (!early->ready())
        std::this_thread::yield();
    ASSERT_TRUE(early->wait().has_value());
    EXPECT_TRUE(same(*early->wait(), at_first_draw));

    // One that no decoder has reached is decoded by whoever waits for it.
    Decoding late(sheet, used_mipmaps);
    EXPECT_FALSE(late.ready());
    EXPECT_TRUE(same(late.wait().value(), at_first_draw));
}

TEST_F(Decoding_, WhatIsLetGoBeforeItArrivesIsPassedOverAndFreed)
{
    std::vector<std::weak_ptr<Decoding>> dropped;
    std::shared_ptr<Decoding> kept;
    {
        // The inner scope ends the decoder before the checks, so that none of its threads can
        // still be holding a dropped picture.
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
    // One in hand for each of its threads, of which there are as many as it may decode ahead.
    EXPECT_LE(std::ranges::count_if(queued, &Decoding::ready), static_cast<std::ptrdiff_t>(Decoder::most_ahead));
    // Whatever the decoder left undone is decoded here, inside wait(), so every handle must still
    // give a picture.
    EXPECT_TRUE(std::ranges::all_of(queued, [](const auto& decoding) { return decoding->wait().has_value(); }));
}

TEST_F(Decoding_, OnlyAFewAreDecodedAheadOfWhatTakesThem)
{
    Decoder decoder;
    std::vector<std::shared_ptr<Decoding>> held;
    for (std::size_t file = 0; file < 2 * Decoder::most_ahead; ++file)
        held.push_back(decoder.request(sheet));
    const auto readyOnes = [&] {
        return std::ranges::count_if(held, [](const auto& one) { return one && one->ready(); });
    };
    const auto waitForReady = [&](std::ptrdiff_t count) {
        // Gives up after 5000 sleeps of at least 1 ms each, so a decoder that stalls fails the
        // check that follows and does not hang the test.
        for (int tries = 0; readyOnes() < count && tries < 5000; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    waitForReady(Decoder::most_ahead);
    const auto start = std::chrono::steady_clock::now();
    // A decoder that ignored its limit would use this pause to get further than most_ahead.
    std::this_thread::sleep_for(Decoder::longest_wait / 5);
    // Unless the machine was so slow that the first ones stopped counting.
    const auto ready = readyOnes();
    const bool in_time = std::chrono::steady_clock::now() - start < Decoder::longest_wait;
    // Twice most_ahead were requested, so half of them is exactly the limit.
    EXPECT_TRUE(ready == std::ssize(held) / 2 || !in_time) << ready;

    // Taken by the driver, they make room for the rest.
    for (auto& one : held)
        if (one->ready())
            one.reset();
    std::erase(held, nullptr);
    waitForReady(std::ssize(held));
    EXPECT_EQ(readyOnes(), std::ssize(held));
}

TEST_F(Decoding_, ASheetWhosePicturesAreNeverDrawnSmallIsDecodedWithoutSmallerCopies)
{
    // Of these three, just the JSON value false turns the copies off; a missing key and the string
    // "no" both leave used_mipmaps of them.
    for (const auto& [index, copies] : std::vector<std::pair<std::string, std::size_t>>{
             {R"({"scale": 2, "pictures": {"a": {"x": 0, "y": 0, "w": 48, "h": 48}}})", used_mipmaps},
             {R"({"scale": 2, "mipmaps": "no", "pictures": {"a": {"x": 0, "y": 0, "w": 48, "h": 48}}})", used_mipmaps},
             {R"({"scale": 2, "mipmaps": false, "pictures": {"a": {"x": 0, "y": 0, "w": 48, "h": 48}}})", 0},
         }) {
        folder.write("game/sheets/bits.json", index);
        // The same sheet name is rewritten on each round, so the index read before has to be
        // forgotten first.
        engine.resources().dropCaches();
        const auto texture = engine.resources().preloadSheet("bits.plist");
        ASSERT_NE(texture, nullptr);
        auto work = texture->takeWork();
        ASSERT_EQ(work.size(), 1U);
        const auto& decoded = std::get<std::shared_ptr<Decoding>>(work.front())->wait();
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->smaller.size(), copies) << index;
    }
}

} // namespace
} // namespace zizovu
