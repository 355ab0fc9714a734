#pragma once

#include "core/Clock.h"
#include "server/Database.h"

/// Putting things where a player's heartbeat finds them.
namespace zizovu::server {

enum Event { user_event_message, user_event_friends, user_event_service };
enum MessageType { msg_type_mail, msg_type_friend_request };

/// The `send_id` of mails and of customer service. No player has it.
constexpr UserId operator_id = 0;

struct Message {
    MessageType msg_type;
    UserId send_id;
    std::string msg_data;
    std::string msg_items;
};

bool userExists(Database& db, UserId user);

/// The next heartbeat reports it once, however often it was raised.
void raiseEvent(Database& db, UserId user, Event event);
void deliverMessage(Database& db, UserId user, const Message& message);
/// Adds a line to the user's conversation with customer service.
void addChatLine(Database& db, UserId user, UserId send_id, const std::string& text, Time now);

} // namespace zizovu::server
