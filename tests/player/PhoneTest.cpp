/*
 * Tests purchases and notifications, which go through the phone bridge. A purchase opens the
 * billing dialog, whose answer the test gives by calling phone.answer; a paid order is then saved
 * to pay_recodes, its goods go into the record together with a key in credited_orders, and the
 * order stays until the server acknowledges it. At each start, orders whose key the record lacks
 * are credited again. Several tests imitate a crash by copying files with disk() and putting them
 * back with restore() before starting anew.
 */
#include "client/player/Sales.h"
#include "tests/player/Device.h"

namespace zizovu {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct PhoneTest : Scripted {
    /// Each step of the purchase adds its name to what the player was shown.
    bool buy(int pay_id = 16)
    {
        const auto note = [this](const char* name) { return [this, name] { player->shown.emplace_back(name); }; };
        return player->purchases.openPayPanel(
            pay_id, {.grant = note("grant"), .on_success = note("success"), .on_failure = note("failure")});
    }

    // The pay code is 16 whichever product was bought, so in tests that buy another one the goods
    // follow the purchase and not the answer.
    static std::string paid(std::string_view order_id)
    {
        return Json{{"result", 1}, {"payCode", "16"}, {"payCount", 1}, {"orderID", order_id}}.dump();
    }

    /// Files by name, as the disk holds them; an empty text is no file.
    using Disk = std::map<std::string, std::string>;

    Disk disk(std::initializer_list<const char*> names)
    {
        if (player)
            player->files.flush();
        Disk files;
        for (const auto* name : names)
            files[name] = loadTextFile(home.path() / name).value_or("");
        return files;
    }
    void restore(const Disk& files)
    {
        // Ended first, since a player that ends later could save over the restored files. Files
        // not named in the copy stay as they are.
        player.reset();
        for (const auto& [name, text] : files)
            if (text.empty())
                std::filesystem::remove(home.path() / name);
            else
                home.write(name, text);
    }
};

TEST_F(PhoneTest, OnePurchaseAtATimeOfKnownGoods)
{
    start();
    // Product 1 is known, as buy(1) below shows, so it is the empty set of actions that gets this
    // refused.
    EXPECT_FALSE(player->purchases.openPayPanel(1, {}));
    EXPECT_FALSE(buy(99));
    EXPECT_TRUE(buy(1));
    EXPECT_FALSE(buy(2));
    EXPECT_THAT(std::exchange(player->shown, {}), ElementsAre("未知商品...", "购买窗口在打开中..."));

    // Kept because the next purchase gives the phone a new callback. Called a second time, after
    // its purchase has failed, it must not settle the purchase opened since.
    const auto first_answer = phone.answer;
    first_answer("{}");
    loginWith();
    EXPECT_TRUE(buy(2));
    first_answer(R"({"result": 1})");
    EXPECT_THAT(player->shown, ElementsAre("支付失败", "failure"));
    EXPECT_THAT(phone.calls,
                ElementsAre("openPayDialog('device', '1', 1, callback)", "openPayDialog('25', '2', 1, callback)"));
}

TEST_F(PhoneTest, BillingAnswersAreToldAndTheirCodesReported)
{
    start();
    loginWith();
    using Shown = testing::Matcher<const std::vector<std::string>&>;
    // The result and the code may come as a number or as text. The three answers with a code lead
    // to three reports; the success and the junk have none.
    for (const auto& [answer, shown] : std::vector<std::pair<std::string, Shown>>{
             {R"({"result": "1", "payCode": "null"})", ElementsAre("支付成功", "grant", "success")},
             {R"({"result": 0, "payCode": "16", "code": 1213, "orderID": "A"})",
              ElementsAre("支付失败", "failure", "检查手机是否可以发短信", "warning")},
             {R"({"code": "1215"})", ElementsAre("支付失败", "failure", StartsWith("支付权限受阻"), "warning")},
             {R"({"code": 1105})", ElementsAre("支付失败", "failure", testing::HasSubstr("SIM"))},
             {"junk", ElementsAre("支付失败", "failure")},
         }) {
        buy();
        phone.answer(answer);
        EXPECT_THAT(std::exchange(player->shown, {}), shown) << answer;
    }
    // The one success named no order, so its goods are granted but there is nothing to keep for
    // the server.
    EXPECT_TRUE(stored("pay_recodes").is_null());
    ASSERT_EQ(sent("uploadPayCode"), 3);
    EXPECT_EQ(http.requests("uploadPayCode")[0], R"({"act": "uploadPayCode", "user_id": 25, "code": 1213,
        "pay_code": "16", "order_id": "A", "version": "1.33"})"_json);
}

