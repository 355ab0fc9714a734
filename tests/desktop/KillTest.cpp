#include "core/Files.h"
#include "core/Json.h"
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
/// The first diamond pack holds 60 diamonds and no more.
constexpr int pack_diamonds = 60;

/// `drive` on a disk whose every flush takes 0.4 s, spoken to through its standard input and output.
class DrivenGame {
public:
    explicit DrivenGame(const Path& home)
    {
        const auto drive = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "drive";
        std::vector<std::string> arguments{drive.string(), "--home",    home.string(), "--server",
                                           "none",         "--channel", "vorn"};
        std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                             "ZIZOVU_SYNC_SECONDS=0.4", std::string("LD_PRELOAD=") + SLOW_SYNC_LIBRARY};
        for (char** variable = environ; *variable; ++variable)
            if (!std::string_view(*variable).starts_with("SDL_") && !std::string_view(*variable).starts_with("LD_") &&
                !std::string_view(*variable).starts_with("ASAN_"))
                environment.emplace_back(*variable);
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer's runtime wants to come first, before any preloaded library; it works just as well second.
        environment.emplace_back("ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0");
#endif
        const auto pointers = [](std::vector<std::string>& texts) {
            std::vector<char*> list;
            for (auto& text : texts)
                list.push_back(text.data());
            list.push_back(nullptr);
            return list;
        };
        auto argv = pointers(arguments);
        auto envp = pointers(environment);
        const auto log = (home.parent_path() / (home.filename().string() + ".log")).string();

        int input[2];
        int output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        // Between fork and exec only what is safe in a child of a program with threads.
        id_ = ::fork();
        if (id_ == 0) {
            const int log_file = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            ::dup2(input[0], 0);
            ::dup2(output[1], 1);
            ::dup2(log_file, 2);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        to_ = input[1];
        from_ = ::fdopen(output[0], "r");
    }
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;
    ~DrivenGame()
    {
        kill();
        if (from_)
            std::fclose(from_);
    }

    void send(const Json& command)
    {
        const auto line = command.dump() + "\n";
        if (::write(to_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            throw std::runtime_error("drive has gone");
    }
    Json ask(const Json& command)
    {
        send(command);
        char* line = nullptr;
        std::size_t size = 0;
        const bool read = ::getline(&line, &size, from_) > 0;
        const auto answer = read ? Json::parse(line, nullptr, false) : Json();
        std::free(line);
        if (!answer.is_object() || answer.value("ok", false) != true)
            throw std::runtime_error(fmt::format("drive answered {} to {}", answer.dump(), command.dump()));
        return answer;
    }

    /// As the player's phone may at any moment.
    void kill()
    {
        if (id_ <= 0)
            return;
        ::kill(id_, SIGKILL);
        ::waitpid(std::exchange(id_, 0), nullptr, 0);
        closeInput();
    }
    /// The end of the input is an orderly exit.
    void quit()
    {
        closeInput();
        if (id_ > 0)
            ::waitpid(std::exchange(id_, 0), nullptr, 0);
    }

private:
    void closeInput()
    {
        if (to_ >= 0)
            ::close(std::exchange(to_, -1));
    }

    pid_t id_ = 0;
    int to_ = -1;
    FILE* from_ = nullptr;
};

/// The orders that the game has kept, as far as they are on disk.
int keptOrders(const Path& home)
{
    const auto orders = Json::parse(loadTextFile(home / "pay_recodes").value_or("[]"), nullptr, false);
    return orders.is_array() ? static_cast<int>(orders.size()) : -1;
}

int savedDiamonds(const Path& home)
{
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
                outcome_.faults.push_back(
                    fmt::format("{} round {}: {}", home_.filename().string(), round, error.what()));
                return outcome_;
            }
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
        game.ask({{"do", "open"}, {"name", "ShopPanel"}});
        game.ask({{"do", "frames"}, {"n", 90}});
        const int diamonds = game.ask({{"do", "state"}}).at("record").value("money", 0);
        const int orders = keptOrders(home_);
        if (diamonds != orders * pack_diamonds)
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
        game.send({{"do", "tap"}, {"node", "payBtn"}});
        const auto paid = std::chrono::steady_clock::now();
        if (kind != 0) {
            while (keptOrders(home_) == orders) {
                if (std::chrono::steady_clock::now() - paid > std::chrono::seconds(20))
                    throw std::runtime_error("the paid order was never kept");
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        const auto delay = kind == 0 ? between(0, 0.6) : kind == 1 ? between(0.3, 1.2) : between(0.02, 0.3);
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        game.kill();
        if (savedDiamonds(home_) < keptOrders(home_) * pack_diamonds)
            ++outcome_.owed_at_death;
    }

    double between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }

    Path home_;
    std::mt19937 random_;
    Outcome outcome_;
};

TEST(KilledGame, CreditsEveryPaidPackOnceAtItsNextStart)
{
    const auto seed = std::random_device()();
    SCOPED_TRACE(fmt::format("seed {}", seed));
    const TempFolder folder;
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
    EXPECT_GT(kept, homes * rounds_per_home / 2);
    RecordProperty("owed_at_death", owed_at_death);
    RecordProperty("kept", kept);
}

} // namespace
} // namespace zizovu
