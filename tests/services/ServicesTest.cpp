/*
 * Tests the game's services against a fake network and a fake phone. A request stays in flight
 * until the test calls `http.poll()`, which hands out the prepared replies; callbacks then leave
 * their results in `heard`. This lets a test act between a request and its reply, for instance to
 * cancel, restart or destroy the services. Each test builds `Services` itself, after it has set up
 * `environment`.
 */
#include "base/services/Services.h"
#include "base/services/Table.h"

#include "core/crypto.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/FakePhone.h"
#include "tests/support/KeptLog.h"
#include "tests/support/makeZip.h"

#include <gmock/gmock.h>

#include <thread>

namespace zizovu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A reply as a reader makes it, to be compared with the reply itself.
struct DumpedReply {
    // Holds text and no reference to the `Json`, so it stays valid after the reply is gone.
    std::string text;
    static DumpedReply read(const Json& reply) { return {reply.dump()}; }
};

struct Service : testing::Test {
    /// Notes "<result> <reply>".
    ReplyCallback note()
    {
        // The callback captures the fixture, so it may run even after the `Services` that took it
        // are destroyed.
        return [this](int result, const Json& reply) { heard.push_back(fmt::format("{} {}", result, reply.dump())); };
    }

    KeptLog log;
    ManualClock clock{0};
    // Has to stand before `environment`, whose initialiser calls `home.path()`; members are
    // initialised in the order of their declaration.
    TempFolder home;
    FakeHttp http;
    FakePhone phone;
    Environment environment{
        .log = log, .clock = clock, .home = home.path(), .http = http, .server_address = "http://game"};
    const Json ping{{"act", "ping"}};
    std::vector<std::string> heard;
};

TEST_F(Service, ReplyIsSplitIntoResultAndRest)
{
    Services services(environment);
    // A missing `result`, one that isn't a number and a body that isn't an object all give 0. The
    // pair with slashes tells an escaped slash, `\/`, which becomes `/`, from an escaped backslash
    // before a slash, which keeps its backslash.
    for (const auto& [body, expected] : std::vector<std::pair<std::string, std::string>>{
             {R"({"result":1,"msg":"好"})", R"(1 {"msg":"好"})"},
             {R"({"result":-2})", "-2 {}"},
             {R"({"a":"x\/y"})", R"(0 {"a":"x/y"})"},
             {R"({"a":"x\\/y"})", R"(0 {"a":"x\\/y"})"},
             {R"({"result":[1]})", "0 {}"},
             {R"({"result":1)", "0 {}"},
             {"[1]", "0 {}"},
             {"", "0 {}"},
         }) {
        http.replies["ping"] = body;
        services.link.httpPost(ping, note());
        // A reader gets the same reply.
        services.link.httpPostRead<DumpedReply>(ping, [this](int result, DumpedReply&& reply) {
            heard.push_back(fmt::format("{} {}", result, reply.text));
        });
        http.poll();
        // `expected` stands twice because both ways of posting must report the same. The exchange
        // empties `heard` for the next case.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(expected, expected)) << body;
    }
    EXPECT_THAT(log.notes, HasSubstr("json error:"));
}

TEST_F(Service, BodiesAreEncipheredOnceTheKeyIsKnownAndSecretsStayOutOfTheLog)
{
    http.replies = {{"http://game//crypto_key", "the-key"},
                    {"http://game//api", crypto::encrypt("the-key", R"({"result":7})")}};
    Services services(environment);
    const Json login{{"act", "login"}, {"device_id", "the-device"}, {"account", "the-device"}};
    // The key is still on its way, so this login goes out as plain JSON. Only after the poll below
    // can the link encipher.
    services.link.httpPost(login);
    EXPECT_EQ(http.sent.back().body, login.dump());
    http.poll();

    services.link.httpPost(login, note());
    EXPECT_EQ(http.sent.back().body, crypto::encrypt("the-key", login.dump()));
    http.poll();
    // The prepared reply is enciphered, so a 7 here shows that the link deciphered it before
    // parsing.
    EXPECT_THAT(heard, ElementsAre("7 {}"));
    EXPECT_THAT(log.notes, testing::AllOf(HasSubstr("login"), Not(HasSubstr("the-device")), Not(HasSubstr("the-key"))));
}

