/*
 * Plays the contest from both ends: through the screens, as a player would, and through the
 * server's own tables, where rivals, friends and packets are planted and results read back. The
 * fixture first learns the number of the current round, because records are filed under it. Tests
 * then enter the contest screen, start a game or open the settlement dialog directly, and return
 * by its replay button. Lists are compared as lines of text, and the noted requests show when the
 * server was asked again.
 */
#include "client/common/ContestArgs.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "server/Database.h"
#include "tests/support/LevelPlayer.h"
#include "tests/support/ListRows.h"

#include <nlohmann/json.hpp>

namespace zizovu {
namespace {

using testing::Contains;
using testing::Not;

/// The game on its contest screen, with a hand in its server's data.
class ContestGameTest : public testing::Test, public TestGame {
protected:
    ContestGameTest()
    {
        startBlank();
        // The round arrives through a callback, so the frames after it are needed before addRival
        // or finishGame may use round_.
        game().contest.getActvityInfo(contest_mode, [this](const ActivityInfo& info) { round_ = info.round; });
        frames(2);
    }

    void enter()
    {
        open("ActivityPanel");
        seconds(1);
    }

    void addRival(int id, int score, int medal)
    {
        // One id serves as user, device and part of the name, so rival 2 is listed as 对手2 and an
        // id can be added once. Both inserts fail if the id is already there or a table's columns
        // change.
        db_.run("INSERT INTO users (user_id, device_id, user_name) VALUES (?1, ?1, '对手' || ?1)", {id});
        db_.run("INSERT INTO contest_records VALUES (?, ?, 3, ?, ?, 2)", {round_, id, score, medal});
    }

    void finishGame(double score, int medal, int level, int packets = 0)
    {
        // Opens the settlement with a made-up result, so that a test can choose score, medals,
        // level and packets without playing a level.
        game().scene.add("SettlementPanel",
                         {.arguments = SettlementArgs{contest_mode, round_, score, medal, level, packets}});
        seconds(2);
    }

    void replay()
    {
        press("replayBtn", 0.5);
        waitForScreen("ActivityPanel");
        seconds(1);
    }

    /// Each row as "rank name score medals games".
    Texts ranking(const std::string& layer)
    {
        Texts lines;
        visitRows(node(layer).find<ListView>("listView"), [&](const Node& row) {
            const auto label = [&](const char* name) { return row.find<Label>(name).text(); };
            lines.push_back(fmt::format("{} {} {} {} {}", label("indexLabel"), label("nameLabel"), label("scoreLabel"),
                                        label("medalLabel"), label("countLabel")));
        });
        return lines;
    }

    // The red packet panel must be open, and at throws if the row is missing.
    Node& packetRow(int index) { return *node("redPanel").find<ListView>("listView").rows().at(index); }
    bool reminded() { return game().reminders.check_remind(Reminder::red_award); }
    // The record takes changes and not totals, so the difference is passed: to get 0 from 3
    // tickets, the change is -3.
    void setTickets(int count) { game().record.user_s_token_change(count - game().record.user_s_token_get()); }

