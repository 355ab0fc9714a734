/*
 * Runs the scene's rules for screens and dialogs in a whole game: switching, pausing, closing,
 * chaining and the back key. Two small screens are registered by name next to the game's own; one
 * writes down the events it receives, the other refuses to be created. Tests act through the scene
 * or through taps and keys, let frames pass, and then read which screen and dialogs are left.
 */
#include "client/common/ConfirmPanel.h"
#include "client/common/DialogChain.h"
#include "tests/support/TestGame.h"

namespace zizovu {
namespace {

/// Notes what its dialogs tell it.
struct Listener : Screen {
    using Screen::Screen;
    std::string heard;
    int updates = 0;

    void onCreate() override { setUpdateEnabled(true); }
    void onUpdate(double, int count) override { updates = count; }
    void onDialogOpen(GameLayer&) override { heard += "open "; }
    void onDialogClose(GameLayer&) override { heard += "close "; }
    void pauseSet() override { heard += "pause "; }
    void pauseUnset() override { heard += "unpause "; }
};

struct Refuser : Screen {
    using Screen::Screen;
    bool create(LayerPara&) override { return false; }
};

struct Framework : testing::Test, TestGame {
    GameScene& scene = game().scene;

    Framework()
    {
        scene.classes().add<Listener>("Listener");
        scene.classes().add<Refuser>("Refuser");
        startAt("Listener");
        seconds(1);
    }
    // Valid only while a Listener is the current screen: the cast throws for another class, and
    // there is no layer to cast during a switch.
    Listener& listener() { return dynamic_cast<Listener&>(*scene.getCurrentLayer()); }
};

TEST_F(Framework, ASwitchShowsTheLoadingScreenForASecondAndTheLaterOfTwoWins)
{
    scene.add("DialogPanel");
    // Of the two dialogs, the one added with indie_add outlives the switch; the plain DialogPanel
    // goes with the old screen.
    scene.add("ConfirmPanel", {.indie_add = true});
    scene.jump("TestPanel");
    scene.jump("BlankScreen");
    frames(6);
    EXPECT_EQ(screen(), "");
    EXPECT_NE(text("LoadPanel/tips_label"), "");
    // During a switch the scene takes no ordinary dialog, so add reports failure.
    EXPECT_FALSE(scene.add("DialogPanel"));
    // After the first 6 frames, 59 more are one short of the 60 that make a second. The next frame
    // brings the new screen and takes the loading screen away.
    frames(59);
    EXPECT_EQ(screen(), "");
    frames(1);
    EXPECT_EQ(screen(), "BlankScreen");
    EXPECT_FALSE(shows("LoadPanel"));
    EXPECT_EQ(dialogs(), Texts{"ConfirmPanel"});
}

TEST_F(Framework, AScreenThatRefusesLeadsToTheTitle)
{
    scene.jump("Refuser");
    waitForScreen("LoginPanel");
    EXPECT_FALSE(shows("LoadPanel"));
    EXPECT_EQ(std::exchange(seen().errors, {}), Texts{"layer create error: Refuser"});
}

TEST_F(Framework, EverythingStandsStillUnderAPauseScreen)
{
    bool waited = false;
    scene.waitAction([&] { waited = true; });
    // close_func must call restart, since that is what ends the pause here. bur_bg is what hides
    // the screen underneath, and a second pause is refused while the first lasts.
    ASSERT_TRUE(scene.pause("DialogPanel", {.close_func = [&] { scene.restart(); }, .bur_bg = true}));
    EXPECT_FALSE(scene.pause("DialogPanel"));
    const int updates = listener().updates;
    // The back key neither closes the pause dialog nor puts the exit question over it.
    key(Key::back);
    seconds(1);
    EXPECT_EQ(dialogs(), Texts{"DialogPanel"});
    EXPECT_EQ(listener().updates, updates);
    EXPECT_FALSE(waited || listener().visible());

    press("closeBtn");
    EXPECT_TRUE(waited && listener().visible() && !scene.is_pause());
}

TEST_F(Framework, ADialogTellsItsScreenAndClosesOnce)
{
    int closes = 0;
    scene.add("DialogPanel", {.close_func = [&] { ++closes; }, .io_event = true, .pause_set = true});
    seconds(0.5);
    const auto button = box(node("closeBtn")).centre();
    // The place is measured beforehand because the second tap lands while the dialog is already
    // closing, when it must not run close_func again.
    tap(button);
    tap(button);
    seconds(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(std::exchange(listener().heard, ""), "open pause close unpause ");

    scene.add("DialogPanel", {.bk_bg = true, .io_event = true});
    EXPECT_EQ(listener().heard, "");
}

TEST_F(Framework, TheActionButtonClosesOnlyWhenItsTestAgrees)
{
    bool agreed = false;
    bool done = false;
    // exchange hands back the old value, so the test says false on the first press and true on the
    // second. Only then do action_func and the closing follow.
    scene.add("ConfirmPanel",
              {.action_click = [&] { return std::exchange(agreed, true); }, .action_func = [&] { done = true; }});
    seconds(0.5);
    press("actionBtn");
    EXPECT_EQ(text("msgLabel"), "是否确定?");
    press("actionBtn");
    EXPECT_TRUE(done && dialogs().empty());
}

TEST_F(Framework, AChainAsksItsChooserAfterEachDialog)
{
    autoOpenDialog(game(), [](int index) -> std::optional<NextDialog> {
        if (index == 2)
            return std::nullopt;
        return NextDialog{"DialogPanel", {.text = std::to_string(index)}};
    });
    seconds(0.5);
    for (const auto* expected : {"0", "1"}) {
        EXPECT_EQ(text("msgText"), expected);
        press("closeBtn", 1.1);
    }
    EXPECT_EQ(dialogs(), Texts{});
}

TEST_F(Framework, TheBackKeyAsksBeforeLeavingAndBlockersTakeTouches)
{
    key(Key::back);
    waitForDialog("ExitPanel");
    press("closeBtn");
    EXPECT_FALSE(app().wantsToQuit());

    confirm(game(), "?", {});
    seconds(0.5);
    // Two different blockers are tried on the same button: a timed stop first, then the wait
    // panel. If either let its press through, ConfirmPanel would be gone.
    scene.touch_stop(0.5);
    press("closeBtn");
    scene.openWaitPanel("wait_image.png");
    press("closeBtn");
    EXPECT_TRUE(isOpen("ConfirmPanel"));

    key(Key::back);
    waitForDialog("ExitPanel");
    // The path is needed because the ConfirmPanel still open beneath has an actionBtn too. The
    // back key and this dialog both work in spite of the wait panel.
    press("exitPanel/actionBtn");
    EXPECT_TRUE(app().wantsToQuit());
}

TEST_F(Framework, TheBackKeyAsksEvenWhileScreensSwitch)
{
    scene.jump("BlankScreen");
    frames(30);
    ASSERT_EQ(screen(), "");
    key(Key::back);
    EXPECT_TRUE(isOpen("ExitPanel"));
    seconds(1);
    EXPECT_EQ(screen(), "BlankScreen");
    EXPECT_TRUE(isOpen("ExitPanel")) << "the new screen leaves it open";
    press("closeBtn");
    EXPECT_FALSE(isOpen("ExitPanel") || app().wantsToQuit());
}

} // namespace
} // namespace zizovu
