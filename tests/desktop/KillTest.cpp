/*
 * Buys the first diamond pack over and over in real game processes, kills each near the moment of
 * payment, and checks at the next start that the diamonds match the orders on disk. Each home has
 * its own thread, random numbers and Outcome. The rounds of a home follow one another, since each
 * start checks what the kill before it left behind. Faults are gathered as text and reported by
 * the main thread once all players have joined.
 */
#include "core/Files.h"
#include "core/Json.h"
#include "tests/support/DrivenGame.h"
#include "tests/support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>

namespace zizovu {
namespace {

constexpr int homes = 5;
constexpr int rounds_per_home = 10;

/// The orders that the game has kept, as far as they are on disk.
int keptOrders(const Path& home)
{
    // A missing file counts as no orders. A text that does not parse gives a value that is no
    // array, and so -1, which keeps a damaged file apart from an empty one.
    const auto orders = Json::parse(loadTextFile(home / "pay_recodes").value_or("[]"), nullptr, false);
    return orders.is_array() ? static_cast<int>(orders.size()) : -1;
}

int savedDiamonds(const Path& home)
{
    // Here a record that cannot be parsed counts as 0 diamonds, the same as a missing one.
    const auto record = Json::parse(loadTextFile(home / "user_data").value_or("{}"), nullptr, false);
    return record.is_object() ? record.value("money", 0) : 0;
}

/// What one home saw, round by round.
struct Outcome {
    std::vector<std::string> faults;
    /// Rounds that ended with an order on disk whose diamonds were not.
    int owed_at_death = 0;
    int kept = 0;
};

class KilledMidPurchase {
public:
    KilledMidPurchase(Path home, unsigned seed) : home_(std::move(home)), random_(seed) {}

    Outcome run()
    {
        for (int round = 1; round <= rounds_per_home; ++round)
            try {
                playRound(round);
            } catch (const std::exception& error) {
                // An exception that left the thread's function would end the whole test program,
                // so it becomes a fault and this home stops.
                outcome_.faults.push_back(
                    fmt::format("{} round {}: {}", home_.filename().string(), round, error.what()));
                return outcome_;
            }
        // One more start, so that the kill of the last round is checked too.
        DrivenGame last(home_);
        startAndCheck(last, rounds_per_home + 1);
        last.quit();
        outcome_.kept = keptOrders(home_);
        return outcome_;
    }

private:
    /// Answers the orders on disk, once the game has loaded its record.
    int startAndCheck(DrivenGame& game, int round)
    {
        // The shop stays open afterwards; playRound relies on that for its first tap.
        game.ask({{"do", "open"}, {"name", "ShopPanel"}});
        game.ask({{"do", "frames"}, {"n", 90}});
        // The diamonds come from the running game and the orders from disk. With three orders,
        // fewer than three packs of diamonds means one was lost, more means one was credited
        // twice.
        const int diamonds = game.ask({{"do", "state"}}).at("record").value("money", 0);
        const int orders = keptOrders(home_);
        if (diamonds != orders * first_pack_diamonds)
            outcome_.faults.push_back(fmt::format("{} round {}: {} diamonds for {} orders kept",
                                                  home_.filename().string(), round, diamonds, orders));
        return orders;
    }

    void playRound(int round)
    {
        DrivenGame game(home_);
        const int orders = startAndCheck(game, round);
        game.ask({{"do", "tap"}, {"node", "tag_03"}});
        game.ask({{"do", "frames"}, {"n", 30}});
        game.ask({{"do", "tap"}, {"node", "pack_01/actionBtn"}});
        game.ask({{"do", "frames"}, {"n", 60}});

        // Most rounds die as the record is being written, after the order is on disk; some at any moment of the
        // purchase, before it as well; some once the record has had time to land.
        const int kind = round % 5;
        // Sent without taking an answer, so the polling and the kill below run while the game is
        // still at work on the tap.
        game.send({{"do", "tap"}, {"node", "payBtn"}});
        const auto paid = std::chrono::steady_clock::now();
        if (kind != 0) {
            // Waits for the count to move from what it was at the start of the round. The limit of
            // 20 s throws, and run() records it.
            while (keptOrders(home_) == orders) {
                if (std::chrono::steady_clock::now() - paid > std::chrono::seconds(20))
                    throw std::runtime_error("the paid order was never kept");
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        // In ten rounds, 5 and 10 are killed at any moment after the tap, 1 and 6 well after the
        // order has landed, and the other six shortly after it.
        const auto delay = kind == 0 ? between(0, 0.6) : kind == 1 ? between(0.3, 1.2) : between(0.02, 0.3);
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        game.kill();
        // Read after the kill, when the game can write no more. Two orders beside the diamonds of
        // one pack count as owed.
        if (savedDiamonds(home_) < keptOrders(home_) * first_pack_diamonds)
            ++outcome_.owed_at_death;
    }

    double between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }

    Path home_;
    std::mt19937 random_;
    Outcome outcome_;
};

TEST(KilledGame, CreditsEveryPaidPackOnceAtItsNextStart)
{
    // Home n plays with seed + n; the trace names the seed beside each failure.
    const auto seed = std::random_device()();
    SCOPED_TRACE(fmt::format("seed {}", seed));
    const TempFolder folder;
    // Sized before the threads start: each writes only its own element, so no lock is needed.
    std::vector<Outcome> outcomes(homes);
    std::vector<std::thread> players;
    for (int home = 0; home < homes; ++home)
        players.emplace_back([&, home] {
            outcomes[home] = KilledMidPurchase(folder.path() / fmt::format("home{}", home), seed + home).run();
        });
    for (auto& player : players)
        player.join();

    int owed_at_death = 0;
    int kept = 0;
    for (const auto& outcome : outcomes) {
        for (const auto& fault : outcome.faults)
            ADD_FAILURE() << fault;
        owed_at_death += outcome.owed_at_death;
        kept += outcome.kept;
    }
    // Else the test proves nothing.
    EXPECT_GT(owed_at_death, 0);
    // More than 25 of the 50 purchases must have reached the disk; rounds killed before their
    // order was written add nothing.
    EXPECT_GT(kept, homes * rounds_per_home / 2);
    RecordProperty("owed_at_death", owed_at_death);
    RecordProperty("kept", kept);
}

} // namespace
} // namespace zizovu
