#include "core/Files.h"
#include "server/Database.h"
#include "server/Operator.h"
#include "tests/support/DrivenGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <thread>

namespace zizovu {
namespace {

constexpr int mail_diamonds = 50;
constexpr int rounds = 8;

int mailsOnServer(const Path& home, std::int64_t user_id)
{
    server::Database database(home / "server");
    return database.row("SELECT COUNT(*) AS count FROM messages WHERE user_id = ?", {user_id}).at("count");
}

/// Taps the node and kills the game at some moment in the next 1.2 s, as it plays on. True when the record on disk
/// holds a claim that its answer has not settled, which the next start must ask for again.
bool tapAndKill(DrivenGame& game, const Path& home, const char* node, std::mt19937& random)
{
    game.send({{"do", "tap"}, {"node", node}});
    game.send({{"do", "frames"}, {"n", 600}});
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 1200));
    game.kill();
    return Json::parse(loadTextFile(home / "user_data").value_or("{}"), nullptr, false).contains("claims");
}

/// Mail claimed on a slow disk, with the game killed at any moment after the tap and started again: whatever the
/// moment, each mail that the server has given up is in the record once, and each that it still holds is not.
TEST(KilledGame, HandsOverEachClaimedMailOnce)
{
    const TempFolder folder;
    const auto home = folder.path() / "home";
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    const ManualClock clock(1'767'758'400);
    std::int64_t user_id = 0;
    int sent = 0;
    int settled_by_restart = 0;
    for (int round = 0; round <= rounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        DrivenGame game(home, {.server = ""});
        game.frames(240);
        // The map checks the mail.
        game.ask({{"do", "open"}, {"name", "LevelMenu"}});
        game.frames(120);
        const auto now = game.state();
        user_id = now.at("user_id");
        const int waiting = sent == 0 ? 0 : mailsOnServer(home, user_id);
        ASSERT_EQ(now.at("record").value("money", 0), (sent - waiting) * mail_diamonds) << "after the kill";
        ASSERT_FALSE(now.at("record").contains("claims")) << "a claim is still not settled";
        if (round == rounds)
            break;

        // One mail waits at a time, so that the tap takes that one.
        if (waiting == 0) {
            server::Operator(home / "server", clock).sendMail(user_id, "补偿", fmt::format("1_2_{}", mail_diamonds));
            ++sent;
        }
        game.ask({{"do", "open"}, {"name", "FriendPanel"}});
        game.frames(60);
        game.ask({{"do", "tap"}, {"node", "tag_03"}});
        game.ask({{"do", "clock"}, {"add", 16}});
        game.frames(30);
        settled_by_restart += tapAndKill(game, home, "mailList/getBtn", random);
    }
    // Else the test proves nothing.
    EXPECT_GT(settled_by_restart, 0);
    RecordProperty("settled_by_restart", settled_by_restart);
}

/// A claim that the server grants once a day, made due again while the game is down, and claimed by a tap.
struct DailyClaim {
    const char* name;
    /// Makes it due again, while the game is down.
    void (*make_due)(server::Database&);
    /// How many times the server has granted it since it was made due.
    std::int64_t (*granted)(server::Database&);
    std::vector<Json> reach;
    const char* tap;
    /// What the record holds of it.
    int (*held)(const Json& record);
};

void PrintTo(const DailyClaim& claim, std::ostream* out)
{
    *out << claim.name;
}

const DailyClaim daily_claims[] = {
    // Its first day's award is 10 diamonds.
    {"LoginAward",
     [](server::Database& db) { db.run("UPDATE users SET login_award = 1"); },
     [](server::Database& db) { return db.number("SELECT COUNT(*) FROM users WHERE NOT login_award").value(); },
     {{{"do", "open"}, {"name", "LevelMenu"}}},
     "LoginAwardPanel/getBtn",
     [](const Json& record) { return record.value("money", 0) / 10; }},
    {"HatchedPet",
     [](server::Database& db) {
         db.run("UPDATE eggs SET end_time = 0 WHERE slot = 1");
         db.run("UPDATE hatcheries SET today_open = 0");
     },
     [](server::Database& db) { return db.number("SELECT today_open FROM hatcheries").value(); },
     {{{"do", "open"}, {"name", "EggsPanel"}}, {{"do", "tap"}, {"node", "Panel_1"}}},
     "Button_2_1_2",
     // The first pet comes with the game.
     [](const Json& record) { return static_cast<int>(record.value("pet_list", Json::array()).size()) - 1; }},
};

/// Each of them claimed on a slow disk and the game killed at any moment after the tap: what the record holds is what
/// the server has granted, once each.
class DailyClaimKilled : public testing::TestWithParam<DailyClaim> {};

TEST_P(DailyClaimKilled, IsHandedOverOnce)
{
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    {
        const auto& claim = GetParam();
        const TempFolder folder;
        const auto home = folder.path() / "home";
        const auto reach = [&](DrivenGame& game) {
            game.frames(240);
            for (const auto& step : claim.reach) {
                game.ask(step);
                game.frames(120);
            }
        };
        int granted = 0;
        int settled_by_restart = 0;
        for (int round = 0;; ++round) {
            SCOPED_TRACE(fmt::format("round {}", round));
            {
                // What the last kill left unsettled is settled here.
                DrivenGame game(home, {.server = ""});
                reach(game);
                if (round > 0)
                    granted += [&] {
                        server::Database db(home / "server");
                        return claim.granted(db);
                    }();
                const auto record = game.state().at("record");
                ASSERT_EQ(claim.held(record), granted) << "after the kill";
                ASSERT_FALSE(record.contains("claims")) << "a claim is still not settled";
                if (round == rounds)
                    break;
                game.quit();
            }
            {
                server::Database db(home / "server");
                claim.make_due(db);
            }
            DrivenGame game(home, {.server = ""});
            reach(game);
            settled_by_restart += tapAndKill(game, home, claim.tap, random);
        }
        // Else the test proves nothing.
        EXPECT_GT(granted, 0);
        EXPECT_GT(settled_by_restart, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, DailyClaimKilled, testing::ValuesIn(daily_claims),
                         [](const auto& info) { return std::string(info.param.name); });

/// The test billing's first pack, bought with `spare` bytes left on the disk: the order fits, the record does not.
class FullDisk : public testing::Test {
protected:
    DrivenGame start()
    {
        return DrivenGame(home, {.server = "",
                                 .environment = {std::string("LD_PRELOAD=") + FULL_DISK_LIBRARY,
                                                 "ZIZOVU_FULL_DISK=" + flag.string(), "ZIZOVU_FULL_DISK_SPARE=240"}});
    }
    void fill() { ASSERT_FALSE(writeFileWhole(flag, "")); }
    void empty() { std::filesystem::remove(flag); }

    void buyPack(DrivenGame& game)
    {
        game.ask({{"do", "open"}, {"name", "ShopPanel"}});
        game.frames(90);
        game.ask({{"do", "tap"}, {"node", "tag_03"}});
        game.frames(30);
        game.ask({{"do", "tap"}, {"node", "pack_01/actionBtn"}});
        game.frames(60);
        game.ask({{"do", "tap"}, {"node", "payBtn"}});
        // Long enough for the server to acknowledge the order.
        game.frames(400);
    }

    const TempFolder folder;
    const Path home = folder.path() / "home";
    const Path flag = home / "full";
};

TEST_F(FullDisk, APackPaidForWhileTheRecordCannotBeWrittenIsCreditedOnce)
{
    for (const bool space_back_before_the_kill : {false, true}) {
        SCOPED_TRACE(space_back_before_the_kill ? "space back before the kill" : "killed on a full disk");
        std::filesystem::remove_all(home);
        {
            auto game = start();
            game.frames(120);
            fill();
            buyPack(game);
            const auto events = game.ask({{"do", "events"}});
            const auto toasts = events.at("toasts").get<std::vector<std::string>>();
            EXPECT_EQ(std::ranges::count(toasts, "支付成功"), 1);
            EXPECT_EQ(std::ranges::count(toasts, "存储空间不足,游戏进度尚未保存"), 1);
            EXPECT_EQ(std::ranges::count(events.at("requests"), "setPayOrder"), 1) << "the server acknowledged it";
            if (space_back_before_the_kill) {
                empty();
                game.frames(60);
                std::this_thread::sleep_for(std::chrono::seconds(2));
            }
            game.kill();
        }
        empty();
        auto game = start();
        game.frames(120);
        EXPECT_EQ(game.state().at("record").value("money", 0), first_pack_diamonds);
        game.quit();
        auto again = start();
        again.frames(120);
        EXPECT_EQ(again.state().at("record").value("money", 0), first_pack_diamonds) << "credited twice";
    }
}

} // namespace
} // namespace zizovu
