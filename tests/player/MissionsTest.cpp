/*
 * Tests what a won level leaves behind, and how the daily missions and their chest follow the
 * clock. Wins go through recordWin, which reports the reward and leaves it in lv_reward; an
 * ordinary win also updates the level record and is sent to the server, while a mission win moves
 * the mission list instead. Winning the whole chain lets the chest be opened once that day. The
 * tests reach odd states by moving the clock and by writing the settings that hold the list and
 * the prize.
 */
#include "core/Calendar.h"
#include "tests/player/Device.h"

namespace zizovu {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

struct Progress : Scripted {
    Progress()
    {
        // Noon keeps the tests clear of the hours before six, when a mission win is not kept.
        setHour(12);
        start();
    }

    // Stays within the current day, so the clock may move back: setHour(5) at noon advances it by
    // minus seven hours.
    void setHour(int hour) { clock.advance(get_today_time(clock.now()) + hour * one_hour_time - clock.now()); }
    Missions& missions() { return player->missions; }
    LevelWin win(int level_id, double score, int stars) { return recordWin(*player, level_id, score, stars); }
    void winTheChain()
    {
        // Walks a copy of the list, since each win changes the missions it came from.
        for (const auto& entry : MissionList(missions().enter()))
            win(entry.level_id, 100, 1);
    }
};

TEST_F(Progress, AWinKeepsTheBestAndRewardsOnlyNewStars)
{
    struct Case {
        double score;
        int stars;
        bool high_score;
        LevelReward reward;
        double kept_score;
        int kept_stars;
    };
    loginWith();
    for (const auto& [score, stars, high_score, reward, kept_score, kept_stars] : {
             // The cases build on one another. A reward reads level, diamonds, strength: one
             // diamond for each star above the best kept so far, and one strength with the third
             // star. The fourth case scores 450 against 500.5, so it is no high score, but its 3
             // stars against 2 pay {1, 1, 1}. In the last, 5 stars count as 3 and pay nothing.
             Case{500, 2, true, {1, 2, 0}, 500, 2},
             Case{500.5, 1, true, {1, 0, 0}, 500.5, 2},
             Case{400, 1, false, {1, 0, 0}, 500.5, 2},
             Case{450, 3, false, {1, 1, 1}, 500.5, 3},
             Case{900.5, 5, true, {1, 0, 0}, 900.5, 3},
         }) {
        SCOPED_TRACE(score);
        EXPECT_EQ(win(1, score, stars).is_high_score, high_score);
        EXPECT_EQ(player->lv_reward, reward);
        EXPECT_EQ(player->record.user_get_level_recode(1)->score, kept_score);
        EXPECT_EQ(player->record.user_get_level_recode(1)->star, kept_stars);
    }
    step();
    EXPECT_EQ(sent("setLevelRecode"), 5);
    EXPECT_EQ(http.requests("setLevelRecode").back()["score"], 900.5);
    // The stored row holds the best score, the best stars and the number of wins.
    EXPECT_EQ(stored()["level_recodes"][0], Json::parse("[900.5, 3, 5]"));
    EXPECT_EQ(player->record.user_get_level_player_times(1), 5);
    EXPECT_EQ(player->record.user_get_level(), 2);
}

TEST_F(Progress, ARewardThatNoMapHasPaidIsNotLostAtExit)
{
    startWith(R"({"money": 5, "power": 2})").lv_reward = {.level_id = 1, .got_diamond = 3, .got_pstrength = 1};
    // Ending the run pays what still waits in lv_reward, 5 + 3 and 2 + 1, and the result is read
    // from the disk itself.
    player.reset();
    EXPECT_EQ(stored()["money"], 8);
    EXPECT_EQ(stored()["power"], 3);
}

TEST_F(Progress, AMissionWinIsStoredAtOnceAndPaysOnce)
{
    loginWith();
    const auto list = missions().enter();
    const int first = list[0].level_id;
    EXPECT_EQ(win(first, 100, 2).next_level, list[1].level_id);
    EXPECT_EQ(player->lv_reward, (LevelReward{first, 2, 0}));
    step();
    EXPECT_EQ(sent("setLevelRecode"), 0);
    EXPECT_EQ(player->record.user_star_get(), 0);
    EXPECT_EQ(player->record.user_get_level(), 1);

    start();
    const auto stored = missions().enter();
    EXPECT_EQ(stored[0], (MissionEntry{2, first, 1}));
    EXPECT_FALSE(stored[1].isLocked());
    EXPECT_TRUE(stored[2].isLocked());
    EXPECT_EQ(win(first, 100, 2).reward.got_diamond, 0);

    // The level record gets 3 stars without a mission win, so the 1-star win that follows is paid
    // for 3.
    player->record.user_save_level_recode(list[1].level_id, 100, 3);
    EXPECT_EQ(win(list[1].level_id, 50, 1).reward, (LevelReward{list[1].level_id, 3, 0})) << "the record's stars count";
    EXPECT_EQ(win(list.back().level_id, 50, 1).next_level, std::nullopt);
}

TEST_F(Progress, AMissionWonBeforeSixIsNotKept)
{
    const auto list = missions().enter();
    // One day on from noon and back to five: the date has changed, but the list drawn the day
    // before still stands, without this win in it.
    clock.advance(one_day_time);
    setHour(5);
    const auto result = win(list[0].level_id, 100, 2);
    EXPECT_TRUE(result.ends_missions);
    EXPECT_EQ(result.next_level, 1);
    EXPECT_EQ(missions().get_new_mission_level(), list);
}

TEST_F(Progress, MissionsAreDrawnAnewEachDayAndWhenUnreadable)
{
    const auto expectFresh = [](const MissionList& list) {
        ASSERT_EQ(list.size(), 12);
        EXPECT_THAT(list[7].level_id, AnyOf(78, 68, 48));
        EXPECT_EQ(std::ranges::count(list, 0, &MissionEntry::star), 12);
        EXPECT_EQ(std::ranges::count(list, 1, &MissionEntry::status), 1);
        EXPECT_FALSE(list[0].isLocked());
    };
    winTheChain();
    clock.advance(one_day_time);
    expectFresh(missions().enter());

    const auto stored = *player->settings.conf_get("new_mission_level");
    auto wrong_level = Json::parse(stored);
    wrong_level[3]["level_id"] = 999;
    // Text cut short, an empty list, the wrong JSON type, and a sound list naming an unknown
    // level. The chain is won before each, so leftover stars would show up in a list that was not
    // redrawn.
    for (const auto& text : {stored.substr(0, 40), std::string("[]"), std::string("{}"), wrong_level.dump()}) {
        SCOPED_TRACE(text);
        winTheChain();
        player->settings.conf_set("new_mission_level", text);
        const auto list = missions().enter();
        expectFresh(list);
        EXPECT_EQ(missions().get_new_mission_level(), list);
    }
}

TEST_F(Progress, TheChestGivesOnePrizeADay)
{
    missions().enter();
    EXPECT_FALSE(missions().openChest());

    player->settings.conf_set("new_mission_reward_id", 6);
    clock.advance(one_day_time);
    // Counted before the chain is won, so the exact 200 below also shows that the wins themselves
    // add nothing to the money yet.
    const int diamonds = player->record.user_money_get();
    winTheChain();
    EXPECT_TRUE(missions().openChest());
    EXPECT_FALSE(missions().openChest());
    EXPECT_EQ(missions().is_can_reward_mission(), ChestState::opened);
    EXPECT_EQ(player->record.user_money_get(), diamonds + 200) << "a prize that was not claimed stays on offer";
    // The game died after the prize reached the record and before the setting did: the chest stays open.
    player->settings.conf_set("new_mission_reward_time", 0);
    EXPECT_FALSE(missions().openChest());
    EXPECT_EQ(player->record.user_money_get(), diamonds + 200);

    clock.advance(one_day_time);
    // Asking for the prize on a new day clears the time of the last opening. The test sets its own
    // prize afterwards, so that a draw made here cannot replace it.
    missions().get_new_missin_reward_id();
    EXPECT_EQ(player->settings.conf_get("new_mission_reward_time"), "0");
    player->settings.conf_set("new_mission_reward_id", 2);
    winTheChain();
    EXPECT_TRUE(missions().openChest());
    EXPECT_EQ(player->record.pet_list().back().type, 9);
    EXPECT_THAT(player->shown, ElementsAre("reveal 9"));

    // Opened after midnight, with nothing asked of the prize since: it is the one drawn before, not a new draw.
    clock.advance(one_day_time);
    player->settings.conf_set("new_mission_reward_id", 6);
    winTheChain();
    const int before = player->record.user_money_get();
    EXPECT_TRUE(missions().openChest());
    EXPECT_EQ(player->record.user_money_get(), before + 200);
}

} // namespace
} // namespace zizovu
