/*
 * Plays the three ways to earn rewards: star milestones, the daily login award and the chests
 * after a level. The tests set up a player's record, press the buttons of the panels and compare
 * the labels with what the record gained. Timing matters throughout, since rewards are credited
 * before the animations end and some dialogs are destroyed while a reply is still on its way.
 */
#include "client/player/Lottery.h"
#include "tests/client/store/StoreGame.h"

#include <numeric>

namespace zizovu {
namespace {

// Starts at level 1 with three stars a level and gives the rest to the last one: 11 becomes 3, 3,
// 3 and 2. A later call covers the same levels again, so 27 after 11 makes a total of 27, not 38.
void earnStars(StoreGame& game, int stars)
{
    for (int level = 1; stars > 0; ++level, stars -= 3) {
        game.record().user_set_level(level);
        game.record().user_save_level_recode(level, 1000, std::min(stars, 3));
    }
}

/// The stars that the milestone takes, those that are missing ("ready" when it can be claimed) and the progress.
Texts shownStars(StoreGame& game)
{
    // Just one of the two labels may be visible, and targer is read only when the milestone is not
    // ready.
    const bool ready = game.shows("readyLabel");
    EXPECT_NE(ready, game.shows("targer"));
    return {game.text("title/numLabel"), ready ? "ready" : game.text("targer/numLabel"), game.text("progressLabel")};
}

TEST(Milestones, AreClaimedInOrderAndOnlyWhenReached)
{
    StoreGame game;
    const int pets = game.record().user_get_pet_count();
    earnStars(game, 11);
    game.show("AwardPanel");
    EXPECT_EQ(shownStars(game), (Texts{"12", "1", "11/12"}));
    // One star is missing, so the press must leave the milestone number at 1.
    game.press("getBtn");
    EXPECT_EQ(game.record().user_award_get(), 1);
    game.press("closeBtn");

    earnStars(game, 27);
    game.setDiamonds(0);
    game.show("AwardPanel");
    EXPECT_NEAR(game.node("mascot").position().x, 450, 0.1);
    // The pet is in the record while the panel still shows the old milestone; 0.3 seconds later it
    // moves on. Progress stops at the target, so 27 stars read 12/12 here.
    game.press("getBtn", 3.9);
    EXPECT_EQ(game.record().user_get_pet_count(), pets + 1);
    EXPECT_EQ(shownStars(game), (Texts{"12", "ready", "12/12"}));
    game.seconds(0.3);
    EXPECT_EQ(shownStars(game), (Texts{"27", "ready", "27/27"}));

    game.press("getBtn", 0.2);
    EXPECT_EQ(game.diamonds(), 10);
    EXPECT_TRUE(game.shows("light"));
    game.seconds(2);
    // The next milestone takes 36 stars, and 36 - 27 leaves 9 missing.
    EXPECT_EQ(shownStars(game), (Texts{"36", "9", "27/36"}));
    EXPECT_EQ(game.toasts(), Texts(2, "领取成功"));
}

TEST(Milestones, TheLastStaysOnShowAndCannotBeClaimedTwice)
{
    StoreGame game;
    earnStars(game, 255);
    game.record().user_award_set(26);
    game.setDiamonds(0);
    game.show("AwardPanel");
    // The first press pays 30 diamonds and the second nothing. The 255 stars are shown as 252/252,
    // and 0 missing replaces the ready label.
    game.press("getBtn", 3);
    game.press("getBtn", 3);
    EXPECT_EQ(game.diamonds(), 30);
    EXPECT_EQ(shownStars(game), (Texts{"252", "0", "252/252"}));
    EXPECT_TRUE(game.node("getBtn").isGray());
    EXPECT_FALSE(game.game().milestones.check());
}

TEST(LoginAward, AWeekOfLoginsGivesDiamondsAndThenAPet)
{
    TempFolder home;
    for (int day = 1; day <= 7; ++day) {
        // Every day is a new game on the same home folder with the clock one day further, so the
        // count of logins has to survive in the stored files.
        StoreGame game({.home = home.path()}, testNoon() + (day - 1) * one_day_time);
        game.setDiamonds(0);
        const int pets = game.record().user_get_pet_count();
        game.startAt("LevelMenu");
        game.waitForDialog("LoginAwardPanel");
        game.seconds(0.1);
        for (int slot = 1; slot <= 7; ++slot) {
            // On day 3, slots 1 and 2 are ticked, slot 3 is framed and the rest are plain.
            EXPECT_EQ(game.shows(fmt::sprintf("day_%02d/imgGeted", slot)), slot < day);
            EXPECT_EQ(game.shows(fmt::sprintf("day_%02d/frameBG", slot)), slot == day);
        }

        // Two quick presses must send a single request.
        game.tap("getBtn");
        game.press("getBtn");
        EXPECT_EQ(std::ranges::count(game.seen().requests, "getLoginAward"), 1);
        // On the seventh day the dialog is still open after the press and goes within the next 4.5
        // seconds.
        EXPECT_EQ(game.isOpen("LoginAwardPanel"), day == 7);
        game.seconds(4.5);
        EXPECT_EQ(game.dialogs(), Texts{});
        // Days 1 to 6 give 10 to 15 diamonds; day 7 gives a pet and no diamonds.
        EXPECT_EQ(game.diamonds(), day < 7 ? 9 + day : 0);
        EXPECT_EQ(game.record().user_get_pet_count(), day < 7 ? pets : pets + 1);
    }
}

TEST(LoginAward, ArrivesOnceEvenIfTheDialogGoesBeforeTheReply)
{
    StoreGame game;
    game.setDiamonds(0);
    game.show("LoginAwardPanel");
    game.tap("getBtn");
    game.game().scene.findDialog("LoginAwardPanel")->destroy();
    // Still zero here, which proves that the dialog was gone before the reply came in.
    ASSERT_EQ(game.diamonds(), 0);
    game.seconds(1);
    EXPECT_EQ(game.diamonds(), 10);

    game.show("LoginAwardPanel");
    game.press("getBtn");
    EXPECT_EQ(game.diamonds(), 10);
    EXPECT_EQ(game.dialogs(), Texts{});
}

TEST(Lottery, ThePickedChestIsMostlyPowerAndTheOthersPropsOrPets)
{
    StoreGame game;
    int power = 0;
    for (int draw = 0; draw < 400; ++draw) {
        const auto prizes = Lottery(game.game()).prizes();
        power += prizes[0] == get_award_item_data("1_1_1");
        ASSERT_NE(prizes[0].id, AwardCategory::unknown);
        for (int chest = 1; chest < Lottery::chest_count; ++chest)
            ASSERT_THAT(prizes[chest].id, testing::AnyOf(AwardCategory::prop, AwardCategory::pet));
    }
    // 380 of 400 is 95 percent; the margin of 15 leaves room for chance.
    EXPECT_NEAR(power, 380, 15);
}

TEST(Lottery, ChestsOpenFromThePickedOneOnAndAllFourCostTheOthersValue)
{
    StoreGame game;
    game.record().user_power_change(-5);
    game.setDiamonds(5000);
    game.show("LevelAwardPanel");
    // The panel draws its prizes from the game's random state after this point. Copying the state,
    // drawing once and putting it back tells the test what the panel will draw; without the
    // restore the panel would draw the next set.
    const auto stream = game.game().random;
    const Lottery expected(game.game());
    game.game().random = stream;

    game.press("boxPanel_03", 0.1);
    // A tap on another chest straight after the pick must not change the order below, which runs
    // 3, 4 and then wraps to 1 and 2.
    game.tap("boxPanel_01");
    for (const auto& [box, wait] :
         {std::pair{"boxPanel_03", 0.3}, {"boxPanel_04", 1.8}, {"boxPanel_01", 0.3}, {"boxPanel_02", 0.3}}) {
        const auto& chest = game.node(box).find<Armature>("chest");
        EXPECT_EQ(chest.movement(), "baoxiang1") << box;
        game.seconds(wait);
        EXPECT_NE(chest.movement(), "baoxiang1") << box;
    }
    EXPECT_FALSE(game.shows("getBtn"));
    game.seconds(0.5);

    game.press("getBtn");
    EXPECT_EQ(game.text("msgLabel"), fmt::format("是否花费{}个宝石领取所有奖励?", expected.priceOfAll()));
    const auto props = game.props();
    const int pets = game.record().user_get_pet_count();
    game.press("confirmPanel/actionBtn");
    const auto gained = game.propsSince(props);
    // The three chests that were not picked give one prop or pet each. The picked one gives the
    // power, which started at 0.
    EXPECT_EQ(std::reduce(gained.begin(), gained.end()) + game.record().user_get_pet_count() - pets, 3);
    EXPECT_EQ(game.power(), 1);
    EXPECT_EQ(game.diamonds(), 5000 - expected.priceOfAll());
    EXPECT_EQ(game.dialogs(), Texts{});
}

TEST(Lottery, APlayerShortOfDiamondsCanStillTakeThePickedPrize)
{
    StoreGame game;
    game.record().user_power_change(-5);
    game.setDiamonds(0);
    const auto props = game.props();
    game.show("LevelAwardPanel");
    game.press("boxPanel_04", 3.5);
    game.press("getBtn");
    game.press("confirmPanel/actionBtn", 2);
    EXPECT_EQ(game.toasts(), Texts{"钱不够啊,骚年."});
    // Refusing the three offers leads back to the lottery. Closing it asks for confirmation,
    // declining returns to the lottery, and closing it once more brings the question that is read
    // below.
    for (const auto* button : {"limitPanel/closeBtn", "newGifPanel/closeBtn", "buyPanel/closeBtn",
                               "lotteryPanel/closeBtn", "confirmPanel/closeBtn", "lotteryPanel/closeBtn"})
        game.press(button, 1.5);
    EXPECT_EQ(game.text("msgLabel"), "是否只领取体力x1,\n放弃领取其他物品?");
    game.press("confirmPanel/actionBtn");
    EXPECT_EQ(game.power(), 1);
    EXPECT_EQ(game.props(), props);
    EXPECT_EQ(game.dialogs(), Texts{});
}

} // namespace
} // namespace zizovu
