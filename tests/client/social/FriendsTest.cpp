/*
 * Follows friend requests, mails, friend lists and rankings between clients and a server.
 * Friendship puts two players on the map of one town; what one of them does reaches the other with
 * the next heartbeat, so the tests call it before they look. Lists are read as text with rowsOf
 * and requests are counted with sent. Other tests use a RawServer with one fixed reply to get very
 * long lists, a client with no server at all, or the sorting function by itself.
 */
#include "tests/client/social/Town.h"
#include "tests/support/RawServer.h"

#include <nlohmann/json.hpp>

namespace zizovu {
namespace {

class Friendship : public Town {
protected:
    Friendship()
    {
        // ann comes first here and among the members. The tests count on her being user 1 and bob
        // user 2, as in the id that askBob types and the mails sent to 1.
        startOnMap(ann);
        startOnMap(bob);
    }

    // Leaves the friend panel open on both clients, with the request already known to bob's, so a
    // test can go straight on to his mail tab.
    void askBob()
    {
        ann.press("friendButton");
        ann.press("tag_02");
        write(ann, "00000000002");
        ann.press("addBtn");
        heartbeat(bob);
        bob.press("friendButton");
    }

    // The player's own head is among them, so a player without friends counts 1.
    static int headsOnMap(TestGame& game)
    {
        int heads = 0;
        game.node("friends_01").walk([&](const Node& part) { heads += part.shownPicture().starts_with("head_icon"); });
        return heads;
    }

    static Texts ranking(TestGame& game)
    {
        return rowsOf(game, "showList", {"rankImage", "indexLabel", "nameLabel", "scoreLabel"});
    }

