/*
 * Plays the hatchery through its widgets: a test presses nodes by name, lets game time pass, then
 * compares labels, toasts, open dialogs, diamonds and the requests sent. HatcheryGame starts a
 * blank game with a known balance and enters the hatchery, so each test that builds one begins
 * with the same egg in slot 1. Most actions need openEgg() first, because the egg's buttons sit in
 * a second dialog on top of the hatchery. Upgrading and hatching also need a ripe egg, so the
 * tests buy a speed-up before them.
 */
#include "client/common/Navigation.h"
#include "engine/animation/Armature.h"
#include "engine/widgets/ProgressBar.h"
#include "server/Server.h"
#include "tests/support/KeptLog.h"
#include "tests/support/TestGame.h"

namespace zizovu {
namespace {

// These three nodes belong to EggsDoListPanel, so they can be pressed only after openEgg().
constexpr auto upgrade = "Button_2_0";
constexpr auto speed_up = "Button_2";
constexpr auto hatch = "Button_2_1_2";
constexpr int start_money = 500;

class HatcheryGame : public TestGame {
public:
    explicit HatcheryGame(AppOptions options = {}) : TestGame(std::move(options))
    {
        startBlank();
        setMoney(start_money);
        enter();
    }

    void enter()
    {
        // Entering is complete only when the panel is up; a test that expects no panel calls
        // dandan_net() itself, as the wait would not end well.
        dandan_net(game());
        waitForDialog("EggsPanel");
    }

    /// Leaves the hatchery, and comes back that much later.
    void comeBackAfter(Time absence)
    {
        press("closeBtn");
        // The eggs' time stands still while the hatchery is closed, so the absence reaches them by
        // entering again.
        clock().advance(absence);
        enter();
    }

    void openEgg() { press("Panel_1", 1.2); }
    void buy(std::string_view button)
    {
        press(button);
        // The path names the dialog because "actionBtn" is also a button of the level-up dialog,
        // where buy("actionBtn") presses both in turn.
        press("EggsLvUpConfirmPanel/actionBtn", 1.5);
    }

