#pragma once

#include "base/services/ServerLink.h"
#include "client/player/User.h"

#include <vector>

namespace zizovu {

class Player;

enum class MessageType { mail, friend_request };

struct MessageRow {
    std::int64_t msg_id = 0;
    MessageType msg_type = MessageType::mail;
    UserId send_id = 0;
    std::optional<std::string> send_name;
    std::optional<HeadIcon> icon_id;
    std::optional<std::string> msg_data;
    /// An award string, often empty.
    std::string msg_items;

    static MessageRow read(const Json& row);
};

/// The mailbox as last loaded. `Reminder::new_msg` is on while it is not empty.
class Messages {
public:
    explicit Messages(Player& player);

    /// Loads all messages, or adds the new ones. False for a guest and while a load is under way.
    bool updata_user_message(bool full);

    const std::vector<MessageRow>& get_user_message() const { return rows_; }
    /// Grows with every load that brought something; 0 before the first.
    int version() const { return version_; }

    bool remove_local_message(std::int64_t msg_id);
    /// Drops the message at once and tells the server. False before the first load.
    bool remove_user_message(std::int64_t msg_id, ReplyCallback callback = {});
    /// Removes a mail and, when the server agrees, grants its items and says so; they arrive even when the answer is
    /// lost or the game dies. False for a mail that is not listed.
    bool claim(const MessageRow& mail);

private:
    void onLoaded(const Json& msg_list, bool full);

    Player& player_;
    std::vector<MessageRow> rows_;
    int version_ = 0;
};

} // namespace zizovu
