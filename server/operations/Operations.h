#pragma once

#include "server/Delivery.h"
#include "server/Request.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string_view>

namespace zizovu::server {

class Chance;
class EggTables;
struct Config;

/// One request, and all that its operation may touch.
struct Call {
    const Request& request;
    Database& db;
    const Config& config;
    const EggTables& egg_tables;
    Chance& chance;
    Time now;
    std::string_view address; ///< Where the player reached the server; it ends in a slash.

    /// The player whom that field names; an unknown one is refused.
    UserId user(std::string_view key = "user_id") const
    {
        const auto id = request.number(key);
        if (!userExists(db, id))
            throw Refusal("用户不存在");
        return id;
    }
};

/// Runs in a transaction of its own. It gives the reply's fields other than `result`, or throws a Refusal.
using Operation = Json (*)(const Call&);
/// By the `act` that asks for them.
using Operations = std::map<std::string_view, Operation>;

constexpr int longest_ranking = 100;

Operations accountOperations();
Operations chatOperations();
Operations contentOperations();
Operations contestOperations();
Operations friendOperations();
Operations hatcheryOperations();
Operations headOperations();
Operations mailboxOperations();
Operations orderOperations();
Operations rankingOperations();
Operations redPacketOperations();

/// One packet for each piece collected in a contest game, up to the number that a game can hold.
void grantRedPackets(const Call& call, UserId user, int pieces);

} // namespace zizovu::server
