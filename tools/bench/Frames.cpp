/*
 * Times drawn frames of levels and of the scrolling map against a bare scene that serves as the
 * yardstick, and separately times a start up to the splash. Each frame figure is a median over the
 * same number of runs, so the ratios compare like with like.
 */
#include "bench/Bench.h"
#include "engine/Window.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/Traveller.h"

namespace zizovu::bench {
namespace {

constexpr int timed_frames = 300;

double drawnFrameTime(
    Harness& harness, const std::function<void()>& before = [] {})
{
    return typicalTimeOf(timed_frames, [&] {
        // Runs inside the timed work, so its cost counts towards the frame.
        before();
        harness.frames(1, true, false);
    });
}

/// The least that a level could cost: one call that draws a backdrop, a board and two blended quads on each cell.
void buildFloor(Node& screen)
{
    constexpr int side = 9;
    constexpr float cell = 52;
    const auto addQuad = [&](Vec2 at, Size size) {
        // Not quite opaque, or the renderer would give the large ones a call of their own.
        screen.add<Sprite>({.at = at, .size = size, .opacity = 254}, "gem_3.png");
    };
    addQuad(winSize.centre(), screen.engine().designSize());
    addQuad(winSize.centre(), {side * cell, side * cell});
    // Covers the 81 cells twice, with offsets from -4 to 4 cells around the centre. Quad 85 is in
    // the second pass: column 85 % 9 - 4 = 0, row 85 / 9 % 9 - 4 = -4, so it lies 208 from the
    // centre.
    for (int quad = 0; quad < 2 * side * side; ++quad)
        addQuad(winSize.centre() + Vec2{quad % side - side / 2, quad / side % side - side / 2} * cell, {cell, cell});
}

void measureFrames()
{
    TestGame game({.server = "none", .demo = true});
    game.startBlank();
    buildFloor(*game.game().scene.getCurrentLayer());
    // Taken before the other scenes, since compare divides by it.
    const double floor = drawnFrameTime(game);
    report("the floor, drawn to completion at 500x900", floor, "ms");
    report("its draw calls", game.window().draw());

    const auto compare = [&](std::string_view what, double time) {
        report(what, time, fmt::format("ms, {:.2f} times the floor", time / floor));
    };
    LevelPlayer(game).start(12);
    compare("a level's frame, 9 by 9", drawnFrameTime(game));
    LevelPlayer(game).start(47);
    compare("level 47's frame, warm", drawnFrameTime(game));

    game.startAt("LevelMenu");
    auto& view = dynamic_cast<ScrollView&>(game.node("sceneLayer"));
    // The counter lives in the closure and grows with each run, from 0.33 percent on the first to
    // 100 on the last of the 300.
    compare("the map's frame, while scrolling",
            drawnFrameTime(game, [&, frame = 0]() mutable { view.scrollToPercent(100.0 * ++frame / timed_frames); }));
}

void measureStart()
{
    // Declared outside the timed work so that construction is timed but destruction is not.
    std::optional<TestGame> game;
    report("from nothing to the splash drawn, in a fresh home", timeOf([&] {
               game.emplace();
               game->waitForScreen("SplashPanel");
               game->frames(1, true);
           }),
           "ms");
}

const Group frames_group("frames", measureFrames);
const Group start_group("start", measureStart);

} // namespace
} // namespace zizovu::bench
