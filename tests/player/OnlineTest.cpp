/*
 * Runs the player over real HTTP, first against the real server started in the same process, then
 * against servers that are absent or reply with rubbish. play() points a device at the current
 * server and logs in, after which progress is changed, given enough frames to be uploaded, and
 * looked for on another device or a later run. The bad-server tests share one helper that compares
 * the record before and after a version check, a login and a stretch of play.
 */
#include "host/CurlHttp.h"
#include "server/Operator.h"
#include "server/Server.h"
#include "tests/player/Device.h"
#include "tests/support/RawServer.h"
#include "tests/support/makeZip.h"

namespace zizovu {
namespace {

using testing::ElementsAre;
using RealDevice = Device<CurlHttp>;

/// Over real HTTP, against the real server.
struct Online : testing::Test {
    Online() { startServer(); }

    // Replaces any server already running but keeps the data folder, so accounts outlive a
    // restart. The server shares the first device's clock.
    void startServer() { server.emplace(server::Options{.data = data.path()}, first.clock, server_log); }

    ListPlayer& play(RealDevice& device, const std::string& device_id)
    {
        device.environment.server_address = server->address();
        device.environment.device_id = device_id;
        // The address and id are set before this line, which builds the player from the
        // environment. It also ends the device's earlier run, so references taken from that run
        // must not be used afterwards.
        auto& player = device.start();
        device.step();
        device.login();
        EXPECT_TRUE(player.account.user_is_login());
        return player;
    }

