/*
 * Plays tiny levels to a win or a loss and follows the dialogs around them: the announcement, the
 * offer to continue, winning, losing, pausing and buying props. LevelDialogs holds the game, a
 * LevelPlayer that swaps in and plays the level, and the player's record. A lost run leads first
 * to RemedyPanel, and only turning that down leads to LosePanel. Leaving a level goes through a
 * screen switch to the map, where auto_open_level names the level whose dialog opens next.
 * Payments and level events are checked by the calls made to the phone.
 */
#include "client/play/dialogs/DialogArgs.h"
#include "tests/support/LevelPlayer.h"

namespace zizovu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

// Far beyond what the tiny level can yield, so a run with this goal ends in the offer to continue.
constexpr int unreachable = 9'999'999;

/// One tap clears a fence, brings the bird home and scores.
std::string tinyLevel(GameMode mode, int goal)
{
    // Doubled braces come out as single ones, since fmt fills in the text. The goal goes into all
    // three win keys, so one layout serves every mode.
    return fmt::format(R"({{"row": 2, "col": 3, "game_mode": {0}, "game_step": 2, "game_time": 4,
        "win_score": {1}, "win_target": {1}, "win_clean": {1}, "color_list": [1], "star_score": [1, 2, 3],
        "prop_list": [1, 3], "grid": ["+1 +B +1", "-#1 -1 -1"]}})",
                       static_cast<int>(mode), goal);
}

struct LevelDialogs : testing::Test {
    LevelDialogs() { game.startBlank(); }

    void start(GameMode mode, int goal, int level_id = 1)
    {
        // The level has to be replaced before it starts, as the run is built from it.
        player.replaceLevel(level_id, tinyLevel(mode, goal));
        player.start(level_id);
    }
    void playToTheOffer()
    {
        EXPECT_FALSE(player.playOut());
        game.waitForDialog("RemedyPanel");
        // Reading the calls and dropping them leaves a test with those made after the offer
        // appeared.
        game.phoneCalls();
    }
    void openWin(int level_id, double score, int stars)
    {
        // Opens the dialog with made-up results, so no level has to be played for them.
        game.game().scene.add("WinPanel", {.arguments = WinArgs{level_id, score, stars}});
    }
    void setDiamonds(int count) { record.user_money_change(count - record.user_money_get()); }
    /// Waits for the switch to the map, and answers the level whose dialog that is to open.
    std::optional<int> levelOnReturn()
    {
        // The level is copied while no screen is up, after the old screen has set it and before
        // the map can act on it.
        game.waitUntil([&] { return game.screen().empty(); }, "the switch");
        const auto level_id = game.game().auto_open_level;
        game.waitForScreen("LevelMenu");
        return level_id;
    }

    // Declared first because the player and the record are both made from it, and members are
    // initialised in order of declaration.
    TestGame game{{.channel = std::string(g_ch_id_dorvel)}};
    LevelPlayer player{game};
    Record& record = game.game().record;
};

// Runs each of its tests once per game mode, on top of the same fixture.
struct EachMode : LevelDialogs, testing::WithParamInterface<GameMode> {};
INSTANTIATE_TEST_SUITE_P(, EachMode, testing::Values(game_mode_score, game_mode_target, game_mode_clean));

TEST_P(EachMode, IsAnnouncedAndWon)
{
    player.replaceLevel(1, tinyLevel(GetParam(), 1));
    // Opened directly, not through player.start(), so that the announcement can be seen before
    // play begins.
    game.open("MainGame", 1);
    game.waitForDialog("TargerPanel");
    // The pictures count from 1 and the modes from 0, so a mode of value 0 shows mode_01 and
    // neither of the others.
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(game.shows(fmt::sprintf("mode_%02d", number)), number == GetParam() + 1);
    player.waitForPlay();
    EXPECT_FALSE(game.isOpen("TargerPanel"));

    EXPECT_TRUE(player.playOut());
    // The win dialog ignores its buttons until stars and reward have been shown, so nextBtn has to
    // wait.
    game.seconds(4);
    EXPECT_EQ(game.text("winPanel/scoreLabel"), fmt::format("{}", player.run().getScore()));
    EXPECT_EQ(record.user_get_level_recode(1)->star, 3);
    EXPECT_THAT(game.phoneCalls(), IsSupersetOf({R"(setLevel["lv.001"])", R"(finishLevel["level_001"])"}));
    game.tap("nextBtn");
    EXPECT_EQ(levelOnReturn(), 2);
}