TEST_F(Service, TagDropsCancelledAndSecondReplies)
{
    Services services(environment);
    auto& link = services.link;
    for (const auto* tag : {"cancelled", "twice", "twice"})
        link.httpPost(ping, note(), tag);
    link.cancel_network_tag("cancelled");
    EXPECT_TRUE(link.check_network_tag("twice"));
    // Cancelling a tag doesn't withdraw its request: all three still count until their replies
    // have come in.
    EXPECT_EQ(link.get_network_count(), 3);
    http.poll();
    // The cancelled reply is dropped, and the first reply under `twice` uses up the tag, so the
    // second finds it gone: 0 + 1 + 0.
    EXPECT_EQ(heard.size(), 1);
    EXPECT_FALSE(link.check_network_tag("twice"));
    EXPECT_EQ(link.get_network_count(), 0);
}

TEST_F(Service, EarlierRequestsOutliveARestartButNotTheLink)
{
    std::optional<Services> services(environment);
    auto& link = services->link;
    link.httpPost(ping, note(), "tag");
    link.restart();
    // A restart asks for the key again. It also forgets the tags, yet the earlier request remains
    // and its reply is heard.
    EXPECT_EQ(http.sent.back().url, "http://game//crypto_key");
    EXPECT_FALSE(link.check_network_tag("tag"));
    http.poll();
    EXPECT_EQ(link.get_network_count(), 0);

    link.httpPost(ping, note());
    services.reset();
    http.poll();
    // The one entry is from the request made before the restart. The reply to the later one comes
    // after the link's end and must not reach its callback.
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(Service, MarkerFileChoosesTheTestServerOnAPhoneOnly)
{
    environment.test_server_marker = home.path() / "marker";
    environment.phone = &phone;
    EXPECT_EQ(Services(environment).link.get_server_host(), "http://game/");
    // The file is empty, since its presence alone decides. `Services` are built anew for each
    // check, so that each sees the current marker and phone.
    home.write("marker", "");
    EXPECT_EQ(Services(environment).link.get_server_host(), build_settings::test_server_address);
    environment.phone = nullptr;
    EXPECT_EQ(Services(environment).link.get_server_host(), "http://game/");
}

TEST_F(Service, OnlyAVersionThatIsGreaterAsTextIsOffered)
{
    Services services(environment);
    EXPECT_EQ(services.update.get_version(), "1.33");
    EXPECT_EQ(Channel::read(SearchPath({})).version, "2.5");
    // Versions compare character by character. Against `1.35`, `1.4` is greater because 4 follows
    // 3, while `1.100` is smaller because 1 precedes 3, although 100 is the larger number.
    services.update.set_version("1.35");
    for (const auto& [reply, expected] : std::vector<std::pair<std::string, std::string>>{
             {R"({"result":1,"version":"1.4","url":"u"})", "1.4"},
             {R"({"result":1,"version":1.4,"url":"u","forced":1})", "1.4 forced"},
             {R"({"result":1,"version":"1.35","url":"u"})", "none"},
             {R"({"result":1,"version":"1.100","url":"u"})", "none"},
             {R"({"result":1,"version":"1.4"})", "none"},
             {R"({"result":0,"version":"1.4","url":"u"})", "none"},
         }) {
        http.replies["version"] = reply;
        services.update.checkVersion([this](const auto& offer) {
            // Assigns instead of appending, so `heard` holds only this case's outcome.
            heard = {offer ? offer->version + (offer->forced ? " forced" : "") : "none"};
        });
        http.poll();
        EXPECT_THAT(heard, ElementsAre(expected)) << reply;
    }
}

TEST_F(Service, UpdateReloadsOnlyWhenEveryStepSucceeded)
{
    Services services(environment);
    services.update.on_reload = [this] { heard.emplace_back("reload"); };
    const auto upgrade = [&] {
        services.update.versionE_upgrade("http://game/p", [this](bool ok) { heard.emplace_back(ok ? "ok" : "no"); });
        // The answer to one request can lead to the next, here from the version to the package, so
        // one poll isn't enough.
        while (http.inFlight() > 0)
            http.poll();
        // The installation runs on the file writer. It has to finish before `poll` can deliver its
        // outcome to the callbacks.
        services.files.flush();
        services.files.poll();
        return std::exchange(heard, {});
    };
    const auto package = makeZip({{"res/new.json", "{}"}});

    // Each case adds one more step that works: first the version can't be had, then the package,
    // then the package is junk, and at last everything succeeds.
    http.replies = {{"http://game/p", package}};
    EXPECT_THAT(upgrade(), ElementsAre("no"));
    http.replies = {{"http://game//version?ch_id=vorn_vasp&version=1.33", "1.4"}};
    EXPECT_THAT(upgrade(), ElementsAre("no"));
    http.replies["http://game/p"] = "junk";
    EXPECT_THAT(upgrade(), ElementsAre("no"));
    http.replies["http://game/p"] = package;
    EXPECT_THAT(upgrade(), ElementsAre("reload", "ok"));
    // The reload also restarts the link, which asks for the key again.
    EXPECT_EQ(http.sent.back().url, "http://game//crypto_key");
}

TEST_F(Service, QuittingWhileAnUpdateWaitsToUnpackLeavesNothingHalfDone)
{
    http.replies = {{"http://game//version?ch_id=vorn_vasp&version=1.33", "1.4"}};
    // The junk has to come first. Both cases use the same `home`, and a file installed by the good
    // package would still be there for the other.
    for (const auto& [package, installed] :
         {std::pair{std::string("junk"), false}, {makeZip({{"res/new.json", "{}"}}), true}}) {
        {
            Services services(environment);
            services.update.versionE_upgrade("http://game/p",
                                             [this](bool) { heard.emplace_back("told after the quit"); });
            // Early enough here: the version request is still in flight, and the package is
            // fetched only after its answer.
            http.replies["http://game/p"] = package;
            // Holds the writer, so that the game is gone before the installation starts.
            services.files.run([] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); }, {});
            while (http.inFlight() > 0)
                http.poll();
        }
        // Leaving the block destroys the services while the installation is still queued. A good
        // package must be installed all the same, junk must leave no trace, and the callback must
        // stay silent in both cases.
        EXPECT_EQ(std::filesystem::exists(home.path() / "upgrade/res/new.json"), installed) << installed;
        EXPECT_FALSE(std::filesystem::exists(home.path() / "upgrade.new")) << installed;
        EXPECT_THAT(heard, ElementsAre());
    }
}

