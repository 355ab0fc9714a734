/*
 * Runs the engine's resource loading against real files in a temporary folder, where "game" holds
 * what is shipped and "update" what may replace it. The suites share one fixture, Stage, under
 * several names. A test writes files, asks the engine's resources, labels or audio for them, and
 * then reads the log through takeErrors. Reading the log also empties it, so a test that compares
 * the whole text must first take the errors it caused earlier.
 */
#include "engine/Label.h"
#include "engine/PictureLibrary.h"
#include "engine/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"
#include "tests/engine/Stage.h"

#include <gmock/gmock.h>
#include <utf8cpp/utf8.h>

namespace zizovu {
namespace {

using testing::HasSubstr;
using Pictures = Stage;
using DataFiles = Stage;
using Labels = Stage;
using Sounds = Stage;

Image::Pixel gray(int, int)
{
    return {99, 99, 99, 255};
}

TEST_F(Pictures, AnUpdatedFileTakesThePlaceAndSizeOfASheetsPicture)
{
    writeSheet();
    auto& resources = engine.resources();
    const auto sheet = resources.picture("red.png").texture;
    // The sheet's pictures are found whatever extension is asked for.
    EXPECT_EQ(resources.picture("blue.jpg").texture, sheet);

    EXPECT_EQ(resources.picture("half.png").visible, (Rect{{26, 2}, {18, 20}}));

    writeImage("update/red.png", 40, 40, gray);
    writeImage("game/blue.png", 40, 40, gray);
    writeImage("update/half.png", 40, 40, gray);
    // Pictures already looked up are cached, so the new files count from here on.
    resources.dropCaches();
    EXPECT_EQ(resources.picture("red.png").texels.size, Size(40, 40));
    EXPECT_EQ(resources.picture("red.png").size, Size(10, 10));
    EXPECT_EQ(resources.picture("blue.png").texels.size, Size(20, 20));
    // The sheet's trim was of the sheet's pixels.
    EXPECT_EQ(resources.picture("half.png").visible, std::nullopt);
}

// A trim is left, top, width and height within the picture. "wide" fails because 2 + 9 exceeds its
// width of 10. A bad trim costs the picture its visible area, not the picture itself.
TEST_F(Pictures, ATrimThatDoesNotFitItsPictureIsLoggedAndThePictureKeptWhole)
{
    std::filesystem::create_directory(folder.path() / "update/sheets");
    writeImage("update/sheets/odd.png", 20, 20, gray);
    folder.write("update/sheets/odd.json", R"({"pictures": {
        "wide": {"x": 0, "y": 0, "w": 10, "h": 10, "trim": [2, 0, 9, 10]},
        "negative": {"x": 0, "y": 0, "w": 10, "h": 10, "trim": [-1, 0, 5, 5]},
        "short": {"x": 0, "y": 0, "w": 10, "h": 10, "trim": [0, 0, 5]},
        "words": {"x": 0, "y": 0, "w": 10, "h": 10, "trim": ["a", 0, 5, 5]},
        "fitting": {"x": 10, "y": 10, "w": 10, "h": 10, "trim": [0, 2, 10, 8]}}})");
    auto& resources = engine.resources();
    for (const auto* name : {"wide", "negative", "short", "words"}) {
        const auto picture = resources.picture(std::string(name) + ".png");
        EXPECT_TRUE(picture) << name;
        EXPECT_EQ(picture.visible, std::nullopt) << name;
    }
    // The visible area is in pixels of the whole sheet, counted from its lower edge. The picture
    // starts at 10, 10 in a sheet 20 high, so the trim ends at row 10 + 2 + 8 = 20 from the top,
    // which is 0 from the bottom.
    EXPECT_EQ(resources.picture("fitting.png").visible, (Rect{{10, 0}, {10, 8}}));
    const auto errors = takeErrors();
    for (const auto* name : {"wide", "negative", "short", "words"})
        EXPECT_THAT(errors, HasSubstr(std::string("the trim of ") + name + " does not lie within it"));
}