TEST_F(PhoneTest, WithoutABillingServiceAPurchaseFailsAndTheNextCanOpen)
{
    for (const auto& [bridge, working, demo] :
         {std::tuple<PhoneBridge*, bool, bool>{nullptr, true, false}, {&phone, false, false}, {&phone, true, true}}) {
        environment.phone = bridge;
        environment.demo = demo;
        phone.working = working;
        start();
        // The second purchase can open only because the first has already failed and closed by the
        // time its call returns.
        EXPECT_TRUE(buy() && buy());
        EXPECT_THAT(player->shown, ElementsAre("支付失败", "failure", "支付失败", "failure"));
    }
}

TEST_F(PhoneTest, OrderIsOnDiskBeforeTheGoodsAndTheGoodsNeedNoDialog)
{
    struct Dialog : Mortal {};
    std::optional<Dialog> dialog(std::in_place);
    // The order must already be saved when the goods are given: if the game dies in between, the
    // next start still knows what is owed.
    const auto grant = [this] {
        EXPECT_EQ(stored("pay_recodes").size(), 1);
        player->record.user_money_change(60);
    };
    start().purchases.openPayPanel(1, {.grant = grant, .on_success = dialog->guard([] { FAIL(); })});
    // The dialog goes before the answer comes. Its guarded callback must then stay silent, while
    // the grant, which is not tied to it, still runs.
    dialog.reset();
    phone.answer(paid("A"));
    EXPECT_EQ(stored()["money"], 60);
}

TEST_F(PhoneTest, OrdersAreReportedOldestFirstUntilAcknowledged)
{
    start();
    for (const auto* order_id : {"A", "B"}) {
        buy();
        phone.answer(paid(order_id));
    }
    // Nobody is logged in yet, so nothing is reported. After the login A is sent and gets no
    // answer, then A again, and B only once A is acknowledged: three reports in all.
    step(180);
    loginWith();
    step(180);
    http.replies["setPayOrder"] = R"({"result": 1})";
    step(720);
    const auto reports = http.requests("setPayOrder");
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[0], R"({"act": "setPayOrder", "ch_id": "vorn_vasp", "user_name": 25, "pay_code": "16",
        "pay_count": 1, "order_id": "A", "begin_time": 1700000000})"_json);
    EXPECT_EQ(reports[1], reports[0]);
    EXPECT_EQ(reports[2]["order_id"], "B");
    EXPECT_EQ(stored("pay_recodes"), Json::array());
}

TEST_F(PhoneTest, DamagedOrderListIsKeptAndItsSoundOrdersStayPending)
{
    // A plain null is no damage and leaves no copy. A list cut short is set aside whole, and in
    // the third case the sound order A stays pending while the 7 is dropped.
    for (const auto& [text, kept, pending] : std::vector<std::tuple<std::string, bool, int>>{
             {"null", false, 0}, {R"([{"order_id": "A")", true, 0}, {R"([7, {"order_id": "A"}])", true, 1}}) {
        player.reset();
        home.write("pay_recodes", text);
        start();
        // A second start must not disturb the copy of the damaged file that the first one made.
        start();
        buy();
        phone.answer(paid("B"));
        EXPECT_EQ(stored("pay_recodes").size(), pending + 1) << text;
        const auto damaged = home.path() / "pay_recodes.damaged";
        // A missing file gives an empty optional, which equals no text, so this holds for the
        // undamaged case too.
        EXPECT_EQ(loadTextFile(damaged) == text, kept) << text;
        std::filesystem::remove(damaged);
    }
}

