/*
 * Sends requests to a running server and checks its replies, the events it announces and, in
 * places, the database behind it. The helpers accepted and refused state which outcome is
 * expected, and a refusal is often followed by a reading that shows the old state still in place.
 * Tests reach later days, rounds and ripe eggs by advancing the clock themselves. Players are
 * numbered from 1 in the order in which they are made, which is why bare ids such as 2 stand for
 * the second one.
 */
#include "core/Text.h"
#include "server/Database.h"
#include "tests/server/ServerFixture.h"

namespace zizovu::server {
namespace {

using Accounts = ServerFixture;
using Social = ServerFixture;
using Contest = ServerFixture;

TEST_F(Accounts, ADeviceKeepsItsAccountAndRecord)
{
    EXPECT_EQ(login("a"), (Json{{"user_id", 1},
                                {"user_name", "玩家1"},
                                {"icon_id", 0},
                                {"login_count", 1},
                                {"login_award", 1},
                                {"server_time", clock.now()}}));
    EXPECT_EQ(login("b")["user_id"], 2);
    refused(1, "download");

    const Json record = {{"money", 7}, {"note", "it's a/b"}};
    uploadRecord(1, record);
    // Text that is no JSON is refused whole: its 600 and 13 must not replace the 500 and 12 stored
    // before, as the login after the restart shows.
    refused(1, "upload", {{"data_str", "{broken"}, {"check_time", 600}, {"check_index", 13}});
    restart();

    auto again = login("a");
    EXPECT_EQ(Json({again["user_id"], again["check_time"], again["check_index"]}), Json({1, 500, 12}));
    EXPECT_EQ(accepted(1, "download"), (Json{{"data_str", record.dump()}, {"check_index", 12}}));
}

TEST_F(Accounts, TheStreakRunsSevenDaysWithOneAwardEach)
{
    // A pair gives the days since the pair before it and the count expected then. After 3, a step
    // of two days starts over at 1; from there single days lead up to 7, and the day after that
    // begins again at 1.
    for (const auto& [days_later, login_count] :
         {std::pair{0, 1}, {1, 2}, {1, 3}, {2, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 1}}) {
        clock.advance(days_later * one_day_time);
        EXPECT_EQ(login("a")["login_award"], 1);
        accepted(1, "getLoginAward");
        refused(1, "getLoginAward");
        EXPECT_EQ(login("a")["login_count"], login_count);
        EXPECT_EQ(login("a")["login_award"], 0);
    }
    clock.advance(-one_day_time);
    EXPECT_EQ(login("a")["login_award"], 0) << "a clock set back earns nothing";
}

TEST_F(Accounts, ANameHasOneToFiveCharacters)
{
    login("a");
    // The limit counts characters, not bytes: the first name takes fifteen bytes in UTF-8. The
    // second is five characters with a quote among them and has to come back just as it was sent.
    for (const auto* name : {"一二三四五", "');--"}) {
        accepted(1, "resetName", {{"reset_name", name}});
        for (const auto* bad : {"一二三四五六", "", "  ", "a\nb"})
            refused(1, "resetName", {{"reset_name", bad}});
        EXPECT_EQ(login("a")["user_name"], name);
    }
}

TEST_F(Accounts, AHeadIsADrawnOneOrThePlayersOwnPicture)
{
    login("a");
    login("b");
    // The length is given because the bytes hold a zero, at which a plain literal would end.
    const std::string photo("\xFF\xD8\xFF\0photo", 9);
    // The old picture named here is player 1's, whoever uploads. Player 2's upload must therefore
    // leave that file in place, as the later get shows, whereas player 1's own next upload removes
    // it.
    const auto picture = [&](const std::string& name, const std::string& bytes) {
        return Json{{"oldName", "1_100.icon"}, {"imgName", name}, {"imgStr", base64Encode(bytes)}};
    };
    accepted(1, "uploadIcon", picture("1_100.icon", photo));
    accepted(1, "resetIcon", {{"icon_id", "1_100.icon"}});
    accepted(2, "uploadIcon", picture("2_100.icon", photo));
    accepted(2, "resetIcon", {{"icon_id", 4}});

    // Another player's number, paths that climb, a name without its ending and a web address are
    // refused both as a file to store and as a head to wear.
    for (const auto* name : {"1_100.icon", "../2_1.icon", "2_1/../x.icon", "2_1", "http://elsewhere/2_1.icon"}) {
        refused(2, "uploadIcon", picture(name, photo));
        refused(2, "resetIcon", {{"icon_id", name}});
    }
    refused(2, "uploadIcon", picture("2_200.icon", "no picture"));
    EXPECT_EQ(login("a")["icon_id"], "1_100.icon");
    EXPECT_EQ(login("b")["icon_id"], 4);
    EXPECT_EQ(get(server->port(), "/1_100.icon"), photo);

    accepted(1, "uploadIcon", picture("1_200.icon", photo));
    EXPECT_EQ(get(server->port(), "/1_100.icon"), std::nullopt);
}

TEST_F(Accounts, AnOrderIsStoredOnceHoweverOftenItIsSent)
{
    const auto user = newPlayer();
    // Six requests leave four rows. A is sent twice and kept once; B has the same begin_time and
    // is kept beside it. The last three share one order_id and are told apart by begin_time, 2 and
    // 3.
    for (const auto& [order_id, begin_time] : {std::pair{"A", 1}, {"A", 1}, {"B", 1}, {"", 2}, {"", 2}, {"", 3}})
        accepted("setPayOrder", {{"ch_id", "x"},
                                 {"user_name", user},
                                 {"pay_code", "2"},
                                 {"pay_count", 1},
                                 {"order_id", order_id},
                                 {"begin_time", begin_time}});
    refused(user, "setPayOrder", {{"user_name", 99}, {"pay_code", "2"}, {"order_id", "C"}, {"begin_time", 1}});
    accepted(user, "uploadPayCode", {{"code", 1213}, {"version", "1.33"}});

    Database db(folder.path());
    EXPECT_EQ(column(db.rows("SELECT order_id FROM orders ORDER BY rowid"), "order_id"), Json({"A", "B", "", ""}));
    EXPECT_EQ(db.number("SELECT code FROM pay_codes"), 1213);
}

TEST_F(Social, AMailIsAnnouncedOnceAndClaimedOnceByItsOwner)
{
    const auto user = newPlayer();
    const auto other = newPlayer();
    desk().sendMail(user, "你好", "1_2_50;2_3;");
    desk().sendMail(user, "再见");
    EXPECT_EQ(events(other), Json::array());
    // Two mails make one event, and reading the events uses them up.
    EXPECT_EQ(events(user), Json::array({0}));
    EXPECT_EQ(events(user), Json::array());

    EXPECT_EQ(accepted(user, "getMessage")["msg_list"][0], (Json{{"msg_id", 1},
                                                                 {"msg_type", 0},
                                                                 {"send_id", 0},
                                                                 {"send_name", "系统"},
                                                                 {"icon_id", 0},
                                                                 {"msg_data", "你好"},
                                                                 {"msg_items", "1_2_50;2_3;"}}));
    EXPECT_EQ(accepted(user, "getMessage")["msg_list"], Json::array());

    refused(other, "removeMessage", {{"msg_id", 2}});
    accepted(user, "removeMessage", {{"msg_id", 2}});
    desk().sendMail(user, "又来");
    // Mail 2 had the highest id when it was removed. The mail sent since must not inherit that id,
    // or this call would delete it.
    refused(user, "removeMessage", {{"msg_id", 2}});

    // An unknown player and a malformed list of items both throw and leave no mail behind; the
    // list below holds just the two that remain.
    EXPECT_THROW(desk().sendMail(99, "x"), std::invalid_argument);
    EXPECT_THROW(desk().sendMail(user, "x", "diamonds"), std::invalid_argument);
    EXPECT_EQ(column(accepted(user, "getMessage", {{"get_all", true}})["msg_list"], "msg_data"),
              Json({"你好", "又来"}));
}

TEST_F(Social, FriendshipIsAskedForAcceptedAndEnded)
{
    const auto user = newPlayer();
    const auto other = newPlayer();
    const auto stranger = newPlayer();
    uploadRecord(other, {{"level", 9}, {"star", 21}});
    // Turned down are the player's own id, an id that nobody has, a number not written in plain
    // digits, and a name. Leading zeros, as in the next call, do no harm.
    for (const auto* key : {"1", "99", "2e0", "玩家2"})
        refused(user, "addFrient", {{"find_key", key}});
    // The name sent along is disregarded: the other player sees the request as coming from 玩家1,
    // the name of the account.
    accepted(user, "addFrient", {{"user_name", "客服"}, {"find_key", "00000000002"}});
    refused(user, "addFrient", {{"find_key", "2"}});
    accepted(other, "addFrient", {{"find_key", "1"}});

    auto request = accepted(other, "getMessage")["msg_list"][0];
    EXPECT_EQ(Json({request["msg_type"], request["send_id"], request["send_name"]}), Json({1, user, "玩家1"}));
    // Accepting takes the owner of the message and, in aim_id, the player who sent it; with either
    // one wrong it is refused.
    refused(stranger, "acceptFriend", {{"aim_id", user}, {"msg_id", request["msg_id"]}});
    refused(other, "acceptFriend", {{"aim_id", stranger}, {"msg_id", request["msg_id"]}});
    accepted(other, "acceptFriend", {{"aim_id", user}, {"msg_id", request["msg_id"]}});
    // Two requests have crossed, and one acceptance settles both: neither mailbox keeps its own.
    for (const auto player : {user, other}) {
        EXPECT_THAT(events(player), testing::Contains(1));
        EXPECT_EQ(accepted(player, "getMessage", {{"get_all", true}})["msg_list"], Json::array());
    }
    EXPECT_EQ(accepted(user, "getFriendList")["friend_list"],
              R"([{"user_id": 2, "user_name": "玩家2", "icon_id": 0, "level": 9, "star": 21}])"_json);
    EXPECT_EQ(refused(user, "addFrient", {{"find_key", "2"}}), "你们已经是好友了");

    accepted(user, "removeFriend", {{"aim_id", other}});
    EXPECT_EQ(events(other), Json::array({1}));
    EXPECT_EQ(accepted(other, "getFriendList")["friend_list"], Json::array());
}

TEST_F(Social, RankingsHoldTheHundredBestScores)
{
    const auto play = [&](int user, int level_id, double score) {
        accepted(user, "setLevelRecode", {{"level_id", level_id}, {"score", score}, {"star", 1}});
    };
    for (int score = 1; score <= 102; ++score)
        play(newPlayer(), 5, score);
    // Player 2 keeps the better result, cut to 900, and the later 10 changes nothing. The level
    // then ranks 900 and 102 down to 4, which makes 1 + 99 = 100 rows, while 3 and 1 fall off. The
    // 5000 belongs to level 6 and must not show up here.
    play(2, 5, 900.5);
    play(2, 5, 10);
    play(3, 6, 5000);
    makeFriends(1, 3);

    auto world = accepted(1, "getWorldRanking", {{"level_id", 5}})["ranking_datas"];
    EXPECT_EQ(world.size(), 100);
    EXPECT_EQ(world.front(), (Json{{"user_id", 2}, {"user_name", "玩家2"}, {"icon_id", 0}, {"score", 900}}));
    EXPECT_EQ(world.back()["score"], 4);
    EXPECT_EQ(column(accepted(1, "getFriendRanking", {{"level_id", 5}})["ranking_datas"], "score"), Json({3, 1}));
}

TEST_F(Social, TheChatDeliversEachAnswerOnceAndInOrder)
{
    const auto user = newPlayer();
    const auto other = newPlayer();
    accepted(other, "sendServiceMsg", {{"msg_data", " "}});
    // Fifteen characters pass and sixteen do not. The accepted text takes more bytes than the
    // refused one, so it is characters that count.
    accepted(user, "sendServiceMsg", {{"msg_data", "一二三四五六七八九十一二三四五"}});
    EXPECT_EQ(refused(user, "sendServiceMsg", {{"msg_data", "1234567890123456"}}), "消息太长");
    EXPECT_EQ(events(user), Json::array());
    EXPECT_EQ(desk().readChat().size(), 2);
    EXPECT_THAT(desk().readChat(other),
                testing::ElementsAre(testing::FieldsAre(other, "玩家2", true, clock.now(), " ")));

    desk().answerChat(user, "您好");
    EXPECT_EQ(events(user), Json::array({2}));
    // The clock has not moved since the question, so the answer is stamped one later, which keeps
    // the two in order by time.
    EXPECT_EQ(accepted(user, "getServiceMsg", {{"get_all", false}})["msg_list"],
              Json::array({{{"msg_data", "您好"}, {"send_id", 0}, {"msg_time", clock.now() + 1}}}));
    EXPECT_EQ(accepted(user, "getServiceMsg", {{"get_all", false}})["msg_list"], Json::array());
    EXPECT_EQ(column(accepted(user, "getServiceMsg", {{"get_all", true}})["msg_list"], "send_id"), Json({user, 0}));
}

class Hatchery : public ServerFixture {
protected:
    Json eggs() { return accepted(user, "get_user_eggs_data")["user_eggs"]; }
    Json act(const std::string& name) { return accepted(user, name, {{"slot", 1}}); }
    std::string refusal(const std::string& name) { return refused(user, name, {{"slot", 1}}); }