TEST_F(Pictures, WhatIsMissingBrokenOrOutsideIsLoggedAndEmpty)
{
    writeImage("secret.png", 4, 4, gray);
    folder.write("update/sheets/broken.json", "{");
    writeSheet();
    EXPECT_TRUE(engine.resources().picture("red.png"));
    // This also drains the log, which the exact comparisons below depend on.
    EXPECT_THAT(takeErrors(), HasSubstr("broken.json"));
    // Neither a path that climbs out of the data folders nor an absolute one may reach secret.png,
    // although the file exists. Both are logged just like a missing name.
    for (const auto& name :
         {std::string("none.png"), std::string("../secret.png"), (folder.path() / "secret.png").string()}) {
        EXPECT_FALSE(scene.add<Sprite>({}, name).picture());
        EXPECT_EQ(takeErrors(), name + "\n");
    }
}

// The files have no extension, so their kind must be told from their content. The limit applies to
// the longer side and is inclusive: 60 by 30 passes at 60 and fails at 59.
TEST_F(Pictures, AFileFromOutsideMustBeSmallAndWhole)
{
    writeImage("head", 60, 30, gray);
    folder.write("cut", loadTextFile(folder.path() / "head")->substr(0, 60));
    folder.write("page", "<html>");
    // A GIF whose screen is 8 by 8 pixels and its frame 12000 by 12000: its header does not tell what it decodes to.
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end. The
    // frame's sides are stored low byte first: e0 2e is 0x2ee0, or 12000.
    folder.write("frame", "GIF89a\x08\x00\x08\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
                          "\x2c\x00\x00\x00\x00\xe0\x2e\xe0\x2e\x00\x02\x02\x44\x01\x00\x3b"s);
    auto& resources = engine.resources();
    EXPECT_EQ(resources.pictureFromFile(folder.path() / "head", 60).size, Size(60, 30));
    EXPECT_FALSE(resources.pictureFromFile(folder.path() / "head", 59));
    for (const auto* name : {"cut", "page", "none", "frame"})
        EXPECT_FALSE(resources.pictureFromFile(folder.path() / name)) << name;
}

// Covers a broken sheet, broken loose files standing in for pictures of a sheet, and a broken
// loose file with a loose shipped counterpart. Each must fall back without leaving a half-loaded
// picture behind.
TEST_F(Pictures, AnUpdatesPictureThatCannotBeDecodedGivesWayToTheShippedOne)
{
    markUpdate();
    writeSheet();
    writeImage("game/loose.png", 8, 8, gray);
    // Sixty bytes keep a PNG's signature and header, 33 bytes together, so the size can still be
    // read and the failure comes later, in decoding.
    const auto cut = [&](const std::string& file) { return loadTextFile(folder.path() / file)->substr(0, 60); };
    folder.write("update/sheets/bits.json", *loadTextFile(folder.path() / "game/sheets/bits.json"));
    folder.write("update/sheets/bits.png", cut("game/sheets/bits.png"));
    folder.write("update/red.png", cut("game/loose.png"));
    folder.write("update/loose.png", cut("game/loose.png"));
    folder.write("update/blue.png", "<html>");

    auto& resources = engine.resources();
    // The second round asks again after a purge. The picture in red is still held while the purge
    // runs, so its sheet is spared, whereas nothing here holds loose.png.
    for (int round = 0; round < 2; ++round) {
        const auto red = resources.picture("red.png");
        EXPECT_EQ(red.texels.size, Size(20, 20));
        EXPECT_EQ(resources.picture("blue.png").texture, red.texture);
        EXPECT_EQ(resources.picture("loose.png").size, Size(8, 8));
        resources.purgeUnused();
    }
    const auto errors = takeErrors();
    // One line for each of the four bad files, although they were asked for twice: a fault is not
    // logged again in the second round.
    EXPECT_EQ(std::ranges::count(errors, '\n'), 4) << errors;
    for (const auto* file : {"update/sheets/bits.png", "update/red.png", "update/loose.png", "update/blue.png"})
        EXPECT_THAT(errors, HasSubstr(std::string(file) + " from the update: it ")) << file;
    EXPECT_THAT(errors, HasSubstr(shipped_serves));
}

