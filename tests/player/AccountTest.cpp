/*
 * Checks how the local record, the account and the friends behave against scripted server replies.
 * A test starts the player from a given record, sets replies by request name, logs in and steps
 * the game forward, then counts the requests sent and reads back what was stored. Replies take
 * steps to arrive and uploads have their own rhythm, so the number of steps before a check
 * matters. Wall time passes separately, through the clock.
 */
#include "core/Calendar.h"
#include "tests/player/Device.h"

namespace zizovu {
namespace {

using testing::ElementsAre;
using AccountTest = Scripted;

// The cases below are measured against index 12 and time 500 of this record.
constexpr auto local_record = R"({"check_index": 12, "check_time": 500, "money": 7, "power": 2, "pet_list": [[1, 1]]})";

TEST_F(AccountTest, LoginDecidesWhichCopyWins)
{
    // A higher index on the server wins even with an older time. The local copy goes up when both
    // its index and its time are ahead, or when the server has none; 10 against 12 with the same
    // time 500 moves nothing. A refused login or user 0 moves nothing either. For another account
    // the server's copy is taken although its index 10 is lower.
    for (const auto& [server, uploads, downloads] : std::vector<std::tuple<std::string, int, int>>{
             {R"({"check_index": null})", 1, 0},
             {R"({"check_index": 10, "check_time": 400})", 1, 0},
             {R"({"check_index": 10, "check_time": 500})", 0, 0},
             {R"({"check_index": 12, "check_time": 400})", 0, 0},
             {R"({"check_index": 13, "check_time": 400})", 0, 1},
             {R"({"check_index": 13, "result": 0})", 0, 0},
             {R"({"check_index": 13, "user_id": 0})", 0, 0},
             {R"({"check_index": 10, "check_time": 400, "user_id": 26})", 0, 1},
         }) {
        // Forgets the requests of the case before, so that the counts belong to this one.
        http.sent.clear();
        startWith(local_record);
        loginWith(server);
        EXPECT_EQ(sent("upload"), uploads) << server;
        EXPECT_EQ(sent("download"), downloads) << server;
    }
}

TEST_F(AccountTest, DownloadReplacesAllButThePower)
{
    auto& record = startWith(local_record).record;
    // The record travels as JSON text inside the JSON reply, hence the quoted string.
    http.replies["download"] = Json{
        {"data_str", R"({"money": 99, "power": 5, "power_time": 3, "level": 4, "pet_list": [[1, 4]]})"},
        {"check_index", 20}}.dump();
    loginWith(R"({"check_index": 20})");
    const auto file = stored();
    // Money, power_time and the index come from the server, while power stays at the local 2
    // instead of 5.
    EXPECT_EQ((Json{file["money"], file["power"], file["power_time"], file["check_index"]}), "[99, 2, 3, 20]"_json);

    // The next change after a download goes up as usual.
    record.user_money_change(1);
    step(600);
    EXPECT_EQ(sent("upload"), 1);
}

TEST_F(AccountTest, OnlyARecordReplacesTheLocalOneWhichIsThenKeptBesideIt)
{
    const auto before = R"({"check_index": 12, "check_time": 500, "money": 500, "level": 12, "pet_list": [[1, 1]]})";
    // To be taken, a copy needs a level and a number for money: without the level, or with money
    // in an array, it is refused. Odd entries within the lists and fields nobody knows do not
    // spoil it, as the last two cases show.
    for (const auto& [copy, taken] : std::vector<std::pair<std::string, bool>>{
             {"{}", false},
             {"[12, 500]", false},
             {R"({"level": "twelve", "money": "lots", "pet_list": 4, "prop_list": 7, "new_data": 1})", false},
             {R"({"money": 600, "pet_list": [[1, 4]]})", false},
             {R"({"level": 3, "money": [600], "pet_list": [[1, 4]]})", false},
             {R"({"level": 3, "money": 600, "pet_list": [{"id": 1}], "level_recodes": [{"score": 9}],
                  "check_list": {}})",
              true},
             {R"({"level": 3, "money": 600, "s_token": 2, "power": 1, "power_time": 7, "pet_list": [[1, 4]],
                  "level_recodes": [[0], [0], [900, 3]], "check_list": [1], "prop_list": {"2": 1}, "check_time": 8,
                  "award_index": 2, "star": 3, "hats": {"red": 1}})",
              true},
         }) {
        // The kept copy of the case before would otherwise pass for this one's.
        std::filesystem::remove(home.path() / "user_data.replaced");
        http.sent.clear();
        log.notes.clear();
        auto& record = startWith(before).record;
        http.replies["download"] = Json{{"data_str", copy}, {"check_index", 20}}.dump();
        loginWith(R"({"check_index": 20})");
        EXPECT_EQ(record.user_get_level(), taken ? 3 : 12) << copy;
        EXPECT_EQ(record.user_money_get(), taken ? 600 : 500) << copy;
        // Not const, because looking up a missing key then yields null. That is how a refused
        // copy, which puts nothing aside, compares as two nulls.
        auto kept = stored("user_data.replaced");
        EXPECT_EQ((Json{kept["level"], kept["money"]}), taken ? "[12, 500]"_json : "[null, null]"_json) << copy;
        if (!taken) {
            EXPECT_THAT(log.notes, testing::HasSubstr("the server's copy is no record"));
        }
        record.user_money_change(1);
        step(600);
        // After a refused copy nothing is uploaded, so the one on the server is not overwritten by
        // the local record.
        EXPECT_EQ(sent("upload"), taken ? 1 : 0) << copy;
    }
}