    TestGame ann{resident("ann")};
    TestGame bob{resident("bob")};
};

TEST_F(Friendship, TwoPlayersMeetOnTheMapAndInBothRankingsAndPart)
{
    askBob();
    EXPECT_EQ(ann.toasts(), Texts{"好友请求已发送"});
    EXPECT_EQ(ann.node("input").shownText(), "");
    EXPECT_TRUE(bob.shows("tag_03/redDot"));
    bob.press("tag_03");
    EXPECT_EQ(rowsOf(bob, "mailList", {"msgLabel"}), Texts{"玩家1 想和你成为朋友!"});
    bob.press("actionBtn");
    EXPECT_TRUE(bob.shows("newsLabel"));
    // Accepting needs no separate removal of the message, while declining, in the next test, sends
    // one.
    EXPECT_EQ(sent(bob, "removeMessage"), 0);

    for (auto [game, score] : {std::pair{&ann, 900}, {&bob, 1200}}) {
        // The score goes into the local record and up to the server, so that both the player's own
        // row and the friend's view of it have it.
        game->game().record.user_save_level_recode(1, score, 1);
        game->game().account.user_level_upload(1, score, 1);
        game->press("FriendPanel/closeBtn");
        heartbeat(*game);
        EXPECT_EQ(headsOnMap(*game), 2);
    }

    ann.open("LevelPanel", 1);
    ann.seconds(1);
    // The own row stands first even though 900 is the lower score; its picture a_064.png still
    // marks second place.
    const Texts both{"a_064.png 自己 900", "a_063.png 玩家2 1200"};
    EXPECT_EQ(ranking(ann), both);
    ann.press("RankingPanel/tag_01");
    EXPECT_EQ(ranking(ann), both);
    ann.press("levelPanel/closeBtn", 1.5);
    EXPECT_EQ(ann.dialogs(), Texts{});

    ann.press("friendButton");
    bob.press("friendButton");
    bob.press("removeImage");
    ann.press("removeImage");
    ann.press("friendList/removeBtn");
    // Leaving the tab and coming back shows that the removal holds when the list is shown again.
    ann.press("tag_02");
    ann.press("tag_01");
    EXPECT_EQ(rowsOf(ann, "friendList", {"nameLabel"}), Texts{"自己"});
    EXPECT_EQ(headsOnMap(ann), 1);

    // bob's open list still has the old friend until his heartbeat. The refresh also takes him out
    // of the removal mode he had switched on, so cancelImage is gone.
    EXPECT_EQ(rowsOf(bob, "friendList", {"nameLabel"}).size(), 2);
    heartbeat(bob);
    EXPECT_EQ(rowsOf(bob, "friendList", {"nameLabel"}), Texts{"自己"});
    EXPECT_FALSE(bob.shows("cancelImage"));
}

TEST_F(Friendship, ARefusedRequestKeepsItsTextAndADeclinedOneMakesNoFriends)
{
    askBob();
    bob.press("tag_03");
    bob.press("cancelBtn");
    EXPECT_EQ(sent(bob, "removeMessage"), 1);
    heartbeat(ann);
    // The one entry is ann herself.
    EXPECT_EQ(ann.game().friends.get_user_friends().size(), 1);

    // Reading the toasts also clears them; this drops the one from askBob so that only the three
    // below remain.
    ann.toasts();
    ann.press("addBtn");
    write(ann, "77");
    ann.press("addBtn");
    ann.press("addBtn");
    EXPECT_EQ(ann.toasts(), (Texts{"请输入查找ID", "没有找到该玩家", "没有找到该玩家"}));
    EXPECT_EQ(ann.node("input").shownText(), "77");
}

TEST_F(Friendship, AMailIsGrantedWhenTheServerAgreesEvenIfTheDialogHasGone)
{
    keeper().sendMail(1, "补偿", "1_2_50;2_3_1");
    keeper().sendMail(1, "再送", "1_2_7");
    ann.press("friendButton");
    ann.press("tag_03");
    heartbeat(ann);
    EXPECT_EQ(rowsOf(ann, "mailList", {"msgLabel"}), (Texts{"系统:补偿", "系统:再送"}));

    auto& record = ann.game().record;
    const int money = record.user_money_get();
    const int bottles = record.user_prop_get(3);
    ann.tap(ann.node("mailList").find("getBtn"));
    // The dialog goes while the request is still on its way, so the grant must not depend on it.
    // The first mail brings 50 money and one of prop 3.
    ann.game().scene.findDialog("FriendPanel")->destroy();
    ann.seconds(1);
    EXPECT_EQ(record.user_money_get(), money + 50);
    EXPECT_EQ(record.user_prop_get(3), bottles + 1);
    EXPECT_EQ(ann.toasts(), Texts{"领取成功"});

    stopServer();
    ann.open("FriendPanel");
    ann.seconds(1);
    ann.press("tag_03");
    ann.press("getBtn");
    // The second mail would add 7, but with the server stopped nothing is granted and the sum
    // stays as it was.
    EXPECT_EQ(record.user_money_get(), money + 50);
    EXPECT_TRUE(ann.shows("newsLabel"));
}

TEST_F(Friendship, ARankingIsFetchedOnceUnlessItFailedOrWasLeftEarly)
{
    // Opens a ranking, stays for the given time, reads the rows and closes it. The second after
    // closing lets a late request or answer come through before the next visit.
    const auto visit = [&](int level_id, double seconds) {
        ann.open("RankingPanel", level_id);
        ann.seconds(seconds);
        const auto rows = ranking(ann);
        ann.game().scene.findDialog("RankingPanel")->destroy();
        ann.seconds(1);
        return rows;
    };
    bob.game().account.user_level_upload(2, 500, 1);
    bob.seconds(0.1);
    // Drops what was sent so far, so that sent counts only the visits.
    ann.seen().requests.clear();

    // Leaving after 0.7 seconds comes before the request goes out, and the early visit must not
    // mark the ranking as fetched.
    visit(2, 0.7);
    EXPECT_EQ(sent(ann, "getWorldRanking"), 0);
    EXPECT_EQ(visit(2, 1), (Texts{"a_064.png 自己 0", "a_063.png 玩家2 500"}));
    ann.game().record.user_save_level_recode(2, 600, 1);
    // The kept list is sorted again with the new own score: 600 passes 500 and takes first place
    // without another request.
    EXPECT_EQ(visit(2, 1), (Texts{"a_063.png 自己 600", "a_064.png 玩家2 500"}));
    EXPECT_EQ(sent(ann, "getWorldRanking"), 1);

    stopServer();
    EXPECT_EQ(visit(3, 1), Texts{"a_063.png 自己 0"});
    visit(3, 1);
    // One request for level 2 and one for each of the two failed visits to level 3.
    EXPECT_EQ(sent(ann, "getWorldRanking"), 3);
}

// Calls self_top_sort without a client. The number after # is the true rank, kept even though the
// own row moves to the top: with scores 9, 9, 7 and 5 the own 7 comes first but is #3. On equal
// scores and medals the own row ranks below the others, which keep their given order. Without an
// own row the list is simply ranked.
TEST(RankingOrder, GoesByScoreThenMedalsAndKeepsTheOwnRankOnTop)
{
    // Rows as "id:score" or "id:score:medal"; the own row is 3. The later cases have the others in order already,
    // as a cached list has them, so that only the own row moves.
    for (const auto& [given, ranked] : std::vector<std::pair<Texts, Texts>>{
             {{"1:5", "2:9:1", "3:7", "4:9:2"}, {"3#3", "4#1", "2#2", "1#4"}},
             {{"4:9", "2:8", "1:5", "3:7"}, {"3#3", "4#1", "2#2", "1#4"}},
             {{"4:9", "3:1", "2:8", "1:5"}, {"3#4", "4#1", "2#2", "1#3"}},
             {{"3:10", "4:9", "2:8", "1:5"}, {"3#1", "4#2", "2#3", "1#4"}},
             {{"4:9", "2:8", "3:9", "1:5"}, {"3#2", "4#1", "2#3", "1#4"}},
             {{"4:9", "2:0", "1:0", "3:0"}, {"3#4", "4#1", "2#2", "1#3"}},
             {{"4:9", "2:8", "3:20", "1:9"}, {"3#1", "4#2", "1#3", "2#4"}},
             {{"1:5", "2:9"}, {"2#1", "1#2"}},
         }) {
        std::vector<RankingRow> rows;
        for (const auto& row : given) {
            int user_id = 0;
            int score = 0;
            int medal = 0;
            // With only two numbers in the text, medal keeps its 0.
            std::sscanf(row.c_str(), "%d:%d:%d", &user_id, &score, &medal);
            rows.push_back({.user_id = user_id, .score = score, .medal = medal});
        }
        ASSERT_TRUE(self_top_sort(rows, 3));
        Texts order;
        // A row left without a rank would show as #0 and fail the comparison.
        for (const auto& row : rows)
            order.push_back(fmt::format("{}#{}", row.user_id, row.index.value_or(0)));
        EXPECT_EQ(order, ranked) << fmt::format("{}", fmt::join(given, " "));
    }
}

TEST_F(Town, TheFriendListEndsAtThirtyRows)
{
    auto friend_list = Json::array();
    // 44 friends and the player make 45 rows, of which 30 may show. Stars fall as ids rise, so row
    // 30 is user 31 with 100 - 31 = 69.
    for (int user_id = 2; user_id <= 45; ++user_id)
        friend_list.push_back({{"user_id", user_id}, {"star", 100 - user_id}});
    const RawServer server(RawServer::reply(Json{{"result", 1}, {"user_id", 1}, {"friend_list", friend_list}}.dump()));
    TestGame game({.server = server.address()});
    game.open("FriendPanel");
    game.waitForDialog("FriendPanel");
    const auto rows = rowsOf(game, "friendList", {"indexLabel", "starLabel"});
    ASSERT_EQ(rows.size(), 30);
    EXPECT_EQ(rows.back(), "30 69");
}

TEST_F(Town, ARankingOfFiftyThousandRowsScrollsOverAllOfThemAndBuildsWhatShows)
{
    constexpr int others = 50'000;
    auto ranking_datas = Json::array();
    // Each score equals the user's id, so past the own row at index 0, index i holds rank i and
    // user 50002 - i: index 4 is user 49998 and index 50000 is user 2.
    for (int user_id = 2; user_id <= others + 1; ++user_id)
        ranking_datas.push_back(
            {{"user_id", user_id}, {"user_name", fmt::format("玩家{}", user_id)}, {"score", user_id}});
    const RawServer server(
        RawServer::reply(Json{{"result", 1}, {"user_id", 1}, {"ranking_datas", ranking_datas}}.dump()));
    TestGame game({.server = server.address()});
    game.startBlank();
    game.open("RankingPanel", 1);
    // The cast throws if the node is not a ListView.
    auto& list = dynamic_cast<ListView&>(game.node("showList"));
    game.waitUntil([&] { return list.rowCount() == others + 1; }, "the rows");
    const auto built = list.rows().size();
    // Only the rows near the visible part are built, however long the list is.
    EXPECT_LT(built, 20U);

    // What a built row shows, its head among it; a row filled again has one head.
    const auto shown = [&](std::size_t index) {
        const auto* row = list.rowAt(index);
        if (!row)
            return std::string("not built");
        Texts texts;
        for (const auto* name : {"rankImage", "indexLabel", "nameLabel", "scoreLabel", "head"})
            if (const auto* part = row->tryFind(name); part && part->isShown())
                texts.emplace_back(part->shownText().empty() ? part->shownPicture() : part->shownText());
        // Rows are used again for other users; a head left from the last one would make this 2.
        texts.push_back(std::to_string(row->find("userIcon").children().size()));
        return fmt::format("{}", fmt::join(texts, " "));
    };
    EXPECT_EQ(shown(0), "50001 自己 0 head_icon_01.png 1");
    EXPECT_EQ(shown(1), "a_063.png 玩家50001 50001 head_icon_06.png 1");
    EXPECT_EQ(shown(4), "4 玩家49998 49998 head_icon_03.png 1");

    // The medals' rows come back as others, and the first rows again as they were.
    list.scrollToEnd();
    game.seconds(0.1);
    const auto& last = *list.rowAt(others);
    EXPECT_EQ(shown(others), "50000 玩家2 2 head_icon_02.png 1");
    EXPECT_TRUE(rectContainsPoint(game.box(last).centre(), game.box(list)));
    // The list runs sideways: the last row must start where the one before it ends, give or take a
    // unit.
    EXPECT_GE(game.box(last).origin.x, game.box(*list.rowAt(others - 1)).right() - 1);
    EXPECT_EQ(shown(others - 2), "49998 玩家4 4 head_icon_04.png 1");
    EXPECT_EQ(shown(1), "not built");
    list.scrollToStart();
    EXPECT_EQ(shown(1), "a_063.png 玩家50001 50001 head_icon_06.png 1");
    // Scrolling to the end and back must not have added rows.
    EXPECT_EQ(list.rows().size(), built);
}

TEST_F(Town, AGuestIsToldWhatNeedsAServer)
{
    TestGame guest({.server = "none"});
    startOnMap(guest);
    guest.press("friendButton");
    // A guest's list holds only the guest, so removal is refused with a toast, which is read
    // further down together with the one for adding a friend.
    guest.press("removeImage");
    EXPECT_FALSE(guest.shows("cancelImage"));
    guest.press("friendList/nameLabel", 1.5);
    EXPECT_EQ(guest.dialogs(), Texts{"SetPanel"});
    EXPECT_EQ(guest.text("userInfo"), "游客我的ID:无");
    guest.press("iconLayer/icon");
    EXPECT_FALSE(guest.shows("iconLayer/selectLayer"));

    guest.press("addFriednBtn");
    guest.press("addBtn");
    EXPECT_EQ(guest.toasts(), (Texts{"不能删除自己.", "好友添加需要联网"}));
    guest.press("FriendPanel/closeBtn");

    guest.open("LevelPanel", 1);
    guest.seconds(1);
    EXPECT_TRUE(guest.shows("netLabel"));
    guest.press("RankingPanel/tag_01");
    EXPECT_TRUE(guest.shows("netLabel"));

    guest.open("ServicePanel");
    guest.seconds(1);
    // ServicePanel does not count as a dialog, and the level panel opened before it is gone.
    EXPECT_EQ(guest.dialogs(), Texts{});
    write(guest, "有人吗");
    guest.press("sendBtn");
    EXPECT_EQ(rowsOf(guest, "msgList", {}), Texts{});
    // Covers the whole visit: nothing the guest pressed may have sent a request.
    EXPECT_EQ(guest.seen().requests, Texts{});
}

} // namespace
} // namespace zizovu