TEST_F(PhoneTest, AKeptOrderIsCreditedOnceWhereverTheGameDied)
{
    start();
    step();
    const auto before = disk({"pay_recodes", "user_data"});
    buyDiamonds(*player, {.pay_id = 1, .money = 50, .free = 10}, {});
    phone.answer(paid("A"));
    const auto credited = disk({"pay_recodes", "user_data"});
    loginWith();
    http.replies["setPayOrder"] = R"({"result": 1})";
    step(180);
    const auto acknowledged = disk({"pay_recodes", "user_data"});
    ASSERT_EQ(json::parse(acknowledged.at("pay_recodes")), Json::array());

    // Each file is written whole, in the order issued: the order, then the record with its goods.
    const Disk kept_only{{"pay_recodes", credited.at("pay_recodes")}, {"user_data", before.at("user_data")}};
    for (const auto& [moment, files, diamonds, keys] : std::vector<std::tuple<std::string, Disk, int, int>>{
             {"before the order was kept", before, 0, 0},
             {"after the order was kept", kept_only, 60, 1},
             {"after the goods were credited", credited, 60, 1},
             {"after the server acknowledged the order", acknowledged, 60, 0},
         }) {
        restore(files);
        for (int run = 1; run <= 3; ++run) {
            start();
            EXPECT_EQ(player->record.user_money_get(), diamonds) << moment << ", run " << run;
        }
        EXPECT_EQ(stored()["money"], diamonds) << moment;
        EXPECT_EQ(stored()["credited_orders"].size(), keys) << moment;
        EXPECT_EQ(stored("pay_recodes"), json::parse(files.at("pay_recodes"))) << moment;
    }
    EXPECT_THAT(player->shown, ElementsAre());
}

TEST_F(PhoneTest, EveryPaidPathOwesTheSameGoodsWhenTheGameDiesBeforeItsRecordIsWritten)
{
    // Gathers what the paths can hand out, from the record and from two settings, so that one
    // comparison covers them all.
    const auto goods = [this] {
        auto record = player->record.toJson();
        Json owned;
        for (const auto* field : {"money", "s_token", "power", "prop_list", "pet_list", "new_gift", "limit_gift"})
            owned[field] = json::field(record, field);
        for (const auto key : {unlimited_power_key, value_pack_bought_key})
            owned[key] = player->settings.conf_get(key).value_or("");
        return owned;
    };
    const GiftEntry gift{.gift_data = "2_3_2;3_5_1;1_3_2", .money = 6, .pay_id = 15};
    start();
    step();
    for (const auto& [path, buy] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"diamond pack", [&] { buyDiamonds(*player, {.pay_id = 2, .money = 120, .free = 5}, {}); }},
             {"gift pack", [&] { buyGiftWithMoney(*player, gift, {}); }},
             {"unlimited power", [&] { buyUnlimitedPower(*player, {}); }},
             {"value pack", [&] { buyOffer(*player, Offer::value_pack, {}); }},
             {"starter pack", [&] { buyOffer(*player, Offer::starter_pack, {}); }},
             {"time-limited offer", [&] { buyOffer(*player, Offer::time_limited, {}); }},
         }) {
        player->record.user_power_change(-2);
        step();
        // The order list is left out on purpose: restore() then takes back the record and the
        // settings but leaves the new order on disk.
        const auto before = disk({"user_data", "settings.json"});
        const auto had = goods();
        buy();
        phone.answer(paid(path));
        const auto lived = goods();
        EXPECT_NE(lived, had) << path;
        // Neither the settings nor the record reached the disk; the order did.
        restore(before);
        start();
        EXPECT_EQ(goods(), lived) << path;
        EXPECT_THAT(player->shown, ElementsAre("上次购买的商品已到账")) << path;
        // The record now holds the order's key, so another start must not pay a second time.
        start();
        EXPECT_EQ(goods(), lived) << path;
    }
    EXPECT_EQ(stored("pay_recodes").size(), 6);
}

