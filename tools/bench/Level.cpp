#include "bench/Bench.h"
#include "client/play/MainGame.h"
#include "engine/Window.h"
#include "engine/render/DrawList.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Harness.h"

#include <fstream>

namespace zizovu::bench {
namespace {

constexpr int level_id = 9;
constexpr int chain_plays = 10;

/// A full board on which a tap in the lower left corner sets off a special of every level.
constexpr std::string_view chain_level = R"({
  "row": 9, "col": 9, "game_mode": 1, "game_step": 30, "win_target": 9, "color_list": [1, 2, 3, 4, 5],
  "star_score": [5000, 20000, 60000], "prop_list": [1, 2, 3, 5],
  "grid": ["+?   +? +? +? +?   +? +B +?   +?",
           "P3:4 ?  ?  ?  P4:5 ?  ?  P5:6 ?",
           "?    S3 ?  ?  ?    ?  ?  ?    ?",
           "?    ?  #? #? #?   #? #? ?    ?",
           "?    ?  W2 ?  ?    X1:9 ? ?   ?",
           "?    ?  ?  ?  ?    ?  L2:4 ?  ?",
           "P2:3 ?  ?  ?  ?    ?  ?  P1:1 ?",
           "1    ?  ?  ?  ?    ?  ?  ?    ?",
           "-P1:2 -1 -? -? -?  -? -? -?   -?"]
})";

double percentile99(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

/// Answers how long the screen took to build, and plays its intro.
double openLevel(Harness& harness)
{
    auto& scene = harness.game().scene;
    const double building = timeOf([&] {
        scene.jumpLayer(scene.classes().inherit("MainGame", scene),
                        {.arguments = MainGameArgs{level_id}, .load_panel = false});
    });
    harness.frames(2, true);
    while (!harness.level()->levelRun().takesInput())
        harness.frames(1);
    harness.frames(stepsFor(1));
    harness.frames(1, true);
    return building;
}

struct FrameTimes {
    std::vector<double> recorded;
    std::vector<double> submitted;
    int most_calls = 0;
};

void playChain(Harness& harness, FrameTimes& times)
{
    auto& game = harness.game();
    DrawList list;
    harness.tapCell({1, 1});
    while (!harness.level()->levelRun().takesInput()) {
        const double step = timeOf([&] { game.step(); });
        times.recorded.push_back(step + timeOf([&] { game.engine.record(list); }));
        times.submitted.push_back(
            step + timeOf([&] { times.most_calls = std::max(times.most_calls, harness.window().draw()); }));
        harness.window().finish();
    }
}

void measureLevel()
{
    const TempFolder home;
    Harness harness({.app = {.home = home.path(), .server = "none", .seed = 1}});
    auto& game = harness.game();
    harness.open("LevelMenu");
    harness.frames(stepsFor(1), true);
    for (int prop = prop_type_once; prop <= prop_type_cross; ++prop)
        game.record.user_prop_change(prop, 3);
    std::filesystem::create_directories(game.upgradePath / "src/scene");
    std::ofstream(game.upgradePath / "src/scene" / (game.levels.get_level_name(level_id).value() + ".json"))
        << chain_level;

    report("building the screen the first time", openLevel(harness), "ms");
    report("draw calls at rest", harness.window().draw());

    std::vector<double> builds;
    FrameTimes times;
    for (int round = 0; round < chain_plays; ++round) {
        playChain(harness, times);
        builds.push_back(openLevel(harness));
    }
    report("building it again", median(builds), "ms");
    report("a chain of specials: step and recording, median", median(times.recorded), "ms");
    report("the same, 99th percentile", percentile99(times.recorded), "ms");
    report("with the driver's share, median", median(times.submitted), "ms");
    report("with the driver's share, 99th percentile", percentile99(times.submitted), "ms");
    report("most draw calls in the chain", times.most_calls);
}

const Group level("level", measureLevel);

} // namespace
} // namespace zizovu::bench
