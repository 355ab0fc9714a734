/*
 * Runs the client through the TestGame harness from the splash over the login screen to the map,
 * against servers that work, fail or offer an update. Most tests pass through waitForStartButton
 * before they press or measure. The Update fixture writes a server folder below a temporary home
 * and starts several games on that home in turn, so what one run installs is there for the next.
 */
#include "base/PlayArea.h"
#include "tests/support/RawServer.h"
#include "tests/support/TestGame.h"
#include "tests/support/makeZip.h"

#include <nlohmann/json.hpp>

namespace zizovu {
namespace {

// Returns a second after the button first shows, so what follows does not act on the very frame it
// appeared in.
void waitForStartButton(TestGame& game)
{
    game.waitUntil([&] { return game.shows("starBtn"); }, "the start button");
    game.seconds(1);
}

TEST(Title, FollowsTheSplashLogsInAndLeadsToTheMap)
{
    TestGame game;
    // The change of screen is pinned to the frame: after 41 the splash still stands, and the 42nd
    // brings the login panel.
    game.frames(41);
    EXPECT_EQ(game.screen(), "SplashPanel");
    game.frames(1);
    EXPECT_EQ(game.screen(), "LoginPanel");

    waitForStartButton(game);
    // The order counts as well as the names, so a swapped or additional request fails here.
    EXPECT_EQ(game.seen().requests, (Texts{"version", "login", "getMessage", "getFriendList", "upload"}));
    EXPECT_EQ(game.toasts(), Texts{});
    EXPECT_FALSE(game.shows("recommendBtn"));

    // The bear has to be the panel's last child: a cast to a reference throws when the node is of
    // another type.
    const auto& bear = dynamic_cast<Armature&>(*game.node("bearPanel").children().back());
    game.press("bearPanel", 3);
    EXPECT_EQ(bear.movement(), "an2");
    game.press("bearPanel", 1.1);
    EXPECT_EQ(bear.movement(), "an1");

    game.press("starBtn", 1.3);
    EXPECT_EQ(game.screen(), "LevelMenu");
}

TEST(Title, ItsSkyAndTheLevelsBackdropCoverAWideWindow)
{
    for (const Size size : {Size{1100, 700}, Size{1024, 768}}) {
        TestGame game({.size = size});
        const auto screen = fullScreen(game.game().engine);
        // True when the node's box reaches all four edges of the screen, give or take 0.01 for
        // rounding; a larger box passes too. The node is looked up at each call, so the same check
        // serves the sky now and bgImage once the level has opened.
        const auto covers = [&](std::string_view path) {
            const auto box = game.box(game.node(path));
            return box.origin.x <= screen.origin.x + 0.01 && box.origin.y <= screen.origin.y + 0.01 &&
                   box.right() >= screen.right() - 0.01 && box.top() >= screen.top() - 0.01;
        };
        waitForStartButton(game);
        EXPECT_TRUE(covers("sky")) << size.width;
        game.startAt("MainGame", 1);
        EXPECT_TRUE(covers("bgImage")) << size.width;
    }
}

TEST(Title, AWindowResizedWhileItRunsLooksAsOneLaunchedAtThatSize)
{
    constexpr Size wide{1100, 700};
    TestGame launched({.size = wide});
    TestGame resized({.size = {360, 640}});
    waitForStartButton(launched);
    waitForStartButton(resized);
    // By now the title has been laid out for 360x640, so the resize has to move nodes that already
    // exist. One frame runs before they are measured.
    resized.game().engine.setFrameSize(wide);
    resized.frames(1);
    // Centres, since the sails turn and the button throbs; and the widths of the backdrops, which are scaled to cover.
    for (const auto* path : {"sky", "meadow", "sails", "starBtn"}) {
        const auto expected = launched.box(launched.node(path));
        const auto box = resized.box(resized.node(path));
        EXPECT_NEAR(box.centre().x, expected.centre().x, 0.1) << path;
        EXPECT_NEAR(box.centre().y, expected.centre().y, 0.1) << path;
        // The path is a plain character pointer; the string_view makes this compare letters and
        // not addresses.
        if (path == std::string_view("sky") || path == std::string_view("meadow")) {
            EXPECT_NEAR(box.size.width, expected.size.width, 0.1) << path;
        }
    }

    // A screen opened afterwards lays out for the new shape as well.
    for (auto* game : {&launched, &resized})
        game->press("starBtn", 1.3);
    const auto expected = launched.box(launched.node("openBtn"));
    const auto box = resized.box(resized.node("openBtn"));
    EXPECT_NEAR(box.origin.x, expected.origin.x, 0.1);
    EXPECT_NEAR(box.origin.y, expected.origin.y, 0.1);
}

TEST(Title, OtherChannelsRecommendMoreGames)
{
    TestGame game({.demo = true, .channel = "vorn"});
    waitForStartButton(game);
    game.press("recommendBtn");
    // The list is compared whole, so the press must lead to this one call and no other.
    EXPECT_EQ(game.phoneCalls(), Texts{"openMoreGame[]"});
}

TEST(Title, NoBrokenServerKeepsThePlayerFromTheStartButtonOrHarmsTheRecord)
{
    // All five runs share this home, so harm that one server did to the record would also show in
    // the runs after it.
    const TempFolder home;
    home.write("user_data", R"({"money": 77})");
    // The body is 19 characters long and stops inside a key.
    const RawServer cut_short(RawServer::reply(R"({"result": 1, "user)", 50));
    const RawServer junk("\x01junk");
    // Well-formed JSON with the wrong types: a list for the id, an object for the version, a
    // number for the URL.
    const RawServer wrong_types(RawServer::reply(R"({"result": 1, "user_id": [], "version": {}, "url": 7})"));
    // This server is a temporary and is destroyed at the end of the statement, so its address
    // outlives it.
    const auto down = RawServer("").address();

    for (const auto& server : Texts{"none", down, cut_short.address(), junk.address(), wrong_types.address()}) {
        TestGame game({.home = home.path(), .server = server});
        waitForStartButton(game);
        EXPECT_EQ(game.toasts(), Texts{"登陆超时"}) << server;
        EXPECT_EQ(game.game().record.user_money_get(), 77) << server;
    }
}

// Each test gets a fresh fixture, so the home lasts through the games of one test and not into the
// next.
struct Update : testing::Test {
    TempFolder home;

    /// A package with a level of 99 moves, and a whole sheet in place of the red dot.
    void offer(const std::string& version, bool forced)
    {
        const auto shipped = SearchPath::shipped();
        auto level = json::parse(*shipped.read("scene_01.json"));
        level["game_step"] = 99;
        home.write("server/update.zip", makeZip({{"src/scene/scene_01.json", level.dump()},
                                                 {"res/a_068.png", *shipped.read("sheets/load.png")}}));
        home.write("server/config.json", Json{{"update", {{"version", version}, {"forced", forced}}}}.dump());
    }

    // Takes the level as the verdict and expects the picture and the version to agree with it, so
    // an update installed only in part fails here whatever the caller expects.
    static bool isUpdated(TestGame& run)
    {
        auto& game = run.game();
        const bool level = game.levels.load_level_of_id(1)->game_step == 99;
        EXPECT_EQ(game.engine.resources().picture("a_068.png").texels.size.width > 100, level);
        EXPECT_EQ(game.update.get_version(), level ? "1.4" : "1.33");
        return level;
    }
};

TEST_F(Update, AnOptionalOneMayBeDeclinedAndIsOfferedUntilItIsInstalled)
{
    offer("1.4", false);
    // Declining comes first: the second run waits for the panel again on the same home, which
    // shows that the offer came back.
    for (const bool accept : {false, true}) {
        TestGame game({.home = home.path()});
        game.waitUntil([&] { return game.shows("upgradePanel"); });
        game.seconds(1);
        game.tap(accept ? "OKBtn" : "closeBtn");
        waitForStartButton(game);
        EXPECT_EQ(isUpdated(game), accept);
        EXPECT_FALSE(game.shows("downloadPanel"));
    }
    // Nothing is tapped in this run, so the update can only come from what the run before left in
    // the home.
    TestGame game({.home = home.path()});
    waitForStartButton(game);
    EXPECT_TRUE(isUpdated(game));
}

TEST_F(Update, AForcedOneAsksNothingAndABrokenOneChangesNothing)
{
    // The broken package goes first, while the home still holds no update. The second pass writes
    // a good zip over it.
    for (const bool broken : {true, false}) {
        offer("1.4", true);
        if (broken)
            home.write("server/update.zip", "no zip");
        TestGame game({.home = home.path()});
        waitForStartButton(game);
        EXPECT_EQ(isUpdated(game), !broken);
        if (broken)
            game.seen().errors.clear();
    }
}

} // namespace
} // namespace zizovu
