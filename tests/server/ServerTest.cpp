/*
 * Tests the server from outside: through the fixture's HTTP calls, over raw sockets where timing
 * or framing matters, and as a separate process that can be killed. Tests that need a
 * configuration write its files into the fixture's folder first and then restart the server, which
 * reads them as it starts. The raw socket tests pair a client that misbehaves with an ordinary
 * request, and measure how long each one takes. The process tests share nothing between runs but a
 * data folder.
 */
#include "core/crypto.h"
#include "server/Chance.h"
#include "server/HttpListener.h"
#include "tests/server/ServerFixture.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <future>

namespace zizovu::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Http = ServerFixture;
using Configured = ServerFixture;

/// A connection that has sent its request, or the start of one, and then neither sends nor reads.
int stalledClient(int port, std::string_view sent)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    // MSG_NOSIGNAL makes a send on a closed connection return an error, where SIGPIPE would end
    // the whole test program. A partial send counts as a failure too.
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::send(socket, sent.data(), sent.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(sent.size()))
        ADD_FAILURE() << "cannot connect";
    // The caller owns the descriptor and has to close it.
    return socket;
}

TEST_F(Http, AnswersInTheFormThatItWasAskedIn)
{
    // The key is fetched before the restart and used after it, so the second server must still
    // have the same one.
    const auto key = post(server->port(), "//crypto_key", "").value();
    restart();
    const std::string request = R"({"act": "getGiftSets"})";
    const std::string reply = R"({"gift_sets":[],"result":1})";
    EXPECT_EQ(post(server->port(), "/api", request), reply);
    for (const auto mode : {crypto::mode_normal, crypto::mode_base16})
        EXPECT_EQ(post(server->port(), "//api", crypto::encrypt(key, request, mode)),
                  crypto::encrypt(key, reply, mode));
}

