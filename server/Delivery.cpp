#include "server/Delivery.h"

namespace zizovu::server {

bool userExists(Database& db, UserId user)
{
    return db.exists("SELECT 1 FROM users WHERE user_id = ?", {user});
}

void raiseEvent(Database& db, UserId user, Event event)
{
    db.run("INSERT OR IGNORE INTO events VALUES (?, ?)", {user, event});
}

void deliverMessage(Database& db, UserId user, const Message& message)
{
    db.run("INSERT INTO messages (user_id, msg_type, send_id, msg_data, msg_items) VALUES (?, ?, ?, ?, ?)",
           {user, message.msg_type, message.send_id, message.msg_data, message.msg_items});
    raiseEvent(db, user, user_event_message);
}

void addChatLine(Database& db, UserId user, UserId send_id, const std::string& text, Time now)
{
    // The game orders lines by their time alone, so no two may share one. It shows the player's own by itself.
    const auto last = db.number("SELECT max(msg_time) FROM chat WHERE user_id = ?", {user});
    const bool own = send_id == user;
    db.run("INSERT INTO chat VALUES (?, ?, ?, ?, ?)",
           {user, send_id, last ? std::max(now, *last + 1) : now, text, own});
    if (!own)
        raiseEvent(db, user, user_event_service);
}

} // namespace zizovu::server