/// The PNG file's header says it is `width` by `height` pixels, whatever its pixels.
void claimSize(const TempFolder& folder, const Path& name, std::uint32_t width, std::uint32_t height)
{
    auto bytes = loadTextFile(folder.path() / name).value();
    // PNG numbers are stored high byte first: 12000 is 0x00002ee0 and becomes 00 00 2e e0.
    const auto put = [&](std::size_t at, std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte)
            bytes[at + byte] = static_cast<char>(value >> (24 - 8 * byte));
    };
    // After the signature, the header chunk: its length, "IHDR", the width and height, five bytes more, its CRC.
    put(16, width);
    put(20, height);
    // The checksum has to match the new numbers, or a decoder could reject the file for that and
    // the size would never be tested. It covers the chunk's type and its 13 data bytes, 12 to 28,
    // but not the length before them.
    std::uint32_t crc = ~0U;
    for (std::size_t at = 12; at < 29; ++at) {
        // Going through an unsigned byte keeps a negative char from setting the upper bits.
        crc ^= static_cast<std::uint8_t>(bytes[at]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1)));
    }
    // CRC-32 starts from all ones and is stored inverted.
    put(29, ~crc);
    folder.write(name, bytes);
}

// The size is judged by the header alone: the pixels behind both headers are small and whole, so a
// loader that looked at them first would report something else.
TEST_F(Pictures, AnUpdatesPictureLargerThanAnySheetIsRefusedBeforeItIsDecoded)
{
    markUpdate();
    writeSheet();
    writeImage("update/red.png", 8, 8, gray);
    claimSize(folder, "update/red.png", 12000, 12000);
    folder.write("update/sheets/bits.json", *loadTextFile(folder.path() / "game/sheets/bits.json"));
    writeImage("update/sheets/bits.png", 48, 48, gray);
    // One pixel above the limit, in height alone. The message expected below shows 4097, so a side
    // of 4096 is the largest allowed.
    claimSize(folder, "update/sheets/bits.png", 48, largest_update_side + 1);

    auto& resources = engine.resources();
    // The sheet is refused first and the shipped one loaded in its place. When red.png is refused
    // in turn, it comes from that same texture, not from a second copy.
    const auto shipped = resources.preloadSheet("bits.plist");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->size(), Size(48, 48));
    const auto red = resources.picture("red.png");
    EXPECT_EQ(red.texture, shipped);
    EXPECT_EQ(red.texels.size, Size(20, 20));
    const auto errors = takeErrors();
    EXPECT_THAT(errors, HasSubstr("update/red.png from the update: it is 12000 by 12000 pixels"));
    EXPECT_THAT(errors, HasSubstr("update/sheets/bits.png from the update: it is 48 by 4097 pixels"));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 2) << errors;
}

TEST_F(Pictures, AnUpdatesSheetIsDecodedOffTheMainThreadAndReachesTheDriverOnlyWhole)
{
    markUpdate();
    writeSheet();
    folder.write("update/sheets/bits.json", *loadTextFile(folder.path() / "game/sheets/bits.json"));
    writeImage("update/sheets/bits.png", 48, 48, gray);
    auto& resources = engine.resources();
    {
        const auto whole = resources.preloadSheet("bits.plist");
        // The decoding thread may already have finished by now, so both states are right.
        EXPECT_TRUE(whole->decoding() || whole->decoded());
        EXPECT_EQ(resources.picture("red.png").texture, whole);
    }

    // The block above has ended, so the test no longer holds the good texture when the caches are
    // dropped and the sheet is loaded afresh.
    folder.write("update/sheets/bits.png", loadTextFile(folder.path() / "game/sheets/bits.png")->substr(0, 60));
    resources.dropCaches();
    const auto broken = resources.preloadSheet("bits.plist");
    // The outcome is known only once the other thread is done. Asking earlier would make the
    // checks below depend on timing.
    while (broken->decoding())
        std::this_thread::yield();
    // A sheet that failed is not offered as decoded, and the next lookup must move on to another
    // texture.
    EXPECT_EQ(resources.decodedSheet(), nullptr);
    EXPECT_NE(resources.picture("red.png").texture, broken);
    EXPECT_THAT(takeErrors(), HasSubstr("update/sheets/bits.png from the update: it cannot be decoded"));
}

