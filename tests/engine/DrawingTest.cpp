/*
 * Draws small scenes into an offscreen window and compares chosen pixels, or whole frames, with
 * what blending, clipping, scaling, text and shaders should give. The tests place blocks of the
 * sheet's pictures in the scene, then call frame() or expectColors(), which open the window on
 * first use and keep it for later frames. Pictures captured before that first frame therefore
 * exist before any window does. The design area is 100 by 100, with y counted upwards both in the
 * scene and in the images read back.
 */
#include "engine/Capture.h"
#include "engine/Clip.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Window.h"
#include "engine/render/DrawList.h"
#include "tests/engine/Stage.h"

#include <gmock/gmock.h>

namespace zizovu {
namespace {

class Drawing : public Stage {
protected:
    struct Probe {
        int x;
        int y;
        std::uint32_t color;
    };

    Drawing() { writeSheet(); }

    // Anchoring at the corner makes area the exact rectangle covered, so the probes can be worked
    // out from it directly.
    Sprite& block(Node& parent, std::string_view picture, Rect area)
    {
        return parent.add<Sprite>({.at = area.origin, .anchor = {0, 0}, .size = area.size}, picture);
    }

    /// The window comes only now, after all that the test has built and captured.
    Image frame()
    {
        // Later calls reuse the window, so what it has already uploaded, such as glyphs, carries
        // over from one frame to the next.
        if (!window)
            window.emplace(engine, WindowOptions{.offscreen = true});
        window->draw();
        return window->readFrame();
    }

    void expectColors(std::initializer_list<Probe> probes, int tolerance = 2)
    {
        const auto image = frame();
        for (const auto& [x, y, hex] : probes) {
            const auto [r, g, b, a] = image.at(x, y);
            const auto wanted = rgb(hex);
            // Each channel may be off by the tolerance, which absorbs rounding in the blending;
            // alpha is not compared.
            EXPECT_LE(std::max({std::abs(r - wanted.r), std::abs(g - wanted.g), std::abs(b - wanted.b)}), tolerance)
                << fmt::format("({}, {}) is {:02x}{:02x}{:02x}, not {:06x}", x, y, r, g, b, hex);
        }
    }