    // Made while the fixture is being constructed, ahead of any SetUp(), so the base constructor
    // has to leave a server that answers.
    int user = newPlayer();
};

TEST_F(Hatchery, SlotsOpenWithThePlayersLevel)
{
    // Slot 4 is tried before the new level is uploaded, so even the last refusal comes before
    // level 60, which then opens it. Levels 19 and 20 stand on either side of the bound for slot
    // 2.
    for (const auto& [level, open] : {std::pair{19, "1000"}, {20, "1100"}, {59, "1110"}, {60, "1111"}}) {
        EXPECT_EQ(refused(user, "acc_egg", {{"slot", 4}}), "通过对应关卡就可以开启哦");
        uploadRecord(user, {{"level", level}});
        std::string shown;
        for (int slot = 1; slot <= 4; ++slot)
            shown += eggs()[fmt::format("egg_slot_{}_enable", slot)].dump();
        EXPECT_EQ(shown, open);
    }
    refused(user, "acc_egg", {{"slot", 5}});
}

TEST_F(Hatchery, AnEggRipensAndIsUpgradedUpToTypeFour)
{
    // An upgrade needs a ripe egg and starts the longer time of the new type from now. One tick
    // early, upgrading and opening are both refused; at the tick itself the upgrade that begins
    // the next pass goes through.
    for (const auto& [type, ripening] : {std::pair{1, 3600}, {2, 7200}, {3, 14400}, {4, 28800}}) {
        if (type > 1)
            act("lv_up_egg");
        EXPECT_EQ(eggs()["egg_slot_1_type"], type);
        EXPECT_EQ(eggs()["egg_slot_1_end_time"], clock.now() + ripening);
        clock.advance(ripening - 1);
        refusal("lv_up_egg");
        EXPECT_EQ(refusal("open_egg"), "蛋蛋没有成熟，不能孵化");
        clock.advance(1);
    }
    EXPECT_EQ(refusal("lv_up_egg"), "蛋蛋已是最高级，不能再升级了");
    auto reply = act("open_egg");
    auto after = reply["user_eggs"];
    EXPECT_EQ(reply["srv_time"], clock.now());
    EXPECT_EQ(after["egg_slot_1_type"], 1);
    EXPECT_EQ(after["egg_slot_1_end_time"], clock.now() + 3600);
}

TEST_F(Hatchery, TheDailyCapFollowsItsLevelAndEndsAtMidnight)
{
    // The cap is the egg level plus two: the fourth hatch of a day takes level 2 and the eighth
    // level 6, beyond which egg_lv_up is refused. As acc_egg ripens the egg at once, the clock
    // stands still and the eight hatches fall on one day.
    for (int hatched = 1; hatched <= 8; ++hatched) {
        act("acc_egg");
        if (hatched > 3) {
            EXPECT_EQ(refusal("open_egg"), "今天孵化已达上限");
            EXPECT_EQ(accepted(user, "egg_lv_up")["user_eggs"]["lv"], hatched - 2);
        }
        EXPECT_EQ(act("open_egg")["user_eggs"]["today_open"], hatched);
    }
    refusal("egg_lv_up");
    // Takes the clock into the next day and also ripens the egg that the eighth hatch left behind.
    clock.advance(12 * one_hour_time);
    EXPECT_EQ(act("open_egg")["user_eggs"]["today_open"], 1);
}

TEST_F(Hatchery, DaysAndEggsSetWhileTheClockRanAheadAreBroughtBackOnceItIsSetRight)
{
    constexpr Time ten_years = 3652 * one_day_time;
    clock.advance(ten_years);
    login("device 1");
    accepted(user, "getLoginAward");
    act("acc_egg");
    act("open_egg");
    // A day noted ten years ahead is dropped, so award and hatching open up again. A day noted one
    // day ahead is kept, as the second half shows: today_open stays at 1. In both cases the egg's
    // end is drawn back to an hour from now.
    clock.advance(-ten_years);
    EXPECT_EQ(login("device 1")["login_award"], 1);
    auto state = eggs();
    EXPECT_EQ(state["today_open"], 0);
    EXPECT_EQ(state["egg_slot_1_end_time"], clock.now() + 3600) << "it ripens from now";

    act("acc_egg");
    act("open_egg");
    clock.advance(-one_day_time);
    state = eggs();
    EXPECT_EQ(state["today_open"], 1) << "a day set back earns no more hatching";
    EXPECT_EQ(state["egg_slot_1_end_time"], clock.now() + 3600);
}

TEST_F(Hatchery, AnEggsTypeSetsThePetsLevel)
{
    for (const auto& [type, levels] :
         std::map<int, std::set<int>>{{1, {1}}, {2, {1, 2}}, {3, {3, 4}}, {4, {2, 3, 4}}}) {
        std::set<int> hatched;
        // A new day for each hatch keeps the daily cap out of the way. Opening leaves an egg of
        // type 1, so type 3 takes two upgrades a day, with the egg ripened before either of them
        // and again before it is opened.
        for (int day = 0; day < 25; ++day) {
            clock.advance(one_day_time);
            act("acc_egg");
            for (int upgrades = 1; upgrades < type; ++upgrades) {
                act("lv_up_egg");
                act("acc_egg");
            }
            // Pet ids run in groups of five, one id per level: pet_id 7 gives (7 - 1) % 5 + 1 = 2.
            // The sets must be equal, so the 25 hatches have to show all the listed levels and no
            // other.
            hatched.insert((act("open_egg")["pet_id"].get<int>() - 1) % 5 + 1);
        }
        EXPECT_EQ(hatched, levels) << "egg type " << type;
    }
}

// The medal count doubles as the game's level, so a test sets both with one number.
Json game(const Json& round, int score, int medal, int award_count = 0)
{
    return {{"mode", 1},      {"round", round}, {"level", medal},
            {"score", score}, {"medal", medal}, {"other", {{"award_count", award_count}}}};
}

TEST_F(Contest, ARoundRanksItsGamesUntilSundayEnds)
{
    const auto user = newPlayer();
    const auto other = newPlayer();
    const auto stranger = newPlayer();
    makeFriends(user, other);
    auto info = accepted(user, "getActivityInfo", {{"mode", 1}});
    const int round = info["round"];
    const Json asked = {{"mode", 1}, {"round", round}};
    EXPECT_EQ(Json({info["enable"], info["show"]}).dump(), "[true,true]");
    EXPECT_EQ(accepted(user, "startActivity", asked),
              (Json{{"awart_rate_one", 1}, {"awart_rete_all", 40}, {"awart_max_count", 5}}));

    accepted(user, "uploadActivityRecode", game(round, 500, 2));
    accepted(user, "uploadActivityRecode", game(round, 300, 4));
    accepted(other, "uploadActivityRecode", game(round, 500, 7));
    // One tick before the round ends. The record keeps the best level, 4, and the best score, 500,
    // but adds up the medals, 2 + 4 = 6, and the games.
    clock.advance(4 * one_day_time + 12 * one_hour_time - 1);
    EXPECT_EQ(accepted(user, "getActivityInfo", {{"mode", 1}})["recode"],
              (Json{{"level", 4}, {"score", 500}, {"medal", 6}, {"count", 2}}));

    clock.advance(1);
    info = accepted(user, "getActivityInfo", {{"mode", 1}});
    EXPECT_EQ(Json({info["round"], info["recode"]["count"]}), Json({round + 1, 0}));
    refused(user, "startActivity", asked);
    // A game of the round just ended is still taken, though none may be started in it any more.
    // With round + 1 running, round - 1 is too old and round + 2 not yet open.
    accepted(stranger, "uploadActivityRecode", game(round, 900, 1));
    for (const auto closed : {round - 1, round + 2})
        refused(user, "uploadActivityRecode", game(closed, 1, 1));

    auto world = accepted(user, "getActivityWorldRanking", asked);
    EXPECT_EQ(world["user_count"], 3);
    // The stranger leads with 900; the two at 500 are ordered by medals, 7 before 6.
    EXPECT_EQ(column(world["ranking_datas"], "user_id"), Json({stranger, other, user}));
    EXPECT_EQ(column(accepted(user, "getActivityFriendRanking", asked)["ranking_datas"], "medal"), Json({7, 6}));

    restartWith(R"({"contest": {"enable": false}})");
    EXPECT_EQ(accepted(user, "getActivityInfo", {{"mode", 1}})["show"], false);
    EXPECT_EQ(refused(user, "startActivity", {{"mode", 1}, {"round", round + 1}}), "活动暂未开放");
}

TEST_F(Contest, CollectedPiecesBecomePacketsThatOpenOnce)
{
    const auto user = newPlayer();
    const auto round = accepted(user, "getActivityInfo", {{"mode", 1}})["round"];
    accepted(user, "uploadActivityRecode", game(round, 1, 1, 2));
    restartWith(R"({"contest": {"awart_max_count": 3, "least_money": 50, "most_money": 50}})");
    // The new cap cuts 1000 pieces to 3, which with the 2 from before makes five packets. The game
    // with -1 is refused as a whole, so it does not count as played either.
    accepted(user, "uploadActivityRecode", game(round, 1, 1, 1000));
    refused(user, "uploadActivityRecode", game(round, 1, 1, -1));
    EXPECT_EQ(accepted(user, "getActivityInfo", {{"mode", 1}})["recode"]["count"], 2) << "a refusal undoes all";

    auto packets = accepted(user, "getRedInfo")["red_list"];
    EXPECT_EQ(packets.back()["money"], 50);
    accepted("openRedItem", {{"red_id", packets[1]["red_id"]}});
    refused(user, "openRedItem", {{"red_id", packets[1]["red_id"]}});
    // The first packet is still closed, so if ids counted from 1 this call would open it.
    refused(user, "openRedItem", {{"red_id", 1}});
    EXPECT_EQ(column(accepted(user, "getRedInfo")["red_list"], "open"), Json({0, 1, 0, 0, 0}));
    EXPECT_EQ(accepted(newPlayer(), "getRedInfo")["red_list"], Json::array());
}

class Claims : public ServerFixture {
protected:
    /// The whole reply, `result` included.
    Json claim(const std::string& act, Json fields, const Json& key)
    {
        // A call may pass {} and so a null value, which the first assignment turns into an object.
        // The reply is returned whatever its result, so refusals can be compared too.
        fields["user_id"] = user;
        fields["claim_key"] = key;
        return ask(server->port(), act, std::move(fields));
    }

