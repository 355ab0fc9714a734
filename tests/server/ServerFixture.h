#pragma once

#include "core/Calendar.h"
#include "core/Json.h"
#include "core/Log.h"
#include "server/Operator.h"
#include "server/Server.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zizovu::server {

/// The reply's body; none unless its status is 200.
std::optional<std::string> post(int port, const std::string& path, const std::string& body);
std::optional<std::string> get(int port, const std::string& path);
/// Sends a plain request as the game does.
Json ask(int port, const std::string& act, Json fields = Json::object());

/// One field of each row.
Json column(const Json& rows, const std::string& key);

/// A seeded server in a fresh folder, asked over real HTTP, at noon on a Wednesday.
class ServerFixture : public testing::Test {
protected:
    ServerFixture();
    ~ServerFixture() override;

    void restart();
    void restartWith(const std::string& config);

    /// Each fails the test on the other outcome. `accepted` gives the reply without its `result`.
    Json accepted(const std::string& act, Json fields = Json::object());
    Json accepted(int user, const std::string& act, Json fields = Json::object());
    std::string refused(int user, const std::string& act, Json fields = Json::object());

    Json login(const std::string& device) { return accepted("login", {{"device_id", device}, {"account", device}}); }
    int newPlayer() { return login("device " + std::to_string(++devices_)).at("user_id"); }
    void uploadRecord(int user, const Json& record);
    void makeFriends(int user, int other);
    /// The ids that a heartbeat reports.
    Json events(int user) { return column(accepted(user, "updataEvent").at("event_list"), "id"); }
    Operator desk() { return {folder.path(), clock}; }

    TempFolder folder;
    ManualClock clock;
    std::vector<std::string> errors; ///< What the server logged; a test that leaves any here fails.
    Log log;
    std::optional<Server> server;

private:
    int devices_ = 0;
};

} // namespace zizovu::server