TEST_P(EachMode, IsContinuedOnceAndThenLost)
{
    // Score mode runs against the clock and the other two against a number of moves, which decides
    // the picture, the item sold and what is added.
    const bool timed = GetParam() == game_mode_score;
    start(GetParam(), unreachable);
    playToTheOffer();
    EXPECT_EQ(game.shows("dialogPanel/timeImage"), timed);
    EXPECT_EQ(game.shows("dialogPanel/stepImage"), !timed);

    // Cancelling the bill returns to the same offer, which can then be bought after all.
    game.press("buyBtn");
    game.press("cancelBtn");
    EXPECT_THAT(game.dialogs(), ElementsAre("RemedyPanel"));
    const auto before = player.run().budget();
    game.press("buyBtn");
    game.press("payBtn");
    // The purchase adds 10 to one budget and must leave the other alone.
    EXPECT_EQ(player.run().budget().game_time, before.game_time + (timed ? 10 : 0));
    EXPECT_EQ(player.run().budget().game_step, before.game_step + (timed ? 0 : 10));
    const std::string item = timed ? R"(["effect_05",1)" : R"(["effect_04",1)";
    EXPECT_THAT(game.phoneCalls(), IsSupersetOf({StartsWith("buyItem" + item), StartsWith("useItem" + item)}));
    ASSERT_TRUE(player.run().takesInput());

    // The continued run is lost as well. Declining this time counts one attempt and leaves the
    // player at level 1.
    playToTheOffer();
    game.tap("closeBtn");
    game.waitForDialog("LosePanel");
    EXPECT_EQ(game.text("losePanel/levelLabel"), "第 1 关");
    EXPECT_EQ(record.user_get_level_player_times(1), 1);
    EXPECT_EQ(record.user_get_level(), 1);
    EXPECT_TRUE(game.game().lost_game);
    // Closing returns to the bare map, while a replay has level 1 opened there again.
    game.tap(timed ? "closeBtn" : "replayBtn");
    EXPECT_EQ(levelOnReturn(), timed ? std::nullopt : std::optional(1));
}

TEST_F(LevelDialogs, TheEndsBearIsAskedForOnlyOnceTheEndIsInSight)
{
    // Looks for the bear's texture among those held in memory, so the test can tell when it is
    // loaded without the dialog being open.
    const auto holds_bear = [&] {
        return std::ranges::any_of(game.game().engine.resources().heldTextures(),
                                   [](const auto& held) { return held.file.filename() == "puppets.png"; });
    };
    start(game_mode_target, unreachable);
    game.frames(2);
    EXPECT_FALSE(holds_bear());
    // The offer comes before the dialog of a loss, and holds it back as long as the player likes.
    playToTheOffer();
    EXPECT_TRUE(holds_bear());
    EXPECT_THAT(game.dialogs(), ElementsAre("RemedyPanel"));
}

TEST_F(LevelDialogs, AnInstantWinIsConfirmedAndPaidFor)
{
    start(game_mode_target, unreachable);
    playToTheOffer();
    game.press("clickPanel");
    EXPECT_EQ(game.text("msgLabel"), "是否花费6元购买复活直接通关");
    game.press("actionBtn");

    // A phone's billing page may come up late, with the offer still in reach.
    game.game().scene.findDialog("BillingPanel")->hide();
    // The offer is closed while the bill is still pending. Paying afterwards must still win the
    // level and raise the player to level 2.
    game.press("closeBtn");
    game.game().scene.findDialog("BillingPanel")->show();
    game.tap("payBtn");
    game.waitForDialog("WinPanel");
    EXPECT_THAT(game.phoneCalls(), Contains(StartsWith(R"(useItem["effect_06",1)")));
    EXPECT_EQ(record.user_get_level(), 2);
}

TEST(Revive, IsPaidBackInDiamondsWhenTheGameDiesBeforeTheRunCanUseIt)
{
    // Lives outside the block below, so the files of the first game are still there for the
    // second.
    TempFolder home;
    std::string before;
    {
        TestGame game({.home = home.path(), .channel = std::string(g_ch_id_dorvel)});
        game.startBlank();
        LevelPlayer player{game};
        player.replaceLevel(1, tinyLevel(game_mode_target, unreachable));
        player.start(1);
        EXPECT_FALSE(player.playOut());
        game.waitForDialog("RemedyPanel");
        // The record as it was before the purchase; a missing file gives an empty text instead of
        // an error.
        before = loadTextFile(home.path() / "user_data").value_or("");
        game.press("buyBtn");
        game.press("payBtn");
        // The moves were paid for by bill, so the diamonds have not changed.
        EXPECT_EQ(game.game().record.user_money_get(), json::integer(json::parse(before), "money"));
    }
    // The ten moves died with the run, and the record's last write with the game; the order is on disk.
    home.write("user_data", before);
    // Started on the same folder, the game finds an order that no run has used and credits 90
    // diamonds for it.
    TestGame game({.home = home.path()});
    game.startBlank();
    EXPECT_EQ(game.game().record.user_money_get(), json::integer(json::parse(before), "money").value_or(0) + 90);
}