TEST_F(PhoneTest, GoodsThatThisVersionCannotTellAreLeftForOneThatCan)
{
    // None of these is paid, so the money stays at 5. The first has no goods, A's key is already
    // credited, B has a perk this code does not know and is not paid even its readable part, and C
    // has no key to remember it by.
    const auto orders = R"([{"order_id": "earlier build", "pay_code": "1"},
        {"order_id": "A", "goods": {"key": "k1", "award": "1_2_60", "perk": "gold"}},
        {"order_id": "B", "goods": {"key": "k2", "award": "1_2_60", "perk": "gold"}},
        {"order_id": "C", "goods": {"award": "1_2_60"}}])"_json;
    home.write("pay_recodes", orders.dump());
    startWith(R"({"money": 5, "credited_orders": ["k1", "acknowledged long ago"]})");
    EXPECT_EQ(player->record.user_money_get(), 5);
    // A key stays as long as an order in the list carries it, so k1 remains and the other is
    // dropped.
    EXPECT_EQ(stored()["credited_orders"], R"(["k1"])"_json);
    EXPECT_EQ(stored("pay_recodes"), orders);
}

TEST_F(PhoneTest, WhichOrdersWereCreditedStaysWithTheDevice)
{
    start();
    buyDiamonds(*player, {.pay_id = 1, .money = 60}, {});
    phone.answer(paid("A"));
    const auto keys = stored()["credited_orders"];
    ASSERT_EQ(keys.size(), 1);

    // The server's copy wins at login, as it does over any change made here, but the order is not owed again.
    http.replies["download"] =
        Json{{"result", 1}, {"data_str", R"({"money": 7, "level": 3, "pet_list": [[1, 1]]})"}}.dump();
    loginWith(R"({"check_index": 50})");
    step();
    start();
    EXPECT_EQ(player->record.user_money_get(), 7);
    EXPECT_EQ(stored()["credited_orders"], keys);

    // A login without a usable check_index makes the player upload its record, and the keys must
    // not be in what it sends.
    loginWith(R"({"check_index": null})");
    ASSERT_EQ(sent("upload"), 1);
    EXPECT_FALSE(
        json::parse(json::text(http.requests("upload")[0], "data_str").value_or("")).contains("credited_orders"));
}

TEST_F(PhoneTest, NotificationsAreTimedByThePowerClockAndTheEggs)
{
    const auto pushAll = [this] {
        for (const auto* name : {"PushPowerIsFull", "PushTipsToLogin3", "PushXEggs", "PushXXEggs", "PushXXXEggs"})
            player->notifications.call(name);
        return std::exchange(phone.calls, {});
    };
    start();
    EXPECT_THAT(pushAll(), ElementsAre());

    player->record.user_power_change(-3);
    // Three missing points take 5400 seconds, 1800 each; with 1700 gone, 3700 remain until the
    // power is full.
    clock.advance(1700);
    // Eggs are timed against srv_time and not the phone's clock: slot 2 is due at 1000, which is
    // now, and gives no notice, while slot 4 has 1250 - 1000 = 250 seconds left.
    player->eggs.user_eggs = UserEggs::read(R"({"egg_slot_2_type": 3, "egg_slot_2_end_time": 1000,
                                       "egg_slot_4_type": 3, "egg_slot_4_end_time": 1250})"_json);
    player->eggs.srv_time = 1000;
    EXPECT_THAT(pushAll(), ElementsAre("addLocalNotication(1, 'power_is_full', '您的体力已恢复满，快来挑战吧', 3700)",
                                       "addLocalNotication(6, 'eggs', '您的高级蛋培育完成,快来孵化宠物吧', 250)"));

    environment.phone = nullptr;
    start().notifications.call("PushTipsToLogin5");
    EXPECT_THAT(player->shown, ElementsAre("测试推送"));
}

} // namespace
} // namespace zizovu
