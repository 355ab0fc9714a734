/*
 * Serves a player's mail from the messages table: getMessage lists it and marks it delivered, but
 * a message stays stored until removeMessage deletes it.
 */
#include "server/operations/Operations.h"

namespace zizovu::server {
namespace {

Json getMessage(const Call& call)
{
    const auto user = call.user();
    // The LEFT JOIN keeps mail whose sender is no player; it shows 系统 as the name and 0 as the
    // icon.
    auto list = call.db.rows("SELECT msg_id, msg_type, send_id, msg_data, msg_items, "
                             "ifnull(user_name, '系统') AS send_name, ifnull(icon_id, 0) AS icon_id "
                             "FROM messages LEFT JOIN users ON users.user_id = send_id "
                             "WHERE messages.user_id = ? AND (? OR NOT delivered) ORDER BY msg_id",
                             {user, call.request.flag("get_all")});
    // Marked only after the query, which otherwise would find nothing new.
    call.db.run("UPDATE messages SET delivered = 1 WHERE user_id = ? AND NOT delivered", {user});
    return {{"msg_list", std::move(list)}};
}

/// The game grants a mail's items on success, so this succeeds once for each message.
Json removeMessage(const Call& call)
{
    // Matching user_id as well keeps players from deleting each other's mail.
    if (!call.db.run("DELETE FROM messages WHERE user_id = ? AND msg_id = ?",
                     {call.user(), call.request.number("msg_id")}))
        throw Refusal("消息不存在");
    return {};
}

} // namespace

Operations mailboxOperations()
{
    return {{"getMessage", getMessage}, {"removeMessage", removeMessage}};
}

} // namespace zizovu::server
