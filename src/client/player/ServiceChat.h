#pragma once

#include "client/player/User.h"

#include <vector>

namespace zizovu {

class Player;

struct ServiceRow {
    std::string msg_data;
    /// The player's own id, or any other for the service.
    UserId send_id = 0;
    double msg_time = 0;

    static ServiceRow read(const Json& row);
};

/// The conversation with customer service, kept for the run. It only ever grows at its end.
class ServiceChat {
public:
    explicit ServiceChat(Player& player) : player_(player) {}

    /// Whether the first load has been answered, be it by a failure.
    bool isLoaded() const { return loaded_; }
    const std::vector<ServiceRow>& conversation() const { return rows_; }

    /// Fetches the whole conversation, or what is new. Does nothing for a guest.
    void updataMsgInfo(bool all);
    /// The message joins the conversation when the server has taken it. Does nothing for a guest.
    void send_msg(const std::string& text);

private:
    void append(const Json& msg_list);

    Player& player_;
    std::vector<ServiceRow> rows_;
    bool loaded_ = false;
};

} // namespace zizovu