TEST_F(AccountTest, AnotherAccountsRecordIsKeptWhenItGivesWay)
{
    start();
    // This login ties the home to the first account, which makes user 26 a different one below.
    loginWith();
    auto& record = startWith(local_record).record;
    // 7 and 493 make 500, and the change raises the index from 12 to 13. The kept file must show
    // both, so it is the latest state that is put aside.
    record.user_money_change(493);
    // The copy names no money, and the player must end with 0 rather than the other account's 500.
    http.replies["download"] = Json{{"data_str", R"({"level": 2, "pet_list": [[1, 4]]})"}}.dump();
    loginWith(R"({"user_id": 26})");
    EXPECT_EQ(record.user_money_get(), 0);
    const auto kept = stored("user_data.replaced");
    EXPECT_EQ((Json{kept["money"], kept["check_index"]}), "[500, 13]"_json);
}

TEST_F(AccountTest, FailedDownloadStopsUploadsOnlyWhenTheServerHasACopy)
{
    // The inner text breaks off after its first key, so the download arrives but cannot be read.
    http.replies["download"] = R"({"result": 1, "data_str": "{\"money\":"})";
    // The first two servers may hold a copy that could not be fetched, and an upload would replace
    // it. A null index says that there is none, so the record of user 27 goes up.
    for (const auto& [server, uploads] : std::vector<std::pair<std::string, int>>{
             {R"({"check_index": 20})", 0},
             {R"({"user_id": 26})", 0},
             {R"({"user_id": 27, "check_index": null})", 1},
         }) {
        startWith(local_record);
        loginWith(server);
        player->record.user_money_change(1);
        step(1200);
        EXPECT_EQ(sent("upload"), uploads) << server;
    }
}

TEST_F(AccountTest, UploadsWaitForTheirFrameAndTheSwitchAndCarryServerTime)
{
    auto& record = start().record;
    // With no copy on the server the login itself causes the first upload, whose time is still 0.
    loginWith(R"({"check_index": null, "server_time": 9000})");
    EXPECT_EQ(http.requests("upload").at(0)["check_time"], 0);

    record.user_set_updload_state(false);
    // This change falls while uploads are switched off, and the 700 steps pass without sending it.
    record.user_save_level_recode(1, 100, 2);
    step(700);
    record.user_set_updload_state(true);
    // Switching uploads on does not send at once: up to frame 1199 the count stays at one, and the
    // next step brings the second.
    step(static_cast<int>(1199 - frame));
    EXPECT_EQ(sent("upload"), 1);
    clock.advance(20);
    step();
    const auto upload = http.requests("upload").at(1);
    const auto copy = Json::parse(upload["data_str"].get<std::string>());
    // The server's 9000 and the 20 seconds since make 9020; the 2 stars are those of the level
    // saved above.
    EXPECT_EQ((Json{upload["check_time"], upload["check_index"], copy["star"]}), "[9020, 4, 2]"_json);
    // Both fields are left out of the copy that is sent, though the file on disk has the user's
    // id.
    EXPECT_FALSE(copy.contains("user_id") || copy.contains("new_data"));
    EXPECT_EQ(stored()["user_id"], 25);

    record.user_prop_change(1, 1);
    step(600);
    // The changed prop count has not led to a third upload within these steps.
    EXPECT_EQ(sent("upload"), 2);
}

TEST_F(AccountTest, GuestSendsNothing)
{
    // There is no login before these calls, each of which would send something for a user who has
    // one.
    auto& account = start().account;
    account.user_level_upload(1, 100, 3);
    account.user_reset_name("名");
    account.set_user_icon(2);
    account.upload_user_icon("me.icon", "AAAA");
    account.updata_user_event();
    player->messages.updata_user_message(true);
    player->friends.updata_user_friends();
    step(600);
    EXPECT_EQ(http.sent.size(), 1) << "the key fetch alone";
}

TEST_F(AccountTest, NameChangesOnlyWhenTheServerAgreesAndHeadZeroFollowsTheId)
{
    auto& account = start().account;
    loginWith(R"({"icon_id": 0})");
    EXPECT_EQ(account.get_user_icon(), HeadIcon(3));
    // The name the user already has and an empty one are refused on the spot, before any reply is
    // involved.
    EXPECT_FALSE(account.user_reset_name("多比") || account.user_reset_name(""));
    // A result of 0 leaves the old name in place; 1 lets the new one through.
    for (const auto& [result, name] : {std::pair{0, "多比"}, {1, "文太"}}) {
        http.replies["resetName"] = Json{{"result", result}}.dump();
        account.user_reset_name("文太");
        step();
        EXPECT_EQ(account.get_user_name(), name);
    }
}