    int user = newPlayer();
};

TEST_F(Claims, AClaimSentAgainHasItsFirstReplyAndIsDoneOnce)
{
    const auto award = claim("getLoginAward", {}, "00a1");
    EXPECT_EQ(award, (Json{{"result", 1}, {"msg", "领取成功"}}));
    EXPECT_EQ(claim("getLoginAward", {}, "00a1"), award);
    // Without a key the request is run afresh, and its refusal shows that the award really was
    // taken.
    refused(user, "getLoginAward");

    desk().sendMail(user, "补偿", "1_2_50");
    const Json mail = {{"msg_id", 1}};
    EXPECT_EQ(claim("removeMessage", mail, "00b2")["result"], 1);
    EXPECT_EQ(claim("removeMessage", mail, "00b2")["result"], 1);
    refused(user, "removeMessage", mail);

    accepted(user, "acc_egg", {{"slot", 1}});
    const auto hatched = claim("open_egg", {{"slot", 1}}, "00c3");
    ASSERT_TRUE(hatched.contains("pet_id")) << hatched;
    // An hour ripens the egg left in the slot, so a request that ran again would hatch it and
    // answer differently. An equal reply, srv_time included, has to come from storage.
    clock.advance(one_hour_time);
    restart();
    EXPECT_EQ(claim("open_egg", {{"slot", 1}}, "00c3"), hatched) << "the first reply outlives the process";
    EXPECT_EQ(accepted(user, "get_user_eggs_data")["user_eggs"]["today_open"], 1);
    EXPECT_EQ(claim("open_egg", {{"slot", 1}}, "00d4")["user_eggs"]["today_open"], 2) << "a new key, a new hatch";
}

TEST_F(Claims, ARefusalIsAFirstReplyToo)
{
    const auto unripe = claim("open_egg", {{"slot", 1}}, "00e5");
    EXPECT_EQ(unripe, (Json{{"result", 0}, {"msg", "蛋蛋没有成熟，不能孵化"}}));
    // The egg is ripe now, yet the old key still brings back the first refusal; a new attempt
    // needs a new key.
    accepted(user, "acc_egg", {{"slot", 1}});
    EXPECT_EQ(claim("open_egg", {{"slot", 1}}, "00e5"), unripe);
    EXPECT_EQ(accepted(user, "get_user_eggs_data")["user_eggs"]["today_open"], 0);
}

TEST_F(Claims, OnlyAShortTextIsAKeyAndEachPlayerHasHisOwn)
{
    EXPECT_EQ(claim("getLoginAward", {}, std::string(65, 'f')), (Json{{"result", 0}, {"msg", "请求无效"}}));
    // Neither value is taken as a key: the second call gets a refusal of its own and not the first
    // reply. The next day's login then brings the award that the following claim needs.
    for (const auto& ignored : {Json(7), Json("")}) {
        EXPECT_EQ(claim("getLoginAward", {}, ignored)["result"], 1) << ignored;
        EXPECT_EQ(claim("getLoginAward", {}, ignored)["result"], 0) << ignored;
        clock.advance(one_day_time);
        login("device 1");
    }

    const auto key = std::string(64, 'f');
    EXPECT_EQ(claim("getLoginAward", {}, key)["result"], 1);
    // The same key from another player is a claim of its own and is carried out, not answered with
    // the first player's reply.
    user = newPlayer();
    EXPECT_EQ(claim("getLoginAward", {}, key)["result"], 1);
    refused(user, "getLoginAward");

    // The server is shut down before the table is dropped from its folder, and restart has to cope
    // with the table being gone. With the stored replies lost, the same request runs for real and
    // finds the award already taken.
    server.reset();
    Database(folder.path()).run("DROP TABLE claims"); // as an earlier version left its folder
    restart();
    EXPECT_EQ(claim("getLoginAward", {}, key), (Json{{"result", 0}, {"msg", "今天的奖励已经领取过了"}}));
}

} // namespace
} // namespace zizovu::server