TEST_F(LevelDialogs, APropIsSoldForDiamonds)
{
    start(game_mode_score, 1);
    // Taking away as many as there are leaves none, so the button offers the prop for sale.
    record.user_prop_change(prop_type_once, -record.user_prop_get(prop_type_once));
    // Exactly the price, so the sale must succeed and leave 0.
    setDiamonds(30);
    game.press("prop_1");
    EXPECT_EQ(game.text("tittleLabel"), "小木锤");
    // Longer than the level's game_time of 4, so the run would be over had its clock not stopped.
    game.seconds(10);
    game.press("sellBtn");
    EXPECT_EQ(record.user_money_get(), 0);
    EXPECT_EQ(record.user_prop_get(prop_type_once), 1);
    EXPECT_EQ(game.text("prop_1"), "1");
    EXPECT_THAT(game.phoneCalls(), Contains(R"(buyItem["prop_01",1,30])"));
    EXPECT_TRUE(player.run().takesInput()) << "the clock stood still meanwhile";
}

TEST_F(LevelDialogs, AShortBalanceSellsNothingUntilTheValuePackIsBought)
{
    start(game_mode_target, 1);
    // With both gifts signed for, a short balance leads straight to BuyPanel.
    record.user_limit_gift_sign();
    record.user_new_gift_sign();
    record.user_prop_change(prop_type_same, -record.user_prop_get(prop_type_same));
    // One less than the price of 20. Closing BuyPanel then returns to the prop's dialog with
    // nothing sold.
    setDiamonds(19);
    game.press("prop_2");
    game.press("sellBtn");
    game.press("BuyPanel/closeBtn");
    EXPECT_THAT(game.dialogs(), ElementsAre("PropBuyPanel"));
    EXPECT_EQ(record.user_prop_get(prop_type_same), 0);

    // After payment the prop is bought without another press: 19 + 160 - 20 leaves 159 diamonds.
    game.press("sellBtn");
    game.press("getBtn");
    game.press("payBtn", 2);
    EXPECT_EQ(record.user_money_get(), 19 + 160 - 20);
    EXPECT_EQ(record.user_prop_get(prop_type_same), 1);
    EXPECT_THAT(game.toasts(), Contains("成功购买道具"));
    EXPECT_THAT(game.phoneCalls(), Contains(testing::HasSubstr("prop_03")));
    EXPECT_TRUE(player.run().takesInput());
}

TEST_F(LevelDialogs, PauseHoldsTheLevelAndSwitchesSound)
{
    start(game_mode_score, 1);
    // Ten seconds of pause would use up the level's time of 4 if the clock ran on.
    game.press("pauseBtn", 10);
    EXPECT_THAT(game.dialogs(), ElementsAre("PausePanel"));
    game.seen().sounds.clear();
    game.press("effectBtn");
    game.press("musicBtn");
    EXPECT_FALSE(game.game().audio.getEffectEnable());
    EXPECT_FALSE(game.game().audio.getMusicEnable());
    // Of the three presses only this one clicks: the first had already switched effects off when
    // its sound was due, and the second came while they were off.
    game.press("effectBtn");
    EXPECT_THAT(game.seen().sounds, ElementsAre(testing::HasSubstr("click")));
    game.press("closeBtn", 0.6);
    EXPECT_TRUE(player.run().takesInput());

    // The back key opens the pause on the first press and closes it on the second.
    for (const bool paused : {true, false}) {
        game.key(Key::back);
        game.seconds(0.6);
        EXPECT_EQ(game.isOpen("PausePanel"), paused);
    }
    EXPECT_TRUE(player.playOut());
}