    std::optional<Window> window;
};

TEST_F(Drawing, OneSheetIsOneCallAllLabelsAnotherAndWhatCannotShowIsLeftOut)
{
    block(scene, "red.png", {{0, 0}, {10, 10}});
    block(scene, "blue.png", {{0, 0}, {10, 10}}).setBlend(Blend::add);
    block(scene, "red.png", {{100, 0}, {10, 10}});
    block(scene, "red.png", {{0, 0}, {10, 10}}).setOpacity(0);
    scene.add<Label>({.at = {50, 50}}, "甲 a", TextStyle{.size = 18, .outline = black});
    scene.add<Label>({.at = {50, 50}}, "乙", TextStyle{.size = 14, .color = black});
    DrawList list;
    engine.record(list);
    ASSERT_EQ(list.batches.size(), 2);
    // Two of the four blocks count: the one at x = 100 starts where the design area ends, and the
    // last has opacity 0. Additive blending does not split the batch.
    EXPECT_EQ(list.batches[0].quads, 2);
    // The outlined label has two visible glyphs, each drawn as outline and fill, which makes four;
    // the space adds nothing, and the plain glyph is the fifth.
    EXPECT_EQ(list.batches[1].quads, 5);
}

TEST_F(Drawing, BlendsShadersAndInheritance)
{
    block(scene, "blue.png", {{0, 0}, {100, 100}});
    block(scene, "half.png", {{0, 50}, {100, 50}}).setFlipped(true);
    // The parent's opacity passes to the child: 128 of 255 red over blue leaves 0x80 red and 0x7f
    // blue.
    block(scene.add({.opacity = 128}), "red.png", {{0, 0}, {10, 10}});
    block(scene, "red.png", {{10, 0}, {10, 10}}).setBlend(Blend::add);
    auto& grayed = scene.add();
    grayed.setGray(true);
    // Gray is inherited from the parent as well. Pure red becomes 0.299 * 255, about 76 or 0x4c,
    // in each channel.
    block(grayed, "red.png", {{20, 0}, {10, 10}});
    for (const int strength : {0, 1}) {
        auto& flash = block(scene, "red.png", {{30 + 10 * strength, 0}, {10, 10}});
        // With this shader opacity sets how much white is mixed in, not how much shows through: 0
        // leaves plain red, and 128 gives ff8080 with no blue from behind.
        flash.setShader(Shader::overlay);
        flash.setOpacity(128.0F * strength);
    }
    // The layer's own 128 darkens the blue to 0x7f but is not handed down, so the child at x = 70
    // stays full red.
    block(scene.add<ColorLayer>({.at = {60, 0}}, Size{20, 10}, black, 128), "red.png", {{10, 0}, {10, 10}});
    expectColors({{25, 75, 0x0000ff},
                  {75, 75, 0xff0000},
                  {5, 5, 0x80007f},
                  {15, 5, 0xff00ff},
                  {25, 5, 0x4c4c4c},
                  {35, 5, 0xff0000},
                  {45, 5, 0xff8080},
                  {65, 5, 0x00007f},
                  {75, 5, 0xff0000}});
}

TEST_F(Drawing, ANineSliceKeepsItsMarginsAndTheDesignAreaIsShownWhole)
{
    // The 100 by 100 design area is scaled by 2 and centred in 300 by 200, so it covers x from 50
    // to 250 and leaves black bars on both sides.
    engine.setFrameSize({300, 200});
    block(scene, "frame.png", {{0, 0}, {100, 100}});
    block(scene, "red.png", {{90, 0}, {50, 10}});
    // The green margin must stay thin although the picture is stretched: it shows 1 unit in from
    // the left and has given way to white by 5. The red block runs on to 140 but is cut at 100,
    // which is pixel 250.
    expectColors({{48, 100, 0},
                  {52, 100, 0x00ff00},
                  {60, 100, 0xffffff},
                  {150, 197, 0x00ff00},
                  {150, 190, 0xffffff},
                  {248, 5, 0xff0000},
                  {252, 5, 0}});
}

TEST_F(Drawing, ABackdropShowsWhereverTheOpaquePicturesOverItDoNot)
{
    // A captured picture knows which of its pixels came out opaque only from what was drawn into it.
    auto holder = engine.make();
    block(*holder, "red.png", {{0, 0}, {50, 50}});
    block(*holder, "half.png", {{50, 0}, {50, 50}});
    // Drawing something translucent over opaque pixels leaves them opaque, which the probe at (10,
    // 10) checks.
    block(*holder, "red.png", {{0, 0}, {20, 20}}).setOpacity(128);
    const auto captured = renderToPicture(*holder, {.size = {100, 50}});

    block(scene, "blue.png", {{0, 0}, {100, 100}});
    block(scene, "red.png", {{0, 0}, {100, 100}}).setOpacity(128);
    block(scene, "half.png", {{0, 50}, {100, 50}});
    scene.add<Sprite>({.at = {0, 0}, .anchor = {0, 0}, .size = {100, 50}}, captured);
    // At (90, 25) and (75, 75) the clear halves of half.png must let the mix of red and blue below
    // show through.
    expectColors({{25, 75, 0xff0000},
                  {75, 75, 0x80007f},
                  {25, 25, 0xff0000},
                  {60, 25, 0xff0000},
                  {90, 25, 0x80007f},
                  {10, 10, 0xff0000}});
}

TEST_F(Drawing, AShrunkPictureIsAveragedNotSampled)
{
    writeImage("game/stripes.png", 64, 64, [](int x, int) {
        // One column in four is white, so the average is 255 / 4, about 64 or 0x40. Sampling
        // single pixels at a quarter of the size would give pure black or pure white.
        return x % 4 ? Image::Pixel{0, 0, 0, 255} : Image::Pixel{255, 255, 255, 255};
    });
    block(scene, "stripes.png", {{0, 0}, {16, 16}});
    // A picture drawn into a texture is averaged from the pixels that it came out with.
    auto painter = engine.make();
    block(*painter, "stripes.png", {{0, 0}, {64, 64}});
    const auto painted = renderToPicture(*painter, {.size = {64, 64}, .density = 1});
    // The capture has to outlive the nodes it was taken from, which are gone before the window
    // opens.
    painter.reset();
    scene.add<Sprite>({.at = {50, 0}, .scale = 0.25F, .anchor = {0, 0}}, painted);
    expectColors({{8, 8, 0x404040}, {58, 8, 0x404040}});
}

TEST_F(Drawing, ASheetKeptFromMipmapsIsStillAveragedWhereAWindowShowsItSmall)
{
    writeImage("game/sheets/lines.png", 64, 64, [](int x, int) {
        return x % 4 ? Image::Pixel{0, 0, 0, 255} : Image::Pixel{255, 255, 255, 255};
    });
    folder.write("game/sheets/lines.json",
                 R"({"scale": 1, "mipmaps": false, "pictures": {"lines": {"x": 0, "y": 0, "w": 64, "h": 64}}})");
    block(scene, "lines.png", {{0, 0}, {64, 64}});
    block(scene, "lines.png", {{70, 0}, {16, 16}});
    // At full size the stripes stay sharp, white at column 0 and black at column 1, while the copy
    // at a quarter of the size is averaged to 0x40.
    expectColors({{0, 40, 0xffffff}, {1, 40, 0x000000}, {78, 8, 0x404040}});
}

TEST_F(Drawing, APictureDrawnOnlyOverItsTrimLooksTheSameAtAnySize)
{
    // An odd sheet, so that each halving drifts, and a square whose edges lie off the grid of every mipmap.
    writeImage("game/sheets/spot.png", 125, 123, [](int x, int y) {
        return x >= 43 && x < 82 && y >= 40 && y < 85 ? Image::Pixel{200, 40, 90, 255} : Image::Pixel{};
    });
    folder.write(
        "game/sheets/spot.json",
        R"({"scale": 2, "pictures": {"spot": {"x": 0, "y": 0, "w": 125, "h": 123, "trim": [35, 30, 55, 61]}}})");
    auto& spot = scene.add<Sprite>({}, "spot.png");
    const auto trimmed = spot.picture();
    // The trim counts y from the top and visible counts it from the bottom: 123 - 30 - 61 = 32.
    ASSERT_EQ(trimmed.visible, (Rect{{35, 32}, {55, 61}}));
    auto whole = trimmed;
    // Without a visible part the whole picture is drawn, clear borders included, which gives the
    // reference frame.
    whole.visible.reset();

    for (const float scale : {0.11F, 0.26F, 0.4F, 0.63F, 1.0F, 1.7F})
        for (const float rotation : {0.0F, 35.0F}) {
            spot.setScale(scale);
            spot.setRotation(rotation);
            spot.setPosition({50.3F, 49.6F});
            spot.setPicture(whole);
            const auto expected = frame();
            spot.setPicture(trimmed);
            EXPECT_TRUE(frame().pixels == expected.pixels) << "at " << scale << " turned " << rotation;
        }
}

TEST_F(Drawing, APictureWhoseHeaderPromisesWhatItsBodyLacksIsLoggedAndLeftOut)
{
    auto bytes = encodePng(Image::blank(40, 40));
    // Half of the bytes keep the header, so the size can still be read, but the pixels cannot be
    // completed.
    bytes.resize(bytes.size() / 2);
    folder.write("game/torn.png", bytes);
    block(scene, "torn.png", {{0, 0}, {40, 40}});
    block(scene, "red.png", {{50, 0}, {10, 10}});
    expectColors({{20, 20, 0}, {55, 5, 0xff0000}});
    EXPECT_THAT(takeErrors(), testing::HasSubstr("torn.png cannot be decoded"));
}

TEST_F(Drawing, ASheetDecodedAheadReachesTheDriverBeforeItIsDrawn)
{
    const auto sheet = engine.resources().preloadSheet("bits.plist");
    // The frame must come after decoding has ended, or there would be nothing yet to hand to the
    // driver.
    while (sheet->decoding())
        std::this_thread::yield();
    frame();
    // Nothing in the scene uses the sheet yet, so it was the frame itself that took the decoded
    // pixels over.
    EXPECT_FALSE(sheet->decoded());
    block(scene, "red.png", {{0, 0}, {10, 10}});
    expectColors({{5, 5, 0xff0000}});
}

TEST_F(Drawing, ClipsNestAndLeaveLaterNodesAlone)
{
    // A stencil is made as an ordinary block and then detached, so that the clip node owns it and
    // the scene does not draw it.
    const auto stencil = [&](std::string_view picture, Rect area) { return block(scene, picture, area).detach(); };
    auto& box = scene.add<ClipRect>({}, Size{100, 80});
    auto& left_half = box.add<ClipStencil>({}, stencil("half.png", {{0, 0}, {100, 100}}));
    auto& holed = left_half.add<ClipStencil>({}, stencil("red.png", {{20, 20}, {60, 20}}), true);
    block(holed, "blue.png", {{0, 0}, {100, 100}});
    auto& later = scene.add<ClipStencil>({}, stencil("red.png", {{0, 0}, {100, 10}}));
    block(later, "red.png", {{0, 0}, {100, 100}});
    // (30, 30) lies in the inverted hole, (70, 60) right of the left half, and (10, 90) above the
    // box. (90, 5) would be black if the left half's stencil still applied to the later node.
    expectColors({{10, 30, 0x0000ff}, {30, 30, 0}, {70, 60, 0}, {10, 90, 0}, {10, 5, 0xff0000}, {90, 5, 0xff0000}});
}

TEST_F(Drawing, APictureRenderedBeforeThereIsAWindowKeepsItsHoles)
{
    auto cutter = engine.make();
    cutter->add<ColorLayer>({.at = {10, 60}}, Size{30, 30}, white);
    cutter->add<ColorLayer>({.at = {15, 65}}, Size{20, 20}).setBlend(Blend::clear);
    const auto mask = renderToPicture(*cutter, {.size = {100, 100}, .background_opacity = 102});
    cutter.reset();
    block(scene, "red.png", {{0, 0}, {100, 100}});
    scene.add<Sprite>({.anchor = {0, 0}}, mask);
    // A background of 102 / 255 is 0.4 black, which leaves 0.6 * 255 = 153, or 0x99, of the red.
    expectColors({{25, 75, 0xff0000}, {12, 75, 0xffffff}, {25, 25, 0x990000}});

    ASSERT_TRUE(savePng(engine, mask, folder.path() / "mask.png"));
    const auto saved = decodeImage(folder.path() / "mask.png").value();
    // The saved picture has two pixels to a unit, so (50, 150) is the hole at (25, 75) and (50,
    // 50) the background at (25, 25).
    EXPECT_EQ(saved.at(50, 150).a, 0);
    EXPECT_EQ(saved.at(50, 50).a, 102);
    EXPECT_FALSE(savePng(engine, mask, folder.path() / "no/mask.png"));
    EXPECT_NE(takeErrors(), "");
}

TEST_F(Drawing, ABlurredScreenshotShowsTheSceneAsItWas)
{
    block(scene, "red.png", {{0, 50}, {100, 50}});
    block(scene, "blue.png", {{0, 0}, {100, 50}});
    auto backdrop = blurredScreenshot(engine);
    // The nodes are removed before the backdrop is shown, so the colours can come from the capture
    // alone.
    scene.removeAllChildren();
    scene.add(std::move(backdrop), {.at = {50, 50}});
    // Two units above the border the blur should give about three quarters red to one quarter
    // blue, hence the wide tolerance.
    expectColors({{50, 90, 0xff0000}, {50, 10, 0x0000ff}, {50, 52, 0xc00040}}, 24);
}

TEST_F(Drawing, TextIsCentredAndSharpAtAnyDensityInsideItsDroppedOutline)
{
    engine.setFrameSize({300, 300});
    scene.add<Label>({.at = {50, 50}}, "十", TextStyle{.size = 40, .color = rgb(0xff0000), .outline = rgb(0x0000ff)});
    const auto image = frame();
    std::string column;
    for (int y = 0; y < image.height; ++y) {
        // x = 150 runs through the upright stroke of the character. Letters mark fill and outline,
        // a blank the background, and '~' a blended pixel.
        const auto pixel = image.at(150, y);
        column += pixel.r == 255 ? 'L' : pixel.b == 255 ? 'o' : pixel.r + pixel.b == 0 ? ' ' : '~';
    }
    const auto above = static_cast<int>(column.rfind('o') - column.rfind('L'));
    const auto below = static_cast<int>(column.find('L') - column.find('o'));
    // The first and last fill pixels lie evenly about the middle of the 300 rows when their sum is
    // near 300.
    EXPECT_NEAR(column.find('L') + column.rfind('L'), 300, 4) << column;
    // At three pixels to a unit, 18 above and 26 below mean that the outline is shifted downwards.
    EXPECT_NEAR(above, 18, 2) << column;
    EXPECT_NEAR(below, 26, 2) << column;
    // A sharp column has four edges, two of the outline and two of the fill, with at most one
    // blended pixel at each.
    EXPECT_LE(std::ranges::count(column, '~'), 4) << column;
}

TEST_F(Drawing, ALabelSurvivesTheGlyphAtlasStartingAfresh)
{
    scene.add<Label>({.at = {50, 50}}, "田");
    const auto before = frame();
    // Fifty sizes each need a large glyph of their own, which uses up the atlas while the small
    // label stays in the scene.
    for (float size = 150; size < 200; ++size) {
        auto& large = scene.add<Label>({.at = {50, 50}}, "田", TextStyle{.size = size});
        frame();
        large.removeFromParent();
    }
    EXPECT_TRUE(frame().pixels == before.pixels);
}

TEST_F(Drawing, AnUpdatesShaderThatDoesNotBuildGivesWayToTheShippedOne)
{
    markUpdate();
    folder.write("update/shaders/normal_shader.vsh", "nonsense");
    folder.write("update/shaders/gray_shader.fsh", "nonsense");
    block(scene, "red.png", {{0, 0}, {10, 10}});
    block(scene, "red.png", {{10, 0}, {10, 10}}).setGray(true);
    // The second block is still gray, so the shipped shader took over and the effect was not
    // simply dropped.
    expectColors({{5, 5, 0xff0000}, {15, 5, 0x4c4c4c}});
    const auto errors = takeErrors();
    EXPECT_THAT(errors, testing::HasSubstr("shaders/normal_shader.vsh from the update: "));
    EXPECT_THAT(errors, testing::HasSubstr(shipped_serves));
}

TEST_F(Drawing, ABrokenShaderIsLoggedAndItsSpriteDrawnPlainly)
{
    // There is no markUpdate() here, so the message does not speak of an update and no shipped
    // shader steps in: the sprite comes out red, not 4c4c4c.
    folder.write("update/shaders/gray_shader.fsh", "nonsense");
    block(scene, "red.png", {{0, 0}, {10, 10}}).setGray(true);
    expectColors({{5, 5, 0xff0000}});
    EXPECT_TRUE(takeErrors().starts_with("shaders/gray_shader.fsh: "));
}

} // namespace

} // namespace zizovu