TEST_F(Http, BadRequestsAreRefusedWithAMessage)
{
    // Makes player 1, so that the requests below with `user_id` 1 fail for their other fields, and
    // the one with `user_id` 2 for naming nobody.
    newPlayer();
    // The last body is a valid request followed by 3 MiB of spaces, so its length is the only
    // ground for refusing it.
    for (const auto& body : std::vector<std::string>{
             "", "{", "[]", "7", "/.-=&@", "/.-=&@0\xFF\xFE", std::string(100'000, '['), R"({"act": 7})",
             R"({"act": "dropTables"})", R"({"act": "login"})", R"({"act": "login", "device_id": {}})",
             R"({"act": "getMessage", "user_id": 2})", R"({"act": "getMessage", "user_id": "1 OR 1"})",
             R"({"act": "getMessage", "user_id": 1e300})", R"({"act": "getMessage", "user_id": 1, "get_all": []})",
             R"({"act": "setLevelRecode", "user_id": 1, "level_id": 1, "score": 1, "star": 4})",
             R"({"act": "getActivityInfo", "user_id": 1, "mode": 2})",
             R"({"act": "getGiftSets"})" + std::string(3 << 20, ' ')}) {
        // Some of these bodies are answered in plain text, so `decrypt` has to hand back plain
        // text as it is.
        const auto key = post(server->port(), "//crypto_key", "").value();
        auto reply = json::parse(crypto::decrypt(key, post(server->port(), "//api", body).value_or("")));
        EXPECT_EQ(reply["result"], 0) << body.substr(0, 80);
        EXPECT_TRUE(reply["msg"].is_string()) << body.substr(0, 80);
    }
    for (const auto* path : {"/zizovu.db", "/../zizovu.db", "/update.zip", "/version"})
        EXPECT_EQ(get(server->port(), path), std::nullopt) << path;
    // Id 2 shows that none of the refused requests, the incomplete logins among them, created a
    // player, and that the server still works after them all.
    EXPECT_EQ(newPlayer(), 2);
}

TEST_F(Http, OfRacingClaimsOneSucceeds)
{
    const auto user = newPlayer();
    // Reads `result` directly, because `accepted` would fail the test for each of the claims that
    // rightly lose.
    const auto claim = [&] { return ask(server->port(), "getLoginAward", {{"user_id", user}})["result"].get<int>(); };
    std::vector<std::future<int>> claims(24);
    // The launch policy forces a thread for each claim. Deferred claims would run one after
    // another inside `get`, and nothing would race.
    for (auto& result : claims)
        result = std::async(std::launch::async, claim);
    // The projection calls `get` once on each future, which waits for it; a second call on the
    // same future would not be valid.
    EXPECT_EQ(std::ranges::count(claims, 1, &std::future<int>::get), 1);
}

TEST_F(Http, KeepsItsPortToItselfAndStopsWithAConnectionOpen)
{
    const auto port = server->port();
    EXPECT_EQ(server->address(), fmt::format("http://127.0.0.1:{}/", port));
    // Asks for the port that the first server still holds; the constructor has to throw rather
    // than share it.
    EXPECT_THROW(Server({.data = folder.path(), .port = port}, clock, log), std::runtime_error);

    const int idle = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::connect(idle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    newPlayer();
    // Left to itself the connection would be waited for five seconds.
    auto stopped = std::async(std::launch::async, [this] { server.reset(); });
    // A hang-up makes the socket readable, so poll returns 1. Its limit of 4 s is below the five
    // of a plain wait, so a server that sits the connection out gives 0 and fails.
    pollfd cut{idle, POLLIN};
    EXPECT_EQ(::poll(&cut, 1, 4000), 1);
    ::close(idle);
}

TEST_F(Http, ClientsThatSendSlowlyKeepNobodyWaitingAndAreCutOff)
{
    using namespace std::chrono;
    constexpr int dribblers = 16;
    constexpr auto line_every = 250ms;
    // One start time serves all the threads. It is taken before any of them connects, so a
    // measured time can't be shorter than the connection's own life.
    const auto began = steady_clock::now();
    const sockaddr_in address{AF_INET, htons(server->port()), {htonl(INADDR_LOOPBACK)}};
    // Each sends a header line at a time, for as long as the server lets it, or twice its deadline.
    const auto dribble = [&] {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // A time of zero fails the lower bound checked at the end, so a failed connection can't
        // pass for an early cut.
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return steady_clock::duration::zero();
        std::string line = "POST /api HTTP/1.1\r\n";
        for (int sent = 0; steady_clock::now() - began < 2 * HttpListener::request_time; ++sent) {
            if (::send(socket, line.data(), line.size(), MSG_NOSIGNAL) < 0)
                break;
            pollfd cut{socket, POLLIN, 0};
            char byte = 0;
            if (::poll(&cut, 1, duration_cast<milliseconds>(line_every).count()) > 0 &&
                ::recv(socket, &byte, 1, 0) <= 0)
                break;
            line = fmt::format("X-Line-{}: still here\r\n", sent);
        }
        ::close(socket);
        return steady_clock::now() - began;
    };
    std::vector<std::future<steady_clock::duration>> slow(dribblers);
    for (auto& cut_after : slow)
        cut_after = std::async(std::launch::async, dribble);
    // One second, in which each slow client has sent about four lines and is still in the middle
    // of its headers.
    std::this_thread::sleep_for(4 * line_every);

    const auto asked = steady_clock::now();
    EXPECT_EQ(ask(server->port(), "getGiftSets")["result"], 1);
    EXPECT_LT(steady_clock::now() - asked, 2s) << "a plain request waited for the slow ones";
    for (auto& cut_after : slow) {
        const auto cut = cut_after.get();
        // A client cut before the deadline was treated too harshly. One that reached twice the
        // deadline left the loop by itself and was never cut.
        EXPECT_GE(cut, HttpListener::request_time);
        EXPECT_LT(cut, 2 * HttpListener::request_time);
    }
}

/// What the server sends until it hangs up, or until it has been silent for the time given.
std::string readToEnd(int socket, std::chrono::milliseconds silence = std::chrono::seconds(2))
{
    std::string bytes;
    char chunk[64 << 10];
    // The wait starts afresh after every piece received, so `silence` limits the gap between
    // pieces and not the total time.
    for (pollfd ready{socket, POLLIN, 0}; ::poll(&ready, 1, static_cast<int>(silence.count())) > 0;) {
        const auto count = ::recv(socket, chunk, sizeof chunk, 0);
        if (count <= 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return bytes;
}

TEST_F(Http, BodiesInChunksOrSentOnLeaveAreTakenWhole)
{
    const std::string head = "POST /api HTTP/1.1\r\nHost: a\r\n";
    const std::string body = R"({"act": "getGiftSets"})";
    const std::string answer = R"({"gift_sets":[],"result":1})";
    // The size line is in hexadecimal, as chunked encoding requires: 13 bytes are announced as
    // `d`.
    const auto chunk = [](std::string_view bytes) { return fmt::format("{:x}\r\n{}\r\n", bytes.size(), bytes); };
    const int chunked =
        stalledClient(server->port(), head + "Transfer-Encoding: chunked\r\n\r\n" + chunk(body.substr(0, 9)));
    // Keeps the two pieces apart, so that the server meets a body that has only partly arrived.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The body has 22 bytes: 9 went out in the first chunk, ending inside a string, and 13 follow
    // here. The chunk of size 0 ends the body.
    const auto rest = chunk(body.substr(9)) + "0\r\n\r\n";
    ::send(chunked, rest.data(), rest.size(), MSG_NOSIGNAL);
    EXPECT_THAT(readToEnd(chunked), testing::EndsWith(answer));
    ::close(chunked);

    const int waiting = stalledClient(
        server->port(), fmt::format("{}Content-Length: {}\r\nExpect: 100-continue\r\n\r\n", head, body.size()));
    // The body is still unsent, so the interim reply has to come alone. The server keeps the
    // connection open, and the read ends after 500 ms of silence.
    EXPECT_EQ(readToEnd(waiting, std::chrono::milliseconds(500)), "HTTP/1.1 100 Continue\r\n\r\n");
    ::send(waiting, body.data(), body.size(), MSG_NOSIGNAL);
    const auto reply = readToEnd(waiting);
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(reply, testing::EndsWith(answer));
    ::close(waiting);
}

TEST_F(Configured, ClientsThatStallSendingOrReadingKeepNobodyWaiting)
{
    using namespace std::chrono;
    // More than the sockets' buffers hold between them.
    const std::string package(24 << 20, 'z');
    // The package has to be there before the restart, since a configured update without its
    // `update.zip` is reported as an error.
    folder.write("update.zip", package);
    restartWith(R"({"update": {"version": "1.4"}})");
    std::vector<int> stalled;
    // Half of the clients ask for the package and never read it. The others announce a chunk of 16
    // bytes, `10` in hexadecimal, and send one.
    for (int client = 0; client < 16; ++client) {
        stalled.push_back(stalledClient(server->port(), "GET /update.zip HTTP/1.1\r\nHost: a\r\n\r\n"));
        stalled.push_back(stalledClient(server->port(),
                                        "POST /api HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n{"));
    }
    std::this_thread::sleep_for(200ms);

    const auto asked = steady_clock::now();
    login("a");
    EXPECT_LT(steady_clock::now() - asked, 1s) << "a login waited for the stalled clients";
    // Compared inside EXPECT_TRUE, so that a failure doesn't print 24 MiB.
    EXPECT_TRUE(get(server->port(), "/update.zip") == package);
    // A reader who has taken nothing for five seconds is cut off, part way.
    std::this_thread::sleep_until(asked + 6s);
    // The first socket belongs to a client that asked for the package. It still yields what the
    // buffers held; a server that had gone on sending would deliver the headers and the whole
    // package, which is more than `package.size()`.
    EXPECT_LT(readToEnd(stalled.front()).size(), package.size());
    for (const auto socket : stalled)
        ::close(socket);
}

TEST(Chance, TokensRepeatOnlyUnderASeed)
{
    EXPECT_EQ(Chance(7).token(), Chance(7).token());
    EXPECT_NE(Chance(std::nullopt).token(), Chance(std::nullopt).token());
}

TEST_F(Configured, AnUpdateIsOfferedToItsChannelAndBase)
{
    folder.write("update.zip", "package");
    restartWith(R"({"update": {"version": "1.4", "forced": true, "ch_id": "zx", "base_version": "1.33"}})");
    EXPECT_EQ(accepted("version", {{"ch_id", "zx"}, {"base_version", "1.33"}}),
              (Json{{"version", "1.4"}, {"url", server->address() + "update.zip"}, {"forced", 1}}));
    // This form names its base `version`, and the answer is the bare version text instead of JSON.
    EXPECT_EQ(get(server->port(), "//version?ch_id=zx&version=1.33"), "1.4");
    EXPECT_EQ(get(server->port(), "/update.zip"), "package");
    // One mismatch, of channel or of base, is enough to withhold the update. The reply then
    // repeats the asker's base and has no `url`.
    for (const auto& [ch_id, base] : {std::pair{"other", "1.33"}, {"zx", "1.2"}})
        EXPECT_EQ(accepted("version", {{"ch_id", ch_id}, {"base_version", base}}), (Json{{"version", base}}));
}

TEST_F(Configured, GiftPacksAndTheRecommendationAreTheOperators)
{
    EXPECT_EQ(refused(0, "recommend"), "暂无推送");
    folder.write("recommend/a.png", "abc");
    restartWith(R"({"gift_sets": [{"id": 3, "gift_data": "1_2_5"}],
                    "recommend": {"content": [{"text": "新"}], "files": ["a.png"]}})");
    EXPECT_EQ(accepted("getGiftSets")["gift_sets"], R"([{"id": 3, "gift_data": "1_2_5"}])"_json);
    // `codeStr` is the content as JSON text inside a string, and `YWJj` is the Base64 form of the
    // file's `abc`.
    EXPECT_EQ(accepted("recommend"),
              R"({"codeStr": "[{\"text\":\"新\"}]", "resList": [{"file": "a.png", "fileData": "YWJj"}]})"_json);
}

TEST_F(Configured, AFaultyFileIsReportedAndNotUsed)
{
    for (const auto& [rest, complaint] : {
             std::pair{R"("contest": )", "line 1"},
             {R"("contest": {"enable": 1})", "enable"},
             {R"("contest": {"least_money": 11})", "least_money"},
             {R"("update": {"version": "2"})", "update.zip"},
             {R"("recommend": {"content": "", "files": ["../zizovu.db"]})", "../zizovu.db"},
             {R"("kontest": {})", "kontest"},
         }) {
        // Doubled braces are fmt's escapes. The third case becomes `{"gift_sets": [{"id": 1}],
        // "contest": {"least_money": 11}}`, where the gift set is valid; its absence below shows
        // that one fault discards the whole file.
        restartWith(fmt::format(R"({{"gift_sets": [{{"id": 1}}], {}}})", rest));
        // Taking the errors out leaves the next case with only its own, and the fixture's
        // destructor with none.
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(AllOf(HasSubstr("config.json"), HasSubstr(complaint))));
        EXPECT_EQ(accepted("getGiftSets")["gift_sets"], Json::array());
    }
}

/// A run of zizovu-server. One that still runs at the end is killed without warning.
class Program {
public:
    Program(const TempFolder& data, const std::string& arguments)
    {
        // The server program is expected in the same directory as the running test program.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zizovu-server";
        // The shell prints its process id and is then replaced by the server, which keeps that id.
        // The kill in the destructor therefore hits the server and not a shell around it.
        const auto command =
            fmt::format("echo $$; exec '{}' {} --data '{}' 2>&1", program.string(), arguments, data.path().string());
        output_ = ::popen(command.c_str(), "r");
        process_ = std::stoi(readLine());
    }
    Program(const Program&) = delete;
    ~Program()
    {
        ::kill(process_, SIGKILL);
        ::pclose(output_);
    }

    /// Empty once the program has ended.
    std::string readLine()
    {
        std::array<char, 256> line{};
        return std::fgets(line.data(), line.size(), output_) ? line.data() : "";
    }

    int readPort()
    {
        const auto line = readLine();
        // stoi stops at the first character that isn't a digit, so a line ending in `:8080/` gives
        // 8080.
        return std::stoi(line.substr(line.rfind(':') + 1));
    }

private:
    std::FILE* output_;
    pid_t process_;
};

TEST(Program, WhatWasAcknowledgedSurvivesAKillAndReachesTheOperator)
{
    const TempFolder data;
    EXPECT_THAT(Program(data, "chat").readLine(), HasSubstr("no server data"));
    {
        // Port 0 lets the system choose a free one. The end of this block kills the program with
        // SIGKILL, so it has no chance to save anything on its way out.
        Program first(data, "--port 0");
        const auto port = first.readPort();
        for (int device = 1; device <= 10; ++device)
            ask(port, "login", {{"device_id", device}});
        EXPECT_EQ(ask(port, "sendServiceMsg", {{"user_id", 10}, {"msg_data", "在吗"}})["result"], 1);
    }
    Program second(data, "--port 0");
    const auto port = second.readPort();
    // The operator's commands run on the same folder while the second server is up, and that
    // server has to see their effect below.
    EXPECT_THAT(Program(data, "chat").readLine(), HasSubstr(R"(from 10 "玩家10" "在吗")"));
    // An empty line means that the command ended without a word. Reading up to that end also keeps
    // the destructor's kill from interrupting its work. The id's leading zeros still mean player
    // 10.
    EXPECT_EQ(Program(data, "answer 00000000010 在的").readLine(), "");
    EXPECT_EQ(Program(data, "mail 10 补偿 --items 1_2_50").readLine(), "");
    EXPECT_THAT(Program(data, "mail 11 补偿").readLine(), HasSubstr("no player 11"));

    const Json all = {{"user_id", 10}, {"get_all", true}};
    EXPECT_EQ(column(ask(port, "getServiceMsg", all)["msg_list"], "msg_data"), Json({"在吗", "在的"}));
    EXPECT_EQ(ask(port, "getMessage", all)["msg_list"][0]["msg_items"], "1_2_50");
}

} // namespace
} // namespace zizovu::server
