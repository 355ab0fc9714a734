/*
 * Spreads the games of a level over one thread per core and adds up how they went. Threads take
 * game numbers from a shared counter and each writes only to the slots it has claimed, so the
 * results need no lock. The summing starts after every thread has finished.
 */
#include "autoplay/Tally.h"

#include "core/Random.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace zizovu::bot {
namespace {

int median(std::vector<int> values)
{
    std::ranges::sort(values);
    // With an even count this is the upper of the middle two: 3 for 1, 2, 3, 4.
    return values.empty() ? 0 : values[values.size() / 2];
}

std::vector<Playthrough> playOnEveryCore(const rules::LevelSets& level, const rules::RunSetup& setup, int count)
{
    std::vector<Playthrough> games(count);
    std::atomic<int> next = 0;
    const auto work = [&] {
        auto own = setup;
        for (int index = next++; index < count; index = next++) {
            // The seed depends on the game's number and not on the thread that plays it.
            own.seed = Random(Random(setup.seed).next() + index).next();
            games[index] = playGame(level, own);
        }
    };
    std::vector<std::jthread> workers;
    // hardware_concurrency() may return 0 when the count is unknown.
    while (workers.size() < std::max(std::thread::hardware_concurrency(), 1U))
        workers.emplace_back(work);
    // Destroying the threads joins them, so the results are complete before they are returned.
    workers.clear();
    return games;
}

} // namespace

Tally playGames(const rules::LevelSets& level, const rules::RunSetup& setup, int games)
{
    Tally tally{.games = games};
    std::vector<int> scores;
    std::vector<int> moves_left;
    for (const auto& game : playOnEveryCore(level, setup, games)) {
        if (game.result.won) {
            ++tally.wins;
            // Star counts beyond the array land in its last entry.
            ++tally.stars[std::min<std::size_t>(game.result.star, tally.stars.size() - 1)];
            moves_left.push_back(game.moves_left);
        }
        scores.push_back(static_cast<int>(game.result.score));
        tally.reshuffles += game.reshuffles;
        tally.dead_ends += game.dead_end;
        tally.stalls += game.stalled;
    }
    tally.median_score = median(std::move(scores));
    tally.median_moves_left = median(std::move(moves_left));
    return tally;
}

} // namespace zizovu::bot