TEST(Pause, ItsBackdropAndTheMapAfterItFollowAWindowWidenedUnderIt)
{
    TestGame game({.size = {360, 640}, .channel = std::string(g_ch_id_dorvel)});
    game.startBlank();
    LevelPlayer player(game);
    player.replaceLevel(1, tinyLevel(game_mode_score, unreachable));
    player.start(1);
    game.press("pauseBtn", 10);
    game.resize({1100, 700});
    game.frames(1);

    // Measured after the resize, so both checks use the widened screen.
    const auto screen = fullScreen(game.game().engine);
    EXPECT_EQ(screen.size, designSizeFor({1100, 700}));
    const auto covers = [&](const Node& node) {
        const auto box = game.box(node);
        // The margin of 0.01 absorbs rounding in the scaled coordinates.
        return box.origin.x <= screen.origin.x + 0.01 && box.right() >= screen.right() - 0.01 &&
               box.origin.y <= screen.origin.y + 0.01 && box.top() >= screen.top() - 0.01;
    };
    const auto& parts = game.node("PausePanel").children();
    // The backdrop is found by its depth of -1, having no name to ask for. The assertion keeps the
    // test from dereferencing the end.
    const auto backdrop = std::ranges::find(parts, -1, [](const auto& part) { return part->z(); });
    ASSERT_NE(backdrop, parts.end());
    EXPECT_TRUE(covers(**backdrop));

    // The map is built after the resize and has to fill the new width as well.
    game.press("exitBtn");
    game.waitForScreen("LevelMenu");
    EXPECT_TRUE(covers(game.node("sceneLayer")));
}

TEST_F(LevelDialogs, PauseReplaysAndExitsWithoutCountingAnAttempt)
{
    for (const bool replay : {true, false}) {
        start(game_mode_target, 1);
        // Cleared first, so the wait below ends by this leaving and not by the round before.
        game.game().lost_game = false;
        game.press("pauseBtn");
        game.phoneCalls();
        game.tap(replay ? "replayBtn" : "exitBtn");
        game.waitUntil([&] { return game.game().lost_game; });
        EXPECT_EQ(levelOnReturn(), replay ? std::optional(1) : std::nullopt);
        // The phone hears of a failed level although the record counts no attempt.
        EXPECT_THAT(game.phoneCalls(), Contains(R"(failLevel["level_001"])"));
        EXPECT_EQ(record.user_get_level_player_times(1), 0);
    }
}

TEST_F(LevelDialogs, AWinShowsItsStarsAndRewardBeforeItsButtonsWork)
{
    openWin(1, 1234.5, 2);
    // At this point one star is out and the reward still reads 0, so the press on closeBtn must
    // have no effect.
    game.seconds(1.2);
    EXPECT_TRUE(game.shows("star_01"));
    EXPECT_FALSE(game.shows("star_02"));
    EXPECT_EQ(game.text("awardNum1"), "0");
    game.press("closeBtn", 1.9);
    ASSERT_TRUE(game.isOpen("WinPanel"));
    EXPECT_EQ(game.text("scoreLayer"), "得分1234.5新纪录");
    EXPECT_EQ(game.text("awardPanel"), "+2+0");
    EXPECT_FALSE(game.shows("star_03"));
    game.tap("replayBtn");
    EXPECT_EQ(levelOnReturn(), 1);

    // The record outlives the fresh start: 1000 is below the 1234.5 scored before, hence no
    // newTag.
    game.startBlank();
    openWin(1, 1000, 3);
    game.seconds(3.6);
    EXPECT_FALSE(game.shows("newTag"));
    EXPECT_EQ(game.text("awardPanel"), "+1+1");
    game.tap("closeBtn");
    EXPECT_EQ(levelOnReturn(), std::nullopt);
}

TEST_F(LevelDialogs, NothingFollowsTheLastLevel)
{
    // One level short of the end, so the win is of the last level and nextBtn finds nothing to
    // open.
    record.user_set_level(highest_level - 1);
    openWin(highest_level, 100, 0);
    game.seconds(1.6);
    game.tap("nextBtn");
    EXPECT_EQ(levelOnReturn(), std::nullopt);
    EXPECT_THAT(game.toasts(), Contains("你通关了,亲."));
}

TEST_F(LevelDialogs, MissionsAreTitledByTheirPlaceAndLeftBeforeSix)
{
    auto& missions = game.game().missions;
    const auto list = missions.enter();
    // The title comes from the place in the list, index 2 giving 3, and not from the mission's
    // level id.
    game.open("LosePanel", list[2].level_id);
    EXPECT_EQ(game.text("levelLabel"), "第 3 关");

    // Thirteen hours on, the missions are over: nextBtn leads to the ordinary level 1 instead of
    // the second mission, and no mission stays marked as new.
    game.clock().advance(13 * one_hour_time);
    openWin(list[0].level_id, 100, 1);
    game.seconds(2.6);
    game.tap("nextBtn");
    EXPECT_EQ(levelOnReturn(), 1);
    EXPECT_FALSE(missions.new_mission);
}

} // namespace
} // namespace zizovu