TEST_F(Pictures, APurgeSparesWhatIsInUse)
{
    writeSheet();
    auto& sprite = scene.add<Sprite>({}, "red.png");
    // A weak pointer watches the texture without counting as a user, which a shared one would, and
    // the purge would then never free it.
    const std::weak_ptr texture = sprite.picture().texture;
    engine.resources().purgeUnused();
    EXPECT_EQ(engine.resources().picture("blue.png").texture, texture.lock());
    sprite.removeFromParent();
    // A removed node lives until the end of a step, and the sprite holds the texture until then.
    step();
    engine.resources().purgeUnused();
    EXPECT_TRUE(texture.expired());
}

TEST_F(DataFiles, AreParsedOnceAndFaultsNameTheFile)
{
    int parses = 0;
    const auto load = [&](std::string_view file) {
        return engine.resources().parsed<int>(file, [&](const Json& source) {
            ++parses;
            // A missing number makes value() throw, so wrong.json, which is sound JSON, fails
            // inside the callback, while cut.json fails before it.
            return json::integer(source, "n").value();
        });
    };
    folder.write("game/good.json", R"({"n": 7})");
    EXPECT_EQ(*load("good.json") + *load("good.json"), 14);
    EXPECT_EQ(parses, 1);

    folder.write("game/cut.json", R"({"n": )");
    folder.write("game/wrong.json", R"({"m": 7})");
    for (const auto* file : {"cut.json", "wrong.json", "none.json"}) {
        EXPECT_FALSE(load(file));
        EXPECT_THAT(takeErrors(), HasSubstr(file));
    }
}

TEST_F(DataFiles, OneFromAnUpdateThatCannotBeReadGivesWayToTheShippedOne)
{
    markUpdate();
    const auto load = [&](std::string_view file) {
        const auto n = engine.resources().parsed<int>(
            file, [&](const Json& source) { return json::integer(source, "n").value(); });
        // Zero stands for "nothing loaded", which none of the files' numbers can be mistaken for.
        return n ? *n : 0;
    };
    folder.write("game/it.json", R"({"n": 7})");
    folder.write("update/it.json", R"({"n": )");
    folder.write("update/new.json", R"({"m": 8})");
    EXPECT_EQ(load("it.json"), 7);
    // This file has no shipped counterpart, so there is nothing to fall back on.
    EXPECT_EQ(load("new.json"), 0);
    EXPECT_THAT(takeErrors(), testing::AllOf(HasSubstr("it.json from the update: "), HasSubstr(shipped_serves),
                                             HasSubstr("new.json from the update: ")));
}

// At size 10 a Chinese character is 10 wide and four fill a line. Closing marks may not begin a
// line nor opening ones end it, and a number stays with the character after it: 120个 moves down
// whole. A run without any break is cut where it is full. A carriage return with its line feed is
// one break, and an invalid byte becomes U+FFFD.
TEST_F(Labels, LinesBreakWhereAReaderExpects)
{
    const TextStyle four_wide{.size = 10, .wrap_width = 40};
    for (const auto& [text, lines] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"一二三四五", "一二三四|五"},
             {"一二三四，五", "一二三|四，五"},
             {"一二三（四）", "一二三|（四）"},
             {"一二三1200个", "一二三|1200个"},
             {"获取120个宝石", "获取|120个宝|石"},
             {"一二三4元", "一二三|4元"},
             {"level up now", "level up|now"},
             {"0000000000", "000000|0000"},
             {"一\r\n二\xff", "一|二\ufffd"},
         }) {
        const auto layout = layOutText(text, *engine.resources().font(four_wide), four_wide);
        std::string broken;
        float y = layout.glyphs.front().at.y;
        for (const auto& glyph : layout.glyphs) {
            // The exchange stores the new height and yields the previous one, so a bar is added
            // just where a glyph starts a new line.
            if (std::exchange(y, glyph.at.y) != glyph.at.y)
                broken += '|';
            utf8::append(glyph.code, broken);
        }
        EXPECT_EQ(broken, lines);
    }
}

