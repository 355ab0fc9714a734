/*
 * Covers small shared helpers: rolling numbers, red dots, sound, player icons, the screenshot
 * screen and the pacing of steps. Most tests hang nodes on a blank screen, so that nothing else
 * moves or draws there, and compare exact values after a known number of calls or frames.
 */
#include "client/common/HeadIcons.h"
#include "client/common/RedDot.h"
#include "client/common/RollingNumber.h"
#include "desktop/StepPacer.h"
#include "tests/support/TestGame.h"

namespace zizovu {
namespace {

struct Common : testing::Test, TestGame {
    Common() { startBlank(); }
    Node& stage() { return *game().scene.getCurrentLayer(); }
};

TEST_F(Common, ANumberRollsUpByThirdsAndDownByOnes)
{
    auto number = createNumberLabel(stage(), {.name = "number"});
    std::string shown;
    // From 3 upwards a step is a third of what is left, rounded up: 7 left gives 3, 4 gives 2, 2
    // gives 1. The call that reaches the target still returns true; the next returns false and
    // ends the loop.
    for (const int target : {10, 7})
        while (number.set_number(target))
            shown += text("number") + " ";
    EXPECT_EQ(shown, "3 6 8 9 10 9 8 7 ");
}

TEST_F(Common, ARedDotShakesFromItsSecondCallAndLeavesTheScaleAsItWas)
{
    auto& button = stage().add();
    setWarnEnable(button, true, {}, true);
    EXPECT_EQ(button.runningActions(), 0);
    setWarnEnable(button, true, {}, true);
    frames(4);
    EXPECT_NE(button.scale(), Vec2(1, 1));
    // Switched off in the middle of a shake, when the scale is not 1, so the old scale has to be
    // put back at once.
    setWarnEnable(button, false);
    EXPECT_EQ(button.scale(), Vec2(1, 1));
    EXPECT_FALSE(shows("redDot"));
}

TEST_F(Common, EffectsMergeAndMusicAskedForWhileOffStartsWhenSwitchedOn)
{
    auto& audio = game().audio;
    EXPECT_FALSE(audio.playEffect("bonustime_fly"));
    // Four requests give two sounds: the second click and bonus_cell add none, and cell comes
    // before click whatever the order of asking.
    for (const auto* name : {"click", "cell", "click", "bonus_cell"})
        audio.playEffect(name);
    audio.setMusicEnable(false);
    audio.playMusic("win");
    audio.onUpdate();
    EXPECT_EQ(game().settings.conf_get("unmusic"), "1");
    audio.setMusicEnable(true);
    EXPECT_EQ(seen().sounds, (Texts{"cell", "click", "win"}));
}

TEST_F(Common, AnotherPlayersIconCannotLeadOutOfTheTempFolderOrReadAFile)
{
    EXPECT_EQ(createUserIcon(game(), 12, 0)->shownPicture(), "head_icon_01.png");
    const auto sheet = game().paths.findFile("sheets/head_icon.png")->string();
    // The file URL names a picture that does exist, so seeing the default head proves that it was
    // not loaded. The last name is well formed but has no file behind it.
    for (const auto& name : Texts{"../user_data", "..", "/etc/passwd", "file://" + sheet, "absent.jpg"}) {
        EXPECT_EQ(cachedIconPath(game(), name).parent_path(), game().temp_path) << name;
        const auto& head = stage().add(createUserIcon(game(), 5, name));
        frames(2);
        EXPECT_EQ(head.shownPicture(), "head_icon_01.png") << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(game().temp_path));
}

TEST(Developer, TheScreenshotScreenSavesFivePictures)
{
    TestGame game;
    game.startAt("ScreenshotPanel");
    game.seconds(2);
    EXPECT_TRUE(exists(game.game().writePath / "star_anim_05.png"));
    EXPECT_FALSE(exists(game.game().writePath / "star_anim_06.png"));
}

TEST(StepPacer, GivesSixtyStepsASecondAtAnyDisplayRate)
{
    for (const int rate : {24, 59, 60, 75, 144}) {
        StepPacer pacer;
        int steps = 0;
        // Ten seconds of frames must give 600 steps. At 24 frames a second one frame is worth 2.5
        // steps, and at 144 less than one, so the pacer has to carry the remainder over.
        for (int frame = 0; frame < 10 * rate; ++frame)
            steps += pacer.advance(1.0 / rate);
        EXPECT_EQ(steps, 600) << rate;
    }
}

} // namespace
} // namespace zizovu
