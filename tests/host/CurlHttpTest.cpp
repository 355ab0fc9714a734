/*
 * Runs the HTTP client against small local servers that reply well, badly, slowly or not at all. A
 * request is sent with a callback, and the callback runs inside a later poll(), on the thread that
 * polls; inFlight() counts a request until then. The tests cover the order of delivery, the limits
 * on size, time and pace, and digests, which run on another thread.
 */
#include "host/CurlHttp.h"

#include "tests/support/RawServer.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>

namespace zizovu {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Polls as the game's loop does.
HttpResponse fetch(HttpRequest request)
{
    CurlHttp http;
    std::optional<HttpResponse> response;
    http.send(std::move(request), [&](const HttpResponse& given) { response = given; });
    // Sending must not deliver, not even a request that fails at once, such as one with an empty
    // address.
    EXPECT_FALSE(response);
    for (; http.inFlight() > 0; std::this_thread::sleep_for(1ms))
        http.poll();
    // Throws if the request left the count without its callback having run.
    return response.value();
}

TEST(CurlHttp, DownloadsWithProgressAndPastAnyProxy)
{
    ::setenv("http_proxy", "http://127.0.0.1:1/", 1);
    const std::string package(500'000, '\0');
    // The proxy set above is on another port, so the reply arrives only if the client ignores that
    // setting.
    const RawServer server(RawServer::reply(package));
    std::vector<int> percents;
    const auto response = fetch({.url = server.address(), .on_progress = [&](int now) { percents.push_back(now); }});
    EXPECT_TRUE(response.ok());
    // Compared outside the macro, so a mismatch does not print half a million bytes.
    EXPECT_TRUE(response.body == package);
    // Progress may repeat a lower number, but 100 is reported once.
    ASSERT_THAT(percents, testing::Contains(100).Times(1));
    EXPECT_TRUE(std::ranges::is_sorted(percents));
}

TEST(CurlHttp, AnythingButAWholeReplyFromTheWebFails)
{
    const TempFolder folder;
    folder.write("secret", "secret");
    const auto file = "file://" + (folder.path() / "secret").string();
    const RawServer sound(RawServer::reply("0123456789"));
    const RawServer cut_short(RawServer::reply("01234", 5));
    const RawServer junk("hello\n");
    const RawServer silent(std::nullopt);
    const RawServer redirecting("HTTP/1.1 302 Found\r\nLocation: " + file + "\r\n\r\n");

    // Among these are a body one byte over its limit, a reply that is not HTTP, a redirect to a
    // local file, and addresses with another scheme, none, or nothing at all. Each has to give
    // status 0 and an empty body, even where some bytes had arrived.
    for (const auto& request : std::vector<HttpRequest>{
             {.url = sound.address(), .max_bytes = 9},
             {.url = cut_short.address()},
             {.url = junk.address()},
             {.url = silent.address(), .body = "", .timeout = 50ms},
             {.url = "http://127.0.0.1:1/"},
             {.url = redirecting.address()},
             {.url = file},
             {.url = sound.address().substr(std::string_view("http://").size())},
             {.url = ""},
         }) {
        const auto response = fetch(request);
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
    // The limit itself is still allowed: ten bytes pass where nine did not.
    EXPECT_EQ(fetch({.url = sound.address(), .max_bytes = 10}).body, "0123456789");
}

TEST(CurlHttp, DownloadThatTricklesFailsButOneThatKeepsPaceArrives)
{
    const std::string package(4'000, 'x');
    // Two bytes a second and two thousand, over two seconds, against the usual floor, here held to over one second
    // rather than twenty: the steady one stays well above it on a loaded machine. A floor that let the trickle through
    // would show in its time-out instead.
    const RawServer trickling(RawServer::reply(package), 1, 500ms);
    const RawServer steady(RawServer::reply(package), 40, 20ms);
    const auto started = std::chrono::steady_clock::now();
    const auto trickled = fetch({.url = trickling.address(), .timeout = 8s, .slowest_for = 1s});
    EXPECT_EQ(trickled.status, 0);
    // Five seconds lie between the one-second floor and the time-out of eight, so this tells which
    // of the two ended the request.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(fetch({.url = steady.address(), .timeout = 10min, .slowest_for = 1s}).body, package);
}

TEST(CurlHttp, SlowRequestHoldsUpNoOtherUnlessWaitedFor)
{
    const RawServer silent(std::nullopt);
    const RawServer quick(RawServer::reply("quick"));
    std::vector<std::string> delivered;
    // The name is captured by value because the parameter is gone by the time the reply comes.
    const auto note = [&](const char* name) { return [&, name](const HttpResponse&) { delivered.push_back(name); }; };

    CurlHttp waited;
    waited.send({.url = silent.address(), .timeout = 50ms}, note("slow"));
    waited.send({.url = quick.address()}, [&](const HttpResponse& response) {
        delivered.push_back(response.body);
        // Sent during a delivery, this waits for a later poll(), though it fails without any
        // network. That is the one still in flight below.
        waited.send({.url = ""}, note("chained"));
    });
    // Completes the transfers but delivers nothing; the next poll() hands them over in the order
    // of sending.
    waited.waitForAll();
    EXPECT_THAT(delivered, ElementsAre());
    waited.poll();
    EXPECT_THAT(delivered, ElementsAre("slow", "quick"));
    EXPECT_EQ(waited.inFlight(), 1);

    delivered.clear();
    CurlHttp polled;
    polled.send({.url = silent.address()}, note("slow"));
    polled.send({.url = quick.address()}, note("quick"));
    // The silent request is still open here, so the quick reply has to overtake it for the loop to
    // end soon.
    while (delivered.empty())
        polled.poll();
    EXPECT_THAT(delivered, ElementsAre("quick"));
}

TEST(CurlHttp, DigestsRunBesideTheLoopAndHoldBackTheRepliesThatCameAfter)
{
    const RawServer large(RawServer::reply("large"));
    const RawServer small(RawServer::reply("small"));
    const auto loop = std::this_thread::get_id();
    std::atomic<bool> go_on = false;
    std::atomic<std::thread::id> digested_on;
    // Knows the thread that frees it.
    struct Left {
        std::promise<std::thread::id>* freed;
        ~Left() { freed->set_value(std::this_thread::get_id()); }
    };
    // Declared before the client, as are the flags, so that they outlive whatever its other thread
    // still does with them.
    std::promise<std::thread::id> freed;

    CurlHttp http;
    std::vector<std::string> delivered;
    std::atomic<bool> digesting = false;
    HttpRequest slow{.url = large.address()};
    slow.digest = [&](HttpResponse& response) {
        digesting = true;
        while (!go_on)
            std::this_thread::sleep_for(1ms);
        digested_on = std::this_thread::get_id();
        response.body = "digested " + response.body;
        // Built in place: the destructor of a copy would set the promise a second time, which
        // throws.
        response.digested = std::make_shared<Left>(&freed);
    };
    http.send(std::move(slow), [&](const HttpResponse& response) { delivered.push_back(response.body); });
    // Goes on only once the digest has begun, so the second request is sent while the first is
    // held.
    for (; !digesting; std::this_thread::sleep_for(1ms))
        http.poll();
    // The second reply comes whole while the first is being digested, and waits for it.
    int received = 0;
    http.send({.url = small.address(), .on_progress = [&](int percent) { received = percent; }},
              [&](const HttpResponse& response) { delivered.push_back(response.body); });
    for (; received < 100; std::this_thread::sleep_for(1ms))
        http.poll();
    // Fifty more polls give a reply delivered too early the chance to show.
    for (int poll = 0; poll < 50; ++poll, std::this_thread::sleep_for(1ms))
        http.poll();
    // These checks must not leave the test on failure, because the digest waits until go_on is
    // set.
    EXPECT_THAT(delivered, ElementsAre());
    EXPECT_EQ(http.inFlight(), 2);

    go_on = true;
    for (; http.inFlight() > 0; std::this_thread::sleep_for(1ms))
        http.poll();
    EXPECT_THAT(delivered, ElementsAre("digested large", "small"));
    EXPECT_NE(digested_on.load(), loop);
    auto freed_on = freed.get_future();
    // Ends the test if nothing was freed, as get() would then block for good.
    ASSERT_EQ(freed_on.wait_for(5s), std::future_status::ready);
    // Freeing a large digested result can take long, so that too has to happen away from the loop.
    EXPECT_NE(freed_on.get(), loop);
}

} // namespace
} // namespace zizovu
