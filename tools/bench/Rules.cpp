/*
 * Plays 200 whole games of one crowded level with the bot, one after another on a single thread,
 * and reports how many finish in a second and what share is won. The level is parsed once, outside
 * the timing.
 */
#include "autoplay/Playthrough.h"
#include "bench/Bench.h"
#include "rules/LevelFile.h"

namespace zizovu::bench {
namespace {

constexpr int games = 200;

/// As large and as long as a level gets, with something of everything on it.
constexpr std::string_view crowded_level = R"({
    "row": 9, "col": 9, "game_mode": 1, "game_step": 60, "win_target": 4, "color_list": [1, 2, 3, 4],
    "grid": ["+?   +B   +?   +B   +?   +B   +?   +B   +?",
             "?    ?    ?    ?    ?    ?    ?    ?    ?",
             "?    ?    X1:9 ?    ?    ?    P2:3 ?    ?",
             "?    ?    ?    ?    ?    ?    ?    ?    ?",
             "L3:5 ?    ?    ?    L1:4 ?    ?    ?    L4:5",
             "#?   #?   #?   #?   #?   #?   #?   #?   #?",
             "W3   S3   W3   S3   W3   S3   W3   S3   W3",
             "?    ?    ?    ?    ?    ?    ?    ?    ?",
             "-?   -?   -?   -?   -?   -?   -?   -?   -?"]})";

void measureRules()
{
    const auto level = rules::parseLevel(crowded_level, "the crowded level");
    int wins = 0;
    const double milliseconds = timeOf([&] {
        // The game's number is its seed, so every run measures the same 200 seeds and the share of
        // wins can be compared between runs.
        for (std::uint64_t seed = 0; seed < games; ++seed)
            wins += bot::playGame(level, {.seed = seed, .attempt = 3}).result.won;
    });
    // 200 games in 4000 ms come to 200 * 1000 / 4000, or 50 a second.
    report("whole games on one core, the bot's thinking included", games * 1000 / milliseconds, "a second");
    report("of them won", 100.0 * wins / games, "%");
}

const Group whole_games("rules", measureRules);

} // namespace
} // namespace zizovu::bench