    // A connection of the test's own to the data in the folder named server beside upgradePath.
    // The TestGame base is built before the members, so game() can already be asked for the path
    // here.
    server::Database db_{game().upgradePath.parent_path() / "server"};
    int round_ = 0;
};

TEST_F(ContestGameTest, ATicketBuysAGameWhoseResultIsRanked)
{
    addRival(2, 1, 0);
    setTickets(2);
    startAt("LevelMenu");
    seconds(2);
    // Dialogs that came with the menu are taken off so that none of them catches the tap on the
    // contest's button.
    for (auto* dialog : game().scene.dialogs())
        dialog->removeFromParent();
    tap("activityPanel");
    waitForScreen("ActivityPanel");
    press("startBtn");

    LevelPlayer player(*this);
    player.waitForPlay();
    EXPECT_EQ(game().record.user_s_token_get(), 1);
    for (int moves = 0; !isOpen("RemedyPanel"); ++moves) {
        // A run that never ends would loop for good; the limit turns it into a failed test.
        ASSERT_LT(moves, 1000);
        player.move();
    }
    seconds(2);
    tap("RemedyPanel/closeBtn");
    waitForDialog("SettlementPanel");
    seconds(1);
    const auto result = player.run().result().value();
    const int score = static_cast<int>(result.score);
    // The rival's single point must be beaten, or the order of rows expected below would be the
    // other way round.
    EXPECT_GT(score, 1);
    EXPECT_EQ(text("scoreLayer/scoreLabel"), std::to_string(score));
    EXPECT_EQ(db_.number("SELECT score FROM contest_records WHERE user_id = 1"), score);

    // Emptied after the result was stored, so the check below concerns the return alone: the new
    // ranking must show without asking for the world list again.
    seen().requests.clear();
    replay();
    EXPECT_EQ(ranking("worldLayer"),
              (Texts{fmt::format("1 自己 {} {} 1", score, result.medal.value_or(0)), "2 对手2 1 0 2"}));
    EXPECT_THAT(seen().requests, Not(Contains("getActivityWorldRanking")));
}

TEST_F(ContestGameTest, APacketCollectedOnTheBoardWaitsToBeOpened)
{
    setTickets(1);
    enter();
    press("startBtn");

    LevelPlayer player(*this);
    player.waitForPlay();
    const auto collected = [&] { return player.run().shared_data().awards(); };
    // Both conditions must hold to stop: the moves are used up and a packet has been collected.
    // While there is none, more moves are bought in the remedy dialog and play goes on.
    for (int moves = 0; !isOpen("RemedyPanel") || collected() == 0; ++moves) {
        ASSERT_LT(moves, 1000);
        if (isOpen("RemedyPanel")) {
            seconds(2);
            press("RemedyPanel/buyBtn", 2);
            press("payBtn", 3);
        }
        player.move();
    }
    seconds(2);
    tap("RemedyPanel/closeBtn");
    waitForDialog("SettlementPanel");
    // Read while the level's run is still there, before replay leaves for the contest screen.
    const int packets = collected();

    replay();
    EXPECT_TRUE(reminded());
    press("redButton");
    EXPECT_EQ(std::ssize(node("redPanel").find<ListView>("listView").rows()), packets);
}

TEST_F(ContestGameTest, TheOwnRowLeadsTheListWithItsTrueRank)
{
    // Adds 119 rivals, more than the list holds. Rivals 2 and 3 tie at 5000 points and 3 leads
    // with its 3 medals against 2; rival 4 follows with 1000 - 4 = 996.
    for (int id = 2; id <= 120; ++id)
        addRival(id, id <= 3 ? 5000 : 1000 - id, id);
    // Friendship is stored once in each direction, so a pair takes two rows.
    db_.run("INSERT INTO friends VALUES (1, 4), (4, 1)");
    enter();
    const auto world = ranking("worldLayer");
    // The own row is one of the 100. It stands first but keeps the number 101, which tells the
    // player that the rank lies beyond the list.
    ASSERT_EQ(world.size(), 100U);
    EXPECT_EQ(Texts(world.begin(), world.begin() + 3),
              (Texts{"101 自己 0 0 0", "1 对手3 5000 3 2", "2 对手2 5000 2 2"}));
    EXPECT_EQ(text("joinLabel"), "119");

    press("friendBtn_u");
    EXPECT_FALSE(shows("worldLayer"));
    EXPECT_EQ(ranking("friendLayer"), (Texts{"2 自己 0 0 0", "1 对手4 996 4 2"}));
}

TEST_F(ContestGameTest, ThePlayersCountedIncludeThePlayerWhoIsListedBeforePlaying)
{
    addRival(2, 70, 1);
    enter();
    EXPECT_EQ(ranking("worldLayer"), (Texts{"2 自己 0 0 0", "1 对手2 70 1 2"}));
    EXPECT_EQ(text("joinLabel"), "2");
}

TEST_F(ContestGameTest, AFailedRankingIsAskedForAgainOnTheNextVisit)
{
    addRival(2, 70, 1);
    // With its table renamed the server's query fails, which leaves the own row alone in the list.
    // The name is put back later, with the rival's record still in the table.
    db_.run("ALTER TABLE contest_records RENAME TO away");
    enter();
    EXPECT_EQ(ranking("worldLayer"), Texts{"1 自己 0 0 0"});
    seen().errors.clear();

    db_.run("ALTER TABLE away RENAME TO contest_records");
    // A failed answer must not be kept as an empty ranking, or this second visit would not show
    // the rival.
    enter();
    EXPECT_EQ(ranking("worldLayer"), (Texts{"2 自己 0 0 0", "1 对手2 70 1 2"}));
}

TEST_F(ContestGameTest, TheResultKeepsTheBestAndAddsUpTheRest)
{
    // Score and level keep their best values separately: 400 points at level 5 leave 900 but raise
    // the level from 2 to 5. Fractions are dropped, so 900.5 counts as 900 and a later 900.0
    // equals it and is marked new. Medals and games add up, 3 * 3 = 9 in 3 games.
    enter();
    for (const auto& [score, level, best, is_new] :
         {std::tuple{900.5, 2, "900 2", true}, {400.0, 5, "900 5", false}, {900.0, 1, "900 5", true}}) {
        finishGame(score, 3, level);
        EXPECT_EQ(text("scoreNum") + " " + text("performancePanel/LevelNum"), best);
        EXPECT_EQ(shows("newTag"), is_new) << score;
        replay();
    }
    EXPECT_EQ(ranking("worldLayer"), Texts{"1 自己 900 9 3"});
    EXPECT_EQ(db_.row("SELECT level, score, medal, count FROM contest_records"),
              (Json{{"level", 5}, {"score", 900}, {"medal", 9}, {"count", 3}}));
    EXPECT_FALSE(reminded());
}

TEST_F(ContestGameTest, ARefusedStartCostsNoTicket)
{
    setTickets(1);
    enter();
    // Eight days on, the round known to the game is over. The second attempt shows that a refusal
    // leaves the button working and still costs nothing.
    clock().advance(8 * one_day_time);
    for (int attempt = 0; attempt < 2; ++attempt) {
        press("startBtn", 3);
        EXPECT_EQ(toasts(), Texts{"本期活动已结束,请重新进入游戏"});
    }
    EXPECT_EQ(game().record.user_s_token_get(), 1);
    EXPECT_EQ(screen(), "ActivityPanel");
}

TEST_F(ContestGameTest, WithoutATicketTheOpenTasksAreOfferedAndThenTheShop)
{
    setTickets(0);
    // One task is marked done in advance, which ticks its box and leaves its button without
    // effect: after gobtn_01 the same dialog is still open.
    game().record.set_user_check(g_user_check_sj20, 1);
    enter();
    press("startBtn", 2);
    EXPECT_EQ(toasts(), Texts{"S券不足,请前往商店购买。"});
    EXPECT_THAT(seen().requests, Not(Contains("startActivity")));
    EXPECT_TRUE(node("confirmPanel").find<CheckBox>("checkBox_01").isSelected());
    // The boxes show the state of the tasks; a press on one must not tick it.
    press("checkBox_02");
    EXPECT_FALSE(node("confirmPanel").find<CheckBox>("checkBox_02").isSelected());
    press("gobtn_01");
    EXPECT_EQ(dialogs(), Texts{"ActivityRemindPanel"});
    press("gobtn_03", 2);
    EXPECT_EQ(dialogs(), Texts{"SetPanel"});

    // With all three tasks done there is nothing left to offer, so the add button leads straight
    // to the shop.
    for (const auto task : {g_user_check_sj60, g_user_check_sjh})
        game().record.set_user_check(task, 1);
    enter();
    press("ybLayer/addButton");
    EXPECT_TRUE(isOpen("ShopPanel"));
    EXPECT_FALSE(isOpen("ActivityRemindPanel"));
}

TEST_F(ContestGameTest, ACollectedPacketIsOpenedAndStaysOpenBehindTheRules)
{
    // A packet opened earlier, worth 5, gives the total something to start from.
    db_.run("INSERT INTO red_packets VALUES ('old', 1, 5, 1)");
    enter();
    finishGame(100, 1, 6, 1);
    EXPECT_TRUE(reminded());
    replay();
    // The server sets the amount of the new packet, so it is read from the one row that is not yet
    // open.
    const auto money = db_.number("SELECT money FROM red_packets WHERE NOT open").value();

    press("redButton");
    tap(packetRow(0).find("openBtn"));
    // Stops between two moments: the amount is already shown, but the total still reads 5 and the
    // reminder stays. A second later the sum is in and the reminder is gone.
    seconds(1.5);
    EXPECT_EQ(text("openingPacket/amount"), std::to_string(money));
    EXPECT_EQ(text("moneyLabel"), "5");
    EXPECT_TRUE(reminded());
    seconds(1);
    EXPECT_EQ(text("moneyLabel"), std::to_string(5 + money));
    EXPECT_FALSE(reminded());

    // Going to the rules and back must keep the opened packet without asking the server again;
    // entering the contest screen afresh does ask.
    seen().requests.clear();
    press("exchangeBtn", 2);
    press("ActivityExplainPanel/closeBtn", 2);
    EXPECT_EQ(text("moneyLabel"), std::to_string(5 + money));
    EXPECT_THAT(seen().requests, Not(Contains("getRedInfo")));

    enter();
    press("redButton");
    EXPECT_THAT(seen().requests, Contains("getRedInfo"));
}

TEST_F(ContestGameTest, OnlyAPacketThatTheServerOpenedCountsEvenWhenItsDialogHasGone)
{
    db_.run("INSERT INTO red_packets VALUES ('refused', 1, 3, 0), ('granted', 1, 7, 0)");
    enter();
    press("redButton");
    // The row goes after the panel has listed it, so the server refuses a packet that the player
    // can still tap. Its 3 must not be added.
    db_.run("DELETE FROM red_packets WHERE red_id = 'refused'");
    tap(packetRow(0).find("openBtn"));
    seconds(3);
    EXPECT_EQ(text("moneyLabel"), "0");

    tap(packetRow(1).find("openBtn"));
    // Destroyed directly after the tap, before the effect could finish. The 7 must still be
    // counted, and the refused packet in row 0 can still be tried again.
    game().scene.findDialog("RedPanel")->destroy();
    seconds(1);
    press("redButton");
    EXPECT_EQ(text("moneyLabel"), "7");
    EXPECT_TRUE(packetRow(0).find("openBtn").touchesEnabled());
}

TEST_F(ContestGameTest, TheTeaserLeadsInAndAPausedGameLeadsBack)
{
    setTickets(1);
    open("AdvertisingPanel");
    seconds(1.5);
    tap("actionBtn");
    waitForScreen("ActivityPanel");
    press("startBtn");
    LevelPlayer(*this).waitForPlay();
    press("pauseBtn", 2);
    tap("PausePanel/replayBtn");
    waitForScreen("ActivityPanel");
    // A game left from the pause dialog has used its ticket but stores no result.
    EXPECT_EQ(game().record.user_s_token_get(), 0);
    EXPECT_EQ(db_.number("SELECT count(*) FROM contest_records"), 0);
}

TEST(ContestOffline, EachScreenSaysSoAndNoneWaits)
{
    // Without a server each button must answer at once: nothing may open a waiting dialog, and the
    // start button is grey.
    TestGame game({.server = "none"});
    game.startAt("ActivityPanel");
    game.press("friendBtn_u");
    game.press("redButton");
    EXPECT_TRUE(game.node("startBtn").isGray());
    EXPECT_EQ(game.dialogs(), Texts{});

    game.open("AdvertisingPanel");
    game.seconds(1.5);
    game.press("actionBtn", 2);
    EXPECT_EQ(game.toasts(), Texts{"请联网再参加."});

    game.open("SettlementPanel");
    game.seconds(2);
    game.tap("SettlementPanel/closeBtn");
    game.waitForScreen("LevelMenu");
    EXPECT_FALSE(game.shows("activityPanel"));
}

} // namespace
} // namespace zizovu
