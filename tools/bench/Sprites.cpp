/*
 * Measures what 500 constantly moving sprites cost, first in the engine alone and then with an
 * offscreen window. The stages build on one another: the same scene is stepped, recorded into a
 * draw list and at last drawn, so their order decides what each figure contains.
 */
#include "bench/Bench.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/Window.h"
#include "engine/render/DrawList.h"

namespace zizovu::bench {
namespace {

constexpr int sprite_count = 500;
constexpr int gem_colors = 6;
constexpr int rounds = 240;

void scatterGems(Engine& engine)
{
    auto& random = engine.random();
    const auto anywhere = [&] {
        return Vec2{random.between(0, engine.designSize().width), random.between(0, engine.designSize().height)};
    };
    for (int i = 0; i < sprite_count; ++i) {
        // The pictures take turns from gem_1.png to gem_6.png: sprite 7 gets 7 % 6 + 1, which is
        // gem_2.png.
        auto& gem = engine.scene().add<Sprite>({.at = anywhere()}, fmt::format("gem_{}.png", i % gem_colors + 1));
        // The way back leads to the position the gem has now, its starting point, so the loop
        // closes and no gem ever comes to rest.
        gem.run(forever(sequence(moveTo(random.between(1, 2), anywhere()), moveTo(1, gem.position()))));
    }
}

void measureSprites()
{
    const Log log;
    const auto search_path = SearchPath::shipped();
    Engine engine(log, search_path, 1);
    engine.setFrameSize({500, 900});
    engine.setDesignSize({480, 864});
    report("indexing the sheets and making 500 moving sprites", timeOf([&] { scatterGems(engine); }), "ms");
    report("a step without drawing", typicalTimeOf(rounds, [&] { engine.step(); }), "ms");
    DrawList list;
    report("recording a frame", typicalTimeOf(rounds, [&] { engine.record(list); }), "ms");

    std::optional<Window> window;
    report("opening a window", timeOf([&] { window.emplace(engine, WindowOptions{.offscreen = true}); }), "ms");
    const auto drawnStep = [&] {
        engine.step();
        window->draw();
        window->finish();
    };
    // Timed apart from the frames after it, because loading happens once and is no part of a
    // typical step.
    report("the first frame, with its texture and shader", timeOf(drawnStep), "ms");
    report("a step drawn to completion at 500x900", typicalTimeOf(rounds, drawnStep), "ms");
    report("draw calls", window->draw());
}

const Group sprites("sprites", measureSprites);

} // namespace
} // namespace zizovu::bench
