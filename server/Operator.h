#pragma once

#include "core/Clock.h"
#include "core/Files.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zizovu::server {

class Database;

struct ChatLine {
    std::int64_t user_id; ///< Whose conversation it belongs to.
    std::string user_name;
    bool from_player;
    Time time;
    std::string text;
};

/// What the server's keeper does by hand. It works on the data folder, whether or not a server is running there.
/// Every method throws, and changes nothing, when the player is unknown or a text will not do.
class Operator {
public:
    /// Throws when no server has kept its data in that folder.
    Operator(const Path& data, const Clock& clock);
    ~Operator();

    /// `items` is an award string such as "1_2_50;2_3_1", or empty.
    void sendMail(std::int64_t user_id, const std::string& text, const std::string& items = "");

    /// One player's conversation or everyone's, each oldest line first.
    std::vector<ChatLine> readChat(std::optional<std::int64_t> user_id = {});
    void answerChat(std::int64_t user_id, const std::string& text);

private:
    void requireUser(std::int64_t user_id);

    std::unique_ptr<Database> database_;
    const Clock& clock_;
};

} // namespace zizovu::server