    KeptLog server_log;
    TempFolder data;
    RealDevice first;
    RealDevice second;
    // Declared last and so destroyed first, while the log, folder and clock it was given still
    // exist.
    std::optional<server::Server> server;
};

TEST_F(Online, ProgressFollowsTheAccountFromDeviceToDevice)
{
    auto& record = play(first, "anna").record;
    record.user_money_change(120);
    record.user_prop_change(6, 2);
    record.user_save_level_recode(3, 800, 2);
    // The backslash and the slash must survive being written as JSON and read back on the other
    // device.
    first.player->account.user_reset_name(R"(安\/娜)");
    // The upload has to reach the server before the second device logs in, or there would be
    // nothing to follow.
    first.step(600);

    const auto progress = [](const Player& player) {
        const auto all = player.record.toJson();
        return Json{all["user_id"], all["money"], all["prop_list"], all["level_recodes"]};
    };
    const auto annas = progress(*first.player);
    EXPECT_EQ(progress(play(second, "anna")), annas);
    EXPECT_EQ(second.player->account.get_user_name(), R"(安\/娜)");

    // A different account on the same device starts from 0 and not from Anna's 120.
    EXPECT_EQ(play(first, "bert").record.user_money_get(), 0);
    first.step(600);
    EXPECT_EQ(progress(play(first, "anna")), annas);
    EXPECT_THAT(first.log.notes, testing::Not(testing::HasSubstr("anna")));
}

TEST_F(Online, DamagedRecordComesBackFromTheServer)
{
    play(first, "anna").record.user_money_change(120);
    first.step(600);
    first.player.reset();
    first.home.write("user_data", "junk");
    EXPECT_EQ(play(first, "anna").record.user_money_get(), 120);
}

TEST_F(Online, OrderPaidOfflineIsReportedAfterARestart)
{
    // With no address the order cannot be reported, so it is still kept after 360 frames. The
    // goods are granted all the same, and the 60 diamonds stay when the device first logs in to a
    // real account.
    first.environment.server_address = "";
    auto& offline = first.start();
    first.login();
    offline.purchases.openPayPanel(1, {.grant = [&] { offline.record.user_money_change(60); }});
    first.phone.answer(R"({"result": 1, "payCode": "1", "payCount": 1, "tradeID": "T", "orderID": "O"})");
    first.step(360);
    EXPECT_EQ(first.stored("pay_recodes").size(), 1);

    EXPECT_EQ(play(first, "anna").record.user_money_get(), 60);
    first.step(180);
    EXPECT_EQ(first.stored("pay_recodes"), Json::array());
}

TEST_F(Online, MailArrivesWithTheHeartbeatAndPaysOnce)
{
    auto& player = play(first, "anna");
    server::Operator(data.path(), first.clock).sendMail(*player.account.get_user_id(), "礼物", "1_2_50");
    player.account.updata_user_event();
    first.step(2);
    ASSERT_TRUE(player.reminders.check_remind(Reminder::new_msg));
    // A copy, because a claim takes the mail out of the list at once, while the money comes with
    // the server's answer.
    const auto mail = player.messages.get_user_message().back();
    const auto count = player.messages.get_user_message().size();

    EXPECT_TRUE(player.messages.claim(mail));
    EXPECT_FALSE(player.messages.claim(mail));
    EXPECT_EQ(player.messages.get_user_message().size(), count - 1);
    first.step(2);
    EXPECT_EQ(player.record.user_money_get(), 50);
    EXPECT_THAT(player.shown, ElementsAre("领取成功"));
}

TEST_F(Online, UpdatesShadowShippedFilesButNotTablesAlreadyLoaded)
{
    // Each round installs an update and checks that scenes and sheets change at once while the pet
    // table, read at the start, does not. The table shows up in the next run, so the second round
    // begins with the name "1.4" that the first installed.
    for (const auto& [version, forced, name_before] : {std::tuple{"1.4", false, "独角仙多比"}, {"1.5", true, "1.4"}}) {
        data.write("update.zip", makeZip({{"src/scene/scene_01.json", version},
                                          {"res/sheets/cells.png", version},
                                          {"res/tables/Pet_Sets.json", Json::array({{{"name", version}}}).dump()}}));
        data.write("config.json", Json{{"update", {{"version", version}, {"forced", forced}}}}.dump());
        startServer();
        auto& player = play(first, "anna");
        EXPECT_EQ(player.pets.get_pet_data(1)->name, name_before);

        std::optional<UpdateOffer> offer;
        const auto check = [&] {
            player.update.checkVersion([&](const auto& given) { offer = given; });
            first.step();
        };
        check();
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->forced, forced);
        int progress = 0;
        bool installed = false;
        player.update.versionE_upgrade(
            offer->url, [&](bool ok) { installed = ok; }, [&](int percent) { progress = percent; });
        first.step(2);
        EXPECT_TRUE(installed);
        EXPECT_EQ(progress, 100);
        EXPECT_EQ(player.paths.read("scene_01.json"), version);
        EXPECT_EQ(player.paths.read("sheets/cells.png"), version);
        EXPECT_EQ(player.pets.get_pet_data(1)->name, name_before);

        player.update.set_version(offer->version);
        check();
        // The callback must run and pass nothing: had it not been called, the offer from the first
        // check would still be here.
        EXPECT_FALSE(offer);
    }
}

/// Runs the version check and the login, and then plays long enough for an upload.
void expectRecordIntactWith(const std::string& address)
{
    RealDevice device;
    device.environment.server_address = address;
    auto& player = device.startWith(R"({"money": 77, "level": 9, "check_index": 5, "pet_list": [[1, 3]]})");
    const auto before = player.record.toJson();
    int answers = 0;
    // Counts answers without an offer, so the 1 expected below means the check was answered once
    // and offered nothing.
    player.update.checkVersion([&](const auto& offer) { answers += offer ? 0 : 1; });
    player.account.user_login();
    // Polls without advancing a frame until no request is open. With a server that stays silent,
    // this ends only when the requests give up.
    for (; player.link.get_network_count() > 0; std::this_thread::sleep_for(std::chrono::milliseconds(1)))
        device.http.poll();
    device.step(600);
    device.player.reset();

    auto after = device.stored();
    // Some bad replies carry a valid user_id, which the login may keep; the record had none
    // before.
    after.erase("user_id");
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(after, before);
}

TEST(BadServer, NoneOrDownLeavesTheRecordIntact)
{
    expectRecordIntactWith("");
    // The temporary server is gone at the end of this statement, so nothing listens at its address
    // any more.
    const auto closed = RawServer("").address();
    expectRecordIntactWith(closed);
}

TEST(BadServer, NoReplyHarmsTheRecord)
{
    // Some replies give a check_index of 9 against the record's 5, as if the server held a newer
    // copy, but the copy they carry is empty or of the wrong type. The run of 100,000 brackets
    // would exhaust the stack of a parser that recurses, and 1e99 fits no integer.
    for (const auto& bytes : std::vector<std::optional<std::string>>{
             std::nullopt,
             "",
             "\xff\xfe not http",
             RawServer::reply(R"({"result": 1, "user_id": 1, "check_index": 9, "check_time": 9, "data_str": "{}"})", 1),
             RawServer::reply("<html>\xff</html>"),
             RawServer::reply("/.-=&@1 not the cipher"),
             RawServer::reply(std::string(100'000, '[')),
             RawServer::reply(R"({"result": 1, "user_id": [1], "version": {}, "url": []})"),
             RawServer::reply(R"({"result": 1, "user_id": 1, "user_name": [], "icon_id": {}, "login_count": 1e99,
                 "server_time": "soon", "check_index": 9, "check_time": 9, "data_str": "[]", "msg": {},
                 "msg_list": [1, {"msg_id": [], "msg_items": 3}], "friend_list": {"user_id": 2}})"),
         }) {
        SCOPED_TRACE(bytes.value_or("silent").substr(0, 120));
        // This temporary server lives until the call returns, so it serves the whole run.
        expectRecordIntactWith(RawServer(bytes).address());
    }
}

} // namespace
} // namespace zizovu
