/*
 * Opens screens and dialogs by name, with and without a level number, from a blank screen, the
 * splash or a pause.
 */
#include "tests/support/TestGame.h"

namespace zizovu {
namespace {

TEST(OpenByName, EveryScreenAndDialogOpensWithALevelThatItMayHaveNoUseFor)
{
    TestGame game;
    game.startBlank();
    for (const auto& name : game.game().scene.classes().names()) {
        game.open(name, 5);
        game.waitUntil([&] { return game.screen() == name || game.isOpen(name); }, name, 1);
        // Each name starts from the same blank screen, whatever the one before left open.
        game.open("BlankScreen");
        game.seconds(1);
    }
}

TEST(OpenByName, WinsOverTheSplashAndOverAPauseScreen)
{
    TestGame game;
    game.frames(33);
    game.open("MainGame", 5);
    game.seconds(7);
    ASSERT_EQ(game.screen(), "MainGame");

    game.open("PausePanel");
    EXPECT_TRUE(game.game().scene.is_pause());
    game.open("BlankScreen");
    game.seconds(1);
    EXPECT_EQ(game.screen(), "BlankScreen");
    EXPECT_EQ(game.dialogs(), Texts{});
}

} // namespace
} // namespace zizovu