TEST_F(Labels, ShrinkToTheirLimits)
{
    auto& line = scene.add<Label>({}, "一二", TextStyle{.size = 20, .max_width = 50});
    EXPECT_EQ(line.size(), Size(40, 26));
    line.setText("一二三四五");
    // Five characters of 20 would be 100 wide. Halving them to fit 50 also halves the height, from
    // 26 to 13.
    EXPECT_EQ(line.size(), Size(50, 13));

    auto& block =
        scene.add<Label>({}, "一二三四五六七八九十", TextStyle{.size = 20, .wrap_width = 80, .max_height = 50});
    EXPECT_EQ(block.lineCount(), 2);
    EXPECT_NEAR(block.size().width, 80, 0.01);
    EXPECT_LE(block.size().height, 50);
}

// Destroying a typeface must not abandon paints in progress: every future is ready, without
// waiting, once the destructor has returned.
TEST_F(Labels, GlyphsAskedForAsTheirTypefaceGoesAreStillPainted)
{
    std::vector<GlyphKey> glyphs;
    for (const char32_t code : std::u32string_view(U"字A"))
        for (const bool outline : {false, true})
            glyphs.push_back({code, 30, outline});
    Typeface lasting(engine.log());
    std::vector<std::shared_future<Image>> painted;
    {
        Typeface going(engine.log());
        for (const auto& glyph : glyphs)
            painted.push_back(going.paint(glyph));
    }
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        ASSERT_EQ(painted[index].wait_for(std::chrono::seconds(0)), std::future_status::ready);
        const auto& image = painted[index].get();
        EXPECT_EQ(image.pixels, lasting.paint(glyphs[index]).get().pixels);
        // Two blank images would also be equal, so at least one fully opaque pixel is required.
        EXPECT_TRUE(std::ranges::any_of(image.pixels, [](Image::Pixel pixel) { return pixel.a == UINT8_MAX; }));
    }
}

TEST_F(Labels, BitmapFontsComeFromAFileOrAGridAndNameWhatTheyLack)
{
    writeSheet();
    folder.write(
        "game/fonts/clock.json",
        R"({"height": 12, "advance": 8, "glyphs": {"0": "red.png", "时": {"picture": "blue.png", "advance": 3}}})");
    auto& clock = scene.add<Label>({}, "0时0", TextStyle{.font = "clock.fnt"});
    // The 时 has its own advance and the zeros take the font's: 8 + 3 + 8 = 19.
    EXPECT_EQ(clock.size(), Size(19, 12));
    EXPECT_EQ(scene.add<Label>({}, "303", TextStyle{.font = "red.png", .glyph_size = {5, 5}}).size(), Size(15, 5));

    // The font has no 7, and the error must name the font that lacks it.
    clock.setText(7);
    EXPECT_THAT(takeErrors(), HasSubstr("clock.fnt"));
    // A font that cannot be found still leaves the text visible in some other one.
    EXPECT_GT(scene.add<Label>({}, "7", TextStyle{.font = "none.fnt"}).size().width, 0);
    EXPECT_EQ(takeErrors(), "fonts/none.json\n");
}

TEST_F(Sounds, PlayAlikeWithAndWithoutADevice)
{
    using namespace std::literals;
    // Four samples of 8 bits at 8000 Hz.
    folder.write("game/win.wav", "RIFF(\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0@\x1f\0\0@\x1f\0\0\1\0\x08\0"
                                 "data\4\0\0\0wxyz"sv);
    auto& audio = engine.audio();
    for (const auto& [driver, opens] : {std::pair{"no_such_driver", false}, {"dummy", true}}) {
        // SDL reads the variable when audio is opened, so it has to be set before that.
        setenv("SDL_AUDIODRIVER", driver, 1);
        EXPECT_EQ(audio.open(), opens);
        std::string played;
        // The string is new in each round, so the callback must be set again before anything
        // plays.
        audio.onPlay([&](std::string_view file) { played += file; });
        audio.playMusic("win.wav", true);
        audio.playEffect("win.wav");
        audio.playEffect("none.mp3");
        // The music and the effect are reported even when no device opened. The missing file is
        // logged but not reported as played.
        EXPECT_EQ(played, "win.wavwin.wav");
        EXPECT_EQ(audio.music(), "win.wav");
        EXPECT_EQ(takeErrors(), "none.mp3\n");
    }
}

} // namespace

} // namespace zizovu