TEST_F(Service, AnUpdatesTableThatCannotBeReadGivesWayToTheShippedOne)
{
    const Services services(environment);
    const auto shipped = loadTable(log, services.paths, "Award_Sets").size();
    // With a single shipped row, the one-row update below would look the same as the shipped
    // table.
    ASSERT_GT(shipped, 1);
    for (const auto& [text, rows] : {std::pair{R"([{"star": 1}])", std::size_t{1}},
                                     {R"({"star": 1})", shipped},
                                     {"[]", shipped},
                                     {"[", shipped}}) {
        home.write("upgrade/res/tables/Award_Sets.json", text);
        EXPECT_EQ(loadTable(log, services.paths, "Award_Sets").size(), rows) << text;
        // Each fallback has to be logged with its reason. The exchange clears the errors, so that
        // a later case can't pass on an earlier one's message.
        if (rows == shipped) {
            EXPECT_THAT(
                std::exchange(log.errors, ""),
                testing::AllOf(HasSubstr("tables/Award_Sets.json from the update: "), HasSubstr(shipped_serves)))
                << text;
        }
    }
}

TEST_F(Service, AnalyticsFillsInListPricesAndIsOffWithoutAPhoneAndInTheDemo)
{
    // Without a phone the call reports false but is still noted, with the defaults filled in: a
    // count of 1 and the list price of 30.
    EXPECT_FALSE(Services(environment).analytics.buyItem("prop_01"));
    EXPECT_THAT(log.notes, HasSubstr("buyItem prop_01 1 30"));
    environment.phone = &phone;
    Services services(environment);
    // Set after `services` was built and meant for the temporary below; `services` goes on
    // reporting to the phone.
    environment.demo = true;
    EXPECT_FALSE(Services(environment).analytics.startLevel("level_001"));

    EXPECT_TRUE(services.analytics.useItem("prop_02"));
    services.analytics.buyItem("prop_02", 3, 7);
    services.analytics.payItem("pay_01");
    services.analytics.payItem("power_03");
    services.analytics.pay(60, 6);
    // A price that is passed in, such as the 7, takes the place of the list price. `startLevel` is
    // absent, because the demo reports nothing.
    EXPECT_THAT(phone.calls,
                ElementsAre("useItem('prop_02', 1, 60)", "buyItem('prop_02', 3, 7)", "payItem('pay_01', 1, 0, 0.1)",
                            "payItem('power_03', 1, 0, 0.0)", "pay(60, 6.0)"));
}

} // namespace
} // namespace zizovu
