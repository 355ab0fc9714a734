/*
 * Sends real HTTP requests to a server on the loopback address and turns the replies into values
 * that tests can compare. `accepted` and `refused` go through `ask`, which adds the action's name
 * to the JSON, and then check `result`. Each request opens a client of its own, so no connection
 * outlives a call.
 */
#include "tests/server/ServerFixture.h"

#include <httplib.h>

namespace zizovu::server {
namespace {

std::optional<std::string> bodyOf(const httplib::Result& result)
{
    return result && result->status == 200 ? std::optional(result->body) : std::nullopt;
}

Time wednesdayNoon()
{
    // Months count from 0, so this is 7 January 2026. A negative `tm_isdst` leaves daylight saving
    // to mktime, which reads the date in the machine's own time zone.
    std::tm date{.tm_hour = 12, .tm_mday = 7, .tm_mon = 0, .tm_year = 2026 - 1900, .tm_isdst = -1};
    return std::mktime(&date);
}

} // namespace

std::optional<std::string> post(int port, const std::string& path, const std::string& body)
{
    return bodyOf(httplib::Client("127.0.0.1", port).Post(path, body, "application/octet-stream"));
}

std::optional<std::string> get(int port, const std::string& path)
{
    return bodyOf(httplib::Client("127.0.0.1", port).Get(path));
}

Json ask(int port, const std::string& act, Json fields)
{
    fields["act"] = act;
    return json::parse(post(port, "//api", fields.dump()).value_or(""));
}

Json column(const Json& rows, const std::string& key)
{
    auto values = Json::array();
    for (const auto& row : rows)
        values.push_back(row.at(key));
    return values;
}

ServerFixture::ServerFixture()
    : clock(wednesdayNoon()), log([this](Log::Kind, std::string_view line) { errors.emplace_back(line); })
{
    restart();
}

ServerFixture::~ServerFixture()
{
    // The server goes first, so that whatever it logs while stopping is in `errors` before the
    // check.
    server.reset();
    EXPECT_THAT(errors, testing::IsEmpty());
}

void ServerFixture::restart()
{
    // `emplace` destroys the running server before it builds the next, so the two never hold the
    // folder at once. The folder's contents stay.
    server.emplace(Options{.data = folder.path(), .seed = 1}, clock, log);
}

void ServerFixture::restartWith(const std::string& config)
{
    folder.write("config.json", config);
    restart();
}

Json ServerFixture::accepted(const std::string& act, Json fields)
{
    auto reply = ask(server->port(), act, fields);
    EXPECT_EQ(reply["result"], 1) << act << fields << reply;
    reply.erase("result");
    return reply;
}

Json ServerFixture::accepted(int user, const std::string& act, Json fields)
{
    fields["user_id"] = user;
    return accepted(act, std::move(fields));
}

std::string ServerFixture::refused(int user, const std::string& act, Json fields)
{
    fields["user_id"] = user;
    auto reply = ask(server->port(), act, fields);
    EXPECT_EQ(reply["result"], 0) << act << fields << reply;
    return reply.value("msg", "");
}

void ServerFixture::uploadRecord(int user, const Json& record)
{
    accepted(user, "upload", {{"data_str", record.dump()}, {"check_time", 500}, {"check_index", 12}});
}

void ServerFixture::makeFriends(int user, int other)
{
    accepted(user, "addFrient", {{"find_key", std::to_string(other)}});
    // The request just sent is taken to be the last of the other player's messages.
    const auto request = accepted(other, "getMessage").at("msg_list").back();
    accepted(other, "acceptFriend", {{"aim_id", user}, {"msg_id", request.at("msg_id")}});
}

} // namespace zizovu::server
