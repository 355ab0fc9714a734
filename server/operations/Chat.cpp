/*
 * Keeps each player's chat lines in the chat table: one operation stores a line that the player
 * sends, the other fetches either the whole conversation or just the lines not yet delivered.
 */
#include "core/Text.h"
#include "server/operations/Operations.h"

namespace zizovu::server {
namespace {

constexpr int longest_line = 15;

Json getServiceMsg(const Call& call)
{
    const auto user = call.user();
    auto list = call.db.rows("SELECT msg_data, send_id, msg_time FROM chat "
                             "WHERE user_id = ? AND (? OR NOT delivered) ORDER BY msg_time",
                             {user, call.request.flag("get_all")});
    // This must follow the query: marked first, new lines would be missing from a reply without
    // get_all.
    call.db.run("UPDATE chat SET delivered = 1 WHERE user_id = ? AND NOT delivered", {user});
    return {{"msg_list", std::move(list)}};
}

Json sendServiceMsg(const Call& call)
{
    const auto user = call.user();
    const auto text = call.request.text("msg_data");
    if (text_size(text) > longest_line)
        throw Refusal("消息太长");
    // Both ids are the player's own: the line belongs to the same conversation that getServiceMsg
    // reads by user_id.
    addChatLine(call.db, user, user, text, call.now);
    return {};
}

} // namespace

Operations chatOperations()
{
    return {{"getServiceMsg", getServiceMsg}, {"sendServiceMsg", sendServiceMsg}};
}

} // namespace zizovu::server