    // The record takes a difference, so the current balance is subtracted; from 500 down to 4 it
    // passes -496.
    void setMoney(int money) { game().record.user_money_change(money - game().record.user_money_get()); }
    // Counts from start_money, so it means something only while setMoney() has not been called
    // with another amount.
    int spent() { return start_money - game().record.user_money_get(); }
    int pets() { return game().record.user_get_pet_count(); }
    long sent(const std::string& act) { return std::ranges::count(seen().requests, act); }
};

TEST(Hatchery, AnEggRipensWithTheClock)
{
    HatcheryGame test;
    EXPECT_EQ(test.text("Label_28") + " " + test.text("Label_28_1"), "1 0/3");
    test.press("Panel_2");
    EXPECT_EQ(test.toasts(), Texts{"通过对应关卡就可以开启哦"});

    auto& eggs = test.game().eggs;
    // With 1800 s left the bar stands at 50 percent, which makes the whole ripening of this egg
    // 3600 s.
    eggs.srv_time = eggs.slot(1).end_time - 1800;
    test.seconds(1);
    EXPECT_EQ(test.text("Image_11_0"), "00/30/00");
    EXPECT_EQ(test.node("Image_11_0").find<ProgressBar>("ProgressBar_12").percent(), 50);

    // Ten seconds short of the 3600, so the egg must ripen while the open panel counts on.
    test.comeBackAfter(3590);
    EXPECT_FALSE(test.shows("Image_7"));
    test.waitUntil([&] { return eggs.isRipe(1); }, "ripeness", 10);
    EXPECT_FALSE(eggs.hasRipeEgg()) << "the map's badge comes a second later";
    test.seconds(1);
    EXPECT_TRUE(eggs.hasRipeEgg());
    EXPECT_TRUE(test.shows("Image_7"));
    EXPECT_FALSE(test.shows("Image_11_0"));

    test.press("closeBtn");
    // Once the panel is closed nothing moves srv_time any more, even though three seconds pass.
    const auto left_at = eggs.srv_time;
    test.seconds(3);
    EXPECT_EQ(eggs.srv_time, left_at);
}

TEST(Hatchery, DrawsAClosedSlotAndALevelThatTheTableLacks)
{
    HatcheryGame test;
    const auto& closed = test.node("Panel_2").find<Armature>("egg");
    EXPECT_EQ(closed.movement(), "dandan2");
    EXPECT_FALSE(closed.isPlaying()) << "it holds the ripe movement's first pose";

    // No table row exists for level 0; the dialog then shows level 1 with its cap of 3.
    test.game().eggs.user_eggs->lv = 0;
    test.press("Button_24");
    EXPECT_EQ(test.text("AtlasLabel_13_0") + " " + test.text("AtlasLabel_13"), "1 3");
}

TEST(Hatchery, AnEggIsSpedUpAndUpgradedToTheTopAtItsTypesPrices)
{
    HatcheryGame test;
    test.openEgg();
    test.press(upgrade);
    test.press(hatch);
    EXPECT_EQ(test.dialogs(), (Texts{"EggsPanel", "EggsDoListPanel"})) << "both are dead while it is unripe";

    // Totals run on from one egg type to the next: 5 + 10 = 15, then 10 + 20 more make 45, then 20
    // + 40 more make 105. An upgraded egg is unripe again, which is why every round starts with a
    // speed-up.
    for (const auto& [type, total] : {std::pair{2, 5 + 10}, {3, 15 + 10 + 20}, {4, 45 + 20 + 40}}) {
        test.buy(speed_up);
        test.buy(upgrade);
        EXPECT_EQ(test.game().eggs.slot(1).type, type);
        EXPECT_EQ(test.spent(), total);
    }
    // Even a ripe egg of type 4 gets only a toast, so no confirmation is awaited here.
    test.buy(speed_up);
    test.press(upgrade);
    EXPECT_EQ(test.toasts(), Texts{"蛋蛋已是最高级，不能再升级了"});
}

TEST(Hatchery, HatchesStopAtTheDailyCapWhichALevelUpRaises)
{
    HatcheryGame test;
    test.openEgg();
    for (int hatched = 1; hatched <= 3; ++hatched) {
        test.buy(speed_up);
        test.press(hatch, 5.5);
        // The blank player already owns one pet. The assertion stops the test early, since the
        // next line takes the last pet in the list for the one just hatched.
        ASSERT_EQ(test.pets(), 1 + hatched);
        EXPECT_EQ(test.toasts(), Texts{test.game().pets.get_pet_data(test.game().record.pet_list().back().type)->name});
    }
    // A ripe fourth egg shows that the cap is the obstacle, and the count of three requests shows
    // that the client refuses without asking the server.
    test.buy(speed_up);
    test.press(hatch);
    EXPECT_EQ(test.toasts(), Texts{"今天孵化已达上限"});
    EXPECT_EQ(test.sent("open_egg"), 3);

    test.press("closeBtn");
    test.press("Button_24");
    // Four level-ups cost 20 + 40 + 60 + 80, after which the dialog asks 100 for the fifth and
    // last.
    for (int lv = 1; lv < 5; ++lv)
        test.buy("actionBtn");
    EXPECT_EQ(test.text("AtlasLabel_20") + " " + test.text("Image_27"), "100 78");
    test.buy("actionBtn");
    EXPECT_TRUE(test.shows("Image_14"));
    EXPECT_FALSE(test.shows("actionBtn"));
    EXPECT_EQ(test.text("Label_28") + " " + test.text("Label_28_1"), "MAX 3/8");
    // Four speed-ups at 5 and the five levels make 320, well within the starting 500.
    EXPECT_EQ(test.spent(), 4 * 5 + 20 + 40 + 60 + 80 + 100);
}

TEST(Hatchery, AHatchedPetArrivesOnceHoweverSoonTheDialogCloses)
{
    // One round taps hatch twice and closes the dialog by its button; the other destroys the
    // dialog right after the first tap. Both must end with one new pet, one toast, one hatching
    // counted and a fresh egg ripening.
    for (const bool before_the_reply : {false, true}) {
        HatcheryGame test;
        test.comeBackAfter(3600);
        test.openEgg();
        test.tap(hatch);
        if (before_the_reply) {
            test.game().scene.findDialog("EggsDoListPanel")->destroy();
        } else {
            test.tap(hatch);
            test.tap("closeBtn");
        }
        test.seconds(6);
        EXPECT_EQ(test.pets(), 2);
        EXPECT_EQ(test.toasts().size(), 1U) << "the pet's name";
        EXPECT_EQ(test.text("Label_28_1"), "1/3");
        EXPECT_TRUE(test.shows("Image_11_0"));
        EXPECT_TRUE(test.shows("Panel_1/egg"));
    }
}

TEST(Hatchery, NothingIsSentThatWasNotPaidFor)
{
    // A speed-up costs 5. Either 4 diamonds are there from the start, or 5 shrink to 4 while the
    // confirmation is open, so the balance has to be checked at both steps.
    for (const bool short_at_confirmation : {false, true}) {
        HatcheryGame test;
        test.openEgg();
        test.setMoney(short_at_confirmation ? 5 : 4);
        test.press(speed_up);
        if (short_at_confirmation) {
            test.setMoney(4);
            test.press("EggsLvUpConfirmPanel/actionBtn");
        }
        EXPECT_EQ(test.toasts(), short_at_confirmation ? Texts{} : Texts{"钻石不足"});
        // The offers come one after another, each following the closing of the one before.
        for (const std::string offer : {"LimitGiftPanel", "NewGiftPanel", "BuyPanel"}) {
            test.waitForDialog(offer);
            test.press(offer + "/closeBtn");
        }
        EXPECT_EQ(test.dialogs(), (Texts{"EggsPanel", "EggsDoListPanel"}));
        EXPECT_EQ(test.sent("acc_egg"), 0);
        EXPECT_EQ(test.game().record.user_money_get(), 4);
    }
}

TEST(Hatchery, ARefusalGivesTheDiamondsBackAndSilenceDoesNot)
{
    const TempFolder data;
    KeptLog log;
    ManualClock clock(testNoon());
    // Declared after the folder, log and clock, so it is destroyed before them; the optional lets
    // the test shut it down midway.
    std::optional<server::Server> server(std::in_place, server::Options{.data = data.path()}, clock, log);
    HatcheryGame test({.server = server->address()});

    *test.game().eggs.srv_time += 3600;
    // The client's time was just pushed 3600 s ahead, so it takes the egg for ripe, while the
    // server goes by its own unmoved clock and refuses. The 10 diamonds come back.
    test.openEgg();
    test.buy(upgrade);
    EXPECT_EQ(test.toasts(), Texts{"蛋蛋没有成熟，不能升级"});
    EXPECT_EQ(test.spent(), 0);

    // With the server gone no answer arrives: the 10 diamonds stay spent and the egg keeps its
    // type.
    server.reset();
    test.buy(upgrade);
    EXPECT_EQ(test.spent(), 10);
    EXPECT_EQ(test.game().eggs.slot(1).type, 1);

    // The first press closes the egg's dialog, the second the hatchery.
    test.press("closeBtn");
    test.press("closeBtn");
    dandan_net(test.game());
    test.seconds(1);
    EXPECT_EQ(test.toasts(), Texts{"该功能需要联网，请检查\n你的网络连接情况"});
    EXPECT_EQ(test.dialogs(), Texts{});
}

TEST(Hatchery, AGuestIsToldToGoOnline)
{
    TestGame test({.server = "none"});
    test.startBlank();
    test.open("PetPanel");
    test.waitForDialog("HelpPanel");
    // Closes the help, turns to the handbook page and asks for the hatchery; the pet panel goes
    // away although no hatchery opens.
    for (const auto* button : {"closeBtn", "tag_02", "shoujiBtn"})
        test.press(button);
    EXPECT_EQ(test.toasts(), Texts{"进入游戏时请保持网络畅通"});
    EXPECT_EQ(test.dialogs(), Texts{});
}

} // namespace
} // namespace zizovu
