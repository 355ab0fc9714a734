#include "bench/Bench.h"
#include "client/play/MainGame.h"
#include "engine/Window.h"
#include "engine/render/DrawList.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Harness.h"

#include <fmt/ranges.h>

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

/// Puts the level in the place of the one of that id, as an update would.
void replaceLevel(Game& game, int level_id, std::string_view definition)
{
    std::filesystem::create_directories(game.upgradePath / "src/scene");
    std::ofstream(game.upgradePath / "src/scene" / (game.levels.get_level_name(level_id).value() + ".json"))
        << definition;
}

Harness& onTheMap(Harness& harness)
{
    harness.open("LevelMenu");
    harness.frames(stepsFor(1), true);
    return harness;
}

void measureLevel()
{
    const TempFolder home;
    Harness harness({.app = {.home = home.path(), .server = "none", .seed = 1}});
    auto& game = onTheMap(harness).game();
    for (int prop = prop_type_once; prop <= prop_type_cross; ++prop)
        game.record.user_prop_change(prop, 3);
    replaceLevel(game, level_id, chain_level);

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

/// The pair in the middle of a large board that sets off its chain, on screen although the board is not.
rules::Position chainPair(int side)
{
    return {side / 2, side / 2};
}

/// All specials of every level and fenced in stripes, with one pair of a colour in the middle: no two other
/// neighbours share theirs.
std::string largeChainLevel(int side)
{
    const auto pair = chainPair(side);
    constexpr int colors = 5;
    constexpr int levels = 6;
    std::vector<std::string> lines;
    for (int row = side; row >= 1; --row) {
        std::vector<std::string> words;
        for (int col = 1; col <= side; ++col) {
            const int color = (col == pair.col + 1 && row == pair.row ? col - 1 : col) + 2 * row;
            words.push_back(fmt::format("{}{}P{}:{}", row == side ? "+" : "", col % 3 == 0 ? "#" : "",
                                        color % colors + 1, (col + 2 * row) % levels + 1));
        }
        lines.push_back(fmt::format("\"{}\"", fmt::join(words, " ")));
    }
    return fmt::format(R"({{"row": {0}, "col": {0}, "game_mode": 1, "game_step": 30, "win_target": 9,
                          "color_list": [1, 2, 3, 4, 5], "grid": [{1}]}})",
                       side, fmt::join(lines, ",\n"));
}

/// The slowest steps of a chain that runs over a whole board of specials, from the tap until the board takes input
/// again. It is not drawn: the software driver would spend seconds on each of its crowded frames.
void measureLargeChain(int side)
{
    const TempFolder home;
    Harness harness({.app = {.home = home.path(), .server = "none", .seed = 1}});
    auto& game = onTheMap(harness).game();
    replaceLevel(game, level_id, largeChainLevel(side));
    openLevel(harness);

    std::vector<double> steps;
    std::vector<double> recorded;
    // The same in processor time, which leaves out the while that other programs have the core.
    std::vector<double> busy;
    std::vector<double> busy_recorded;
    DrawList list;
    harness.tapCell(chainPair(side));
    while (!harness.level()->levelRun().takesInput()) {
        steps.push_back(timeOf([&] { busy.push_back(processorTimeOf([&] { game.step(); })); }));
        double recording = 0;
        recorded.push_back(steps.back() +
                           timeOf([&] { recording = processorTimeOf([&] { game.engine.record(list); }); }));
        busy_recorded.push_back(busy.back() + recording);
    }
    report(fmt::format("a chain of specials on {0} by {0}: its steps", side), static_cast<double>(steps.size()));
    report("the slowest step", std::ranges::max(steps), "ms");
    report("the slowest step with its recording", std::ranges::max(recorded), "ms");
    report("the same in processor time", std::ranges::max(busy), "ms");
    report("with its recording", std::ranges::max(busy_recorded), "ms");
    report("a step with its recording, median", median(recorded), "ms");
}

/// As large as a level may be, and a quarter of that, to show how the cost of a step grows with the board.
void measureLargeChains()
{
    for (const int side : {16, 32})
        measureLargeChain(side);
}

const Group level("level", measureLevel);
const Group large_chain("chain", measureLargeChains);

} // namespace
} // namespace zizovu::bench
