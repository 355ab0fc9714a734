/*
 * Tests the recommend panel against a server with cards, one with a fixed reply and none at all,
 * and then the buttons of the notice dialog. openRecommendPanel fetches the content, writes its
 * pictures below writePath and shows the panel once they are there; later calls use what is
 * already loaded. Holding the disk back lets the first test look in between.
 */
#include "client/common/Recommend.h"
#include "client/common/DialogChain.h"
#include "core/Text.h"
#include "engine/render/Image.h"
#include "tests/client/social/Town.h"
#include "tests/support/HeldDisk.h"
#include "tests/support/RawServer.h"

#include <nlohmann/json.hpp>

namespace zizovu {
namespace {

using Recommending = Town;

TEST_F(Recommending, TheServersCardsAreFetchedOnceAndShown)
{
    const TempFolder home;
    home.write("server/recommend/banner.png", encodePng(Image::blank(8, 4)));
    home.write("server/config.json", R"({"recommend": {"files": ["banner.png"], "content": {"items": [
        {"title": "农场", "text": "种萝卜", "picture": "banner.png"}, {"title": "无图"}]}}})");
    TestGame game({.home = home.path()});
    game.startBlank();
    HeldDisk disk(game.game().files);
    openRecommendPanel(game.game());
    openRecommendPanel(game.game());
    // Time passes but no disk work completes, so the answer can arrive while its picture is still
    // unwritten.
    game.secondsWithoutDisk(0.5);
    openRecommendPanel(game.game());
    // Three openings leave two toasts and, at the end, a single request: a load under way is not
    // started again.
    EXPECT_EQ(game.toasts(), (Texts{"正在读取", "正在读取"}));
    EXPECT_FALSE(game.isOpen("RecommendPanel") || exists(game.game().writePath / "recommend/banner.png"))
        << "the cards wait for their pictures";
    disk.release();
    game.waitForDialog("RecommendPanel");
    game.press("closeBtn");

    openRecommendPanel(game.game());
    EXPECT_EQ(game.text("recommendView"), "农场种萝卜无图");
    EXPECT_EQ(game.node("recommendView").find("picture").children().front()->shownPicture(), "banner.png");
    EXPECT_EQ(sent(game, "recommend"), 1);
}

TEST_F(Recommending, NoFileLeavesItsFolderAndUnreadableContentShowsNothing)
{
    // An entry with empty data must leave no file. Of the names that follow only the last is a
    // plain file name, and it alone is kept.
    auto resList = Json::array({{{"file", "empty.png"}, {"fileData", ""}}});
    for (const auto* name : {"../user_data", "a/b.png", "..", "kept.png"})
        resList.push_back({{"file", name}, {"fileData", base64Encode("evil")}});
    const RawServer server(RawServer::reply(Json{{"result", 1}, {"codeStr", "run()"}, {"resList", resList}}.dump()));
    TestGame game({.server = server.address()});
    game.startBlank();
    openRecommendPanel(game.game());
    game.waitForDialog("RecommendPanel");
    EXPECT_EQ(rowsOf(game, "recommendView", {}), Texts{});

    Texts files;
    // The search covers all of writePath and not just the recommend folder, because a name like
    // ../user_data would land one level up.
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.game().writePath))
        if (loadTextFile(file) == "evil" || file.path().filename() == "empty.png")
            files.push_back(file.path().lexically_relative(game.game().writePath));
    EXPECT_EQ(files, Texts{"recommend/kept.png"});
}

TEST_F(Recommending, AFailureIsToldAndLeavesTheScreenUsable)
{
    TestGame game({.server = "none"});
    startOnMap(game);
    // The second try shows that a failure does not leave the panel waiting for ever; each gives
    // its own toast.
    for (int attempt = 0; attempt < 2; ++attempt) {
        openRecommendPanel(game.game());
        game.seconds(0.2);
    }
    EXPECT_FALSE(downloadFile(game.game(), "http://example.test/a", "", true));
    EXPECT_EQ(game.toasts(), (Texts{"暂无推送", "暂无推送", "无下载路径."}));
    game.press("setButton");
    EXPECT_EQ(game.dialogs(), Texts{"SetPanel"});
}

TEST(Announcement, ItsButtonsLeadAwayInPlaceOfTheRestOfItsChain)
{
    TestGame game;
    game.startBlank();
    const auto announce = [&] {
        // The chain answers every turn with the same notice, so if closing it let the chain go on,
        // a new NoticePanel would stand beside or in place of SetPanel.
        autoOpenDialog(game.game(), [](int) { return NextDialog{"NoticePanel", {}}; });
        game.waitForDialog("NoticePanel");
    };
    announce();
    game.press("activityBtn");
    EXPECT_EQ(game.dialogs(), Texts{"NoticePanel"}) << "no round is known yet";
    game.press("setBtn", 1.5);
    EXPECT_EQ(game.dialogs(), Texts{"SetPanel"});
    game.press("SetPanel/closeBtn");

    // Fetches the round that was missing above, so that redBtn has an activity to lead to.
    game.game().contest.getActvityInfo(contest_mode, [](const ActivityInfo&) {});
    announce();
    game.press("redBtn");
    game.waitForScreen("ActivityPanel");
}

} // namespace
} // namespace zizovu
