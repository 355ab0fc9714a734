/*
 * Measures a real server in this process over loopback: how long it takes to start and stop, how
 * many requests it answers under load, and how it fares beside clients that stall. Each
 * measurement makes its own temporary folder and server, so none sees another's data. The
 * enciphered requests go through one Link, which must fetch its key before it can send and which
 * counts the failures that are reported beside the speeds.
 */
#include "server/Server.h"

#include "bench/Bench.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/crypto.h"
#include "tests/support/TempFolder.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace zizovu::bench {
namespace {

constexpr int client_count = 32;
constexpr int rounds_per_client = 100;
constexpr int ranked_players = 100;
constexpr int starts = 15;

/// Sends enciphered requests, as the game does, and counts those that fail.
class Link {
public:
    // The key comes from a request that already needs the port, so port_ has to stay declared
    // before key_: members are initialised in the order of their declaration.
    explicit Link(int port) : port_(port), key_(post("//crypto_key", "")) {}

    void send(const Json& request)
    {
        // Both directions are enciphered with the same key. A request counts as done only if the
        // deciphered reply has a result of 1; a missing or different result is an error.
        const auto reply = json::parse(crypto::decrypt(key_, post("//api", crypto::encrypt(key_, request.dump()))));
        if (json::integer(reply, "result") != 1)
            ++errors_;
    }

    int errors() const { return errors_; }

private:
    std::string post(const std::string& path, const std::string& body) const
    {
        // A new client for each post means a new connection each time, so the figures include
        // connecting. No response at all becomes an empty body.
        const auto response = httplib::Client("127.0.0.1", port_).Post(path, body, "application/octet-stream");
        return response ? response->body : "";
    }

    int port_;
    std::string key_;
    // Atomic because the 32 client threads of measureLoad share one Link. The other members are
    // only read once it is made.
    std::atomic<int> errors_ = 0;
};

// Scores are sent under the loop's own number as user id, so this needs a new server that numbers
// its accounts from 1 in the order of their logins. The scores 1 to 100 are all different.
void fillRanking(Link& link)
{
    for (int user = 1; user <= ranked_players; ++user) {
        link.send({{"act", "login"}, {"device_id", fmt::format("device {}", user)}});
        link.send({{"act", "setLevelRecode"}, {"user_id", user}, {"level_id", 1}, {"score", user}, {"star", 3}});
    }
}

// Has to match the number of sends in the loop of play, or the reported rate is wrong.
constexpr int requests_per_round = 3;

void play(Link& link, int user)
{
    // A record with 85 levels of three numbers each, so that an upload carries a long list; only
    // the money changes from round to round.
    Json record = {{"level", 85}, {"star", 255}, {"level_recodes", std::vector(85, std::array{123456, 3, 12})}};
    for (int round = 0; round < rounds_per_client; ++round) {
        record["money"] = round;
        link.send({{"act", "updataEvent"}, {"user_id", user}});
        link.send({{"act", "getWorldRanking"}, {"user_id", user}, {"level_id", 1}});
        link.send({{"act", "upload"},
                   {"user_id", user},
                   {"data_str", record.dump()},
                   {"check_time", round},
                   {"check_index", round}});
    }
}

void measureStart(const Clock& clock, const Log& log)
{
    // The order within a round matters: the first start finds an empty folder, the stop ends that
    // server, and the later start finds the database that the first one left. The folder is
    // declared before the server and so outlives it.
    std::vector<double> first, later, stop;
    for (int i = 0; i < starts; ++i) {
        const TempFolder data;
        std::optional<server::Server> server;
        const auto start = [&] { server.emplace(server::Options{.data = data.path()}, clock, log); };
        first.push_back(timeOf(start));
        stop.push_back(timeOf([&] { server.reset(); }));
        later.push_back(timeOf(start));
    }
    report("the first start, which makes the database", median(first), "ms");
    report("a later start", median(later), "ms");
    report("stopping", median(stop), "ms");
}

void measureLoad(const Clock& clock, const Log& log)
{
    const TempFolder data;
    const server::Server server({.data = data.path()}, clock, log);
    Link link(server.port());
    fillRanking(link);
    const auto milliseconds = timeOf([&] {
        // The threads join when the vector is destroyed at the end of the lambda, so the time runs
        // until the last client is done. Their user ids, 1 to 32, are among the 100 that
        // fillRanking logged in.
        std::vector<std::jthread> clients;
        for (int user = 1; user <= client_count; ++user)
            clients.emplace_back(play, std::ref(link), user);
    });
    // 32 clients * 100 rounds * 3 requests are 9600 requests; in 4800 ms that is 2000 a second.
    report("heartbeats, rankings and uploads from 32 clients",
           client_count * rounds_per_client * requests_per_round * 1000 / milliseconds, "a second");
    report("failed requests", link.errors());
}

constexpr int stalled_count = 16;
constexpr int stalled_logins = 3;

/// A connection that sends the bytes and then neither sends nor reads.
int stall(int port, std::string_view bytes)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // The socket is returned open, connected or not, and the caller has to close it.
    return socket;
}

void measureStalledClients(const Clock& clock, const Log& log)
{
    const TempFolder data;
    // 20 << 20 is 20,971,520 bytes. Both files are written before the server is made on this
    // folder.
    data.write("update.zip", std::string(20 << 20, 'z'));
    data.write("config.json", R"({"update": {"version": "1.4"}})");
    const server::Server server({.data = data.path()}, clock, log);
    Link link(server.port());
    const Json login = {{"act", "login"}, {"device_id", "bench"}};
    // One login goes ahead of the first memory reading, so that what it makes the server allocate
    // is not put down to the stalled clients.
    link.send(login);
    const auto before = residentMegabytes();
    std::vector<int> stalled;
    for (int client = 0; client < stalled_count; ++client) {
        // Each turn opens two connections, 32 in all: one asks for the large file and never reads
        // it, the other announces a chunked body and never sends a chunk.
        stalled.push_back(stall(server.port(), "GET /update.zip HTTP/1.1\r\nHost: a\r\n\r\n"));
        stalled.push_back(stall(server.port(), "POST /api HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n"));
    }
    // Gives the server time to take up the stalled requests before its memory is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    report("memory that 16 stalled downloads of 20 MB hold", residentMegabytes() - before, "MB");
    report("a login beside 16 stalled readers and 16 senders", typicalTimeOf(stalled_logins, [&] { link.send(login); }),
           "ms");
    report("failed logins", link.errors());
    for (const auto socket : stalled)
        ::close(socket);
}

void measureServer()
{
    // The servers get these by reference, so they are made here, where they outlive all three
    // measurements.
    const SystemClock clock;
    const Log log;
    measureStart(clock, log);
    measureLoad(clock, log);
    measureStalledClients(clock, log);
}

/// As the server's own program runs it, with a heap for each thread that would wait for another's.
const Group server_group("server", measureServer, Allocator::server);

} // namespace
} // namespace zizovu::bench
