#include "bench/Bench.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Window.h"
#include "engine/render/Texture.h"
#include "tests/support/TestGame.h"

#include <random>
#include <set>

namespace zizovu::bench {
namespace {

/// Every step is drawn, as in the game, so that each sheet in use reaches the driver and lets go of its decoded pixels.
class DrawnEveryStep : public TestGame {
public:
    /// The textures that the frames drew, and those drawn smaller than they are, from the next step on.
    void watchDrawing()
    {
        watching_ = true;
        drawn_.clear();
        minified_.clear();
    }
    /// Each texture held: its file, its size with its mipmaps, and whether the frames since `watchDrawing` drew it.
    void listHeld()
    {
        for (const auto& held : game().engine.resources().heldTextures()) {
            const auto size = held.texture->size();
            const double mipmaps = held.mipmaps == 0 ? 1 : 1 + 0.25 + 0.0625;
            fmt::print("    {:28} {:5}x{:<5} {:5.1f} MB{}{}\n", held.file.filename().string(), size.width, size.height,
                       size.width * size.height * 4 * mipmaps / (1 << 20), held.mipmaps == 0 ? "" : " with mipmaps",
                       !drawn_.contains(held.texture.get())      ? ", not drawn"
                       : !minified_.contains(held.texture.get()) ? ", drawn, never smaller"
                                                                 : ", drawn");
        }
        std::fflush(stdout);
    }

protected:
    void step() override
    {
        TestGame::step();
        if (watching_) {
            DrawList frame;
            game().engine.record(frame);
            for (const auto& batch : frame.batches) {
                drawn_.insert(batch.texture.get());
                if (batch.minified)
                    minified_.insert(batch.texture.get());
            }
        }
        window().draw();
        window().finish();
    }

private:
    bool watching_ = false;
    std::set<const Texture*> drawn_;
    std::set<const Texture*> minified_;
};

struct Place {
    std::string_view what;
    double aim_mb; ///< What it held while sheets were decoded on the main thread.
    void (*reach)(TestGame& game);
};

constexpr double settle_seconds = 2;
constexpr int level_for_memory = 47;

void openDialog(TestGame& game, const std::string& dialog)
{
    game.startAt("LevelMenu");
    game.seconds(settle_seconds);
    game.open(dialog);
}

const std::array places{
    Place{"the map", 172, [](TestGame& game) { game.startAt("LevelMenu"); }},
    Place{"the hatchery, over the map", 190, [](TestGame& game) { openDialog(game, "EggsPanel"); }},
    Place{"the shop, over the map", 208, [](TestGame& game) { openDialog(game, "ShopPanel"); }},
    Place{"level 47", 214, [](TestGame& game) { game.startAt("MainGame", level_for_memory); }},
};

/// Taps anywhere, ten a second, wherever they lead.
void touchAtRandom(TestGame& game, unsigned seed, double seconds)
{
    constexpr int steps_between_taps = 5;
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> across(0, winSize.width);
    std::uniform_real_distribution<float> up(0, winSize.height);
    for (int step = 0; step < stepsFor(seconds); step += steps_between_taps + 1) {
        game.tap(Vec2{across(random), up(random)});
        game.frames(steps_between_taps);
    }
}

void measureMemory()
{
    for (const auto& place : places)
        apart([&] {
            DrawnEveryStep game;
            place.reach(game);
            game.watchDrawing();
            game.seconds(settle_seconds);
            report(place.what, residentMegabytes(), fmt::format("MB, aim {} MB", place.aim_mb));
            fmt::print("  {}\n", game.game().engine.resources().report());
            game.listHeld();
            // What the screen met on the way is not the measure's business.
            game.seen() = {};
        });

    constexpr double touch_seconds = 30;
    constexpr double aim_mb = 250;
    for (const unsigned seed : {1U, 2U, 3U})
        apart([&] {
            DrawnEveryStep game;
            game.startAt("MainGame", level_for_memory);
            touchAtRandom(game, seed, touch_seconds);
            report(fmt::format("peak over {} s of random touches from level {}, seed {}", touch_seconds,
                               level_for_memory, seed),
                   peakMegabytes(), fmt::format("MB, aim under {} MB; last on {}", aim_mb, game.screen()));
            game.seen() = {};
        });
}

const Group memory_group("memory", measureMemory);

} // namespace
} // namespace zizovu::bench