TEST_F(AccountTest, LoginAwardIsGrantedOnlyWhenTheServerAgrees)
{
    for (const int result : {0, 1}) {
        auto& account = start().account;
        loginWith(R"({"login_count": 2, "login_award": 1})");
        EXPECT_TRUE(account.user_login_award());
        http.replies["getLoginAward"] = Json{{"result", result}, {"msg", "好"}}.dump();
        // Stays empty until the callback runs, so a callback that never came would show as well.
        std::optional<double> wait;
        account.get_login_award("1_2_10", [&](double seconds) { wait = seconds; });
        // The claim uses up the award at once, before the answer, so a second press cannot claim
        // it again.
        EXPECT_FALSE(account.user_login_award());
        // The claim is sent once it is on disk, and answered on the step after.
        step(2);
        EXPECT_EQ(wait, 0);
        // The award is worth 10 when the server agrees and nothing when it does not; the callback
        // comes with 0 either way.
        EXPECT_EQ(player->record.user_money_get(), 10 * result);
        EXPECT_EQ(player->shown.size(), result);
    }
}

TEST_F(AccountTest, HeartbeatKeepsItsIntervalAndActsOnceOnEachEvent)
{
    start();
    http.replies = {{"getMessage", R"({"result": 1, "msg_list": [{"msg_id": 1}]})"},
                    {"getFriendList", R"({"result": 1})"}};
    loginWith();
    auto& reminders = player->reminders;
    EXPECT_FALSE(reminders.check_remind(Reminder::new_friend));
    // The reminder cannot be cleared while the message is there, as the next check confirms.
    EXPECT_FALSE(reminders.clean_remind(Reminder::new_msg));
    EXPECT_TRUE(reminders.check_remind(Reminder::new_msg));

    // Event 0 comes twice and the last entry is no object; neither may cause extra work.
    http.replies["updataEvent"] = R"({"result": 1, "event_list": [{"id": 0}, {"id": 0}, {"id": 2}, {"id": 1}, 7]})";
    for (int second = 0; second < 16; ++second, clock.advance(1)) {
        // Of the calls at seconds 0 to 15 just the first sends. After the loop 16 seconds have
        // gone by, and the next call is let through.
        EXPECT_EQ(player->account.updata_user_event(), second == 0);
        step();
    }
    EXPECT_EQ(player->messages.get_user_message().size(), 2);
    EXPECT_TRUE(reminders.check_remind(Reminder::service_msg) && reminders.check_remind(Reminder::new_friend));

    http.replies["getMessage"] = R"({"result": 1, "msg_list": []})";
    EXPECT_TRUE(player->account.updata_user_event());
    step(2);
    // One fetch at the login and one for each of the two heartbeats: the doubled event did not
    // fetch twice.
    EXPECT_EQ(sent("getMessage"), 3);
    EXPECT_EQ(player->messages.version(), 2);

    // Ten years back, the last heartbeat lies in the future. The first call merely restarts the
    // interval; otherwise none would be sent until the clock caught up.
    clock.advance(-3652 * one_day_time);
    EXPECT_FALSE(player->account.updata_user_event()) << "the clock set right starts the interval anew";
    clock.advance(16);
    EXPECT_TRUE(player->account.updata_user_event());
}

TEST_F(AccountTest, OwnRowIsAmongTheFriendsSortedByStars)
{
    // The player's own row gets its 2 stars from this level record and so belongs between the
    // friends with 9 and 1.
    auto& friends = startWith(R"({"level": 2, "level_recodes": [[9, 2]]})").friends;
    http.replies["getFriendList"] = R"({"result": 1, "friend_list": [
        {"user_id": 1, "user_name": "少", "star": 1}, "junk", {"user_id": 2, "user_name": "多", "star": 9}]})";
    loginWith();
    const auto names = [&friends] {
        std::string joined;
        for (const auto& row : friends.get_user_friends())
            joined += row.user_name.value_or("?") + " ";
        return joined;
    };
    EXPECT_EQ(names(), "多 自己 少 ");
    EXPECT_TRUE(friends.remove_local_friend(2));
    // With nothing changed in the player's own row there is nothing to reset.
    EXPECT_FALSE(friends.reset_self_friend());
    EXPECT_EQ(names(), "自己 少 ");

    player->account.set_user_icon(4);
    // A new icon reaches the player's own row without another fetch of the list.
    EXPECT_EQ(friends.get_user_friends().front().icon_id, HeadIcon(4));
    EXPECT_EQ(friends.version(), 2);
}

} // namespace
} // namespace zizovu
