/*
 * Manages friendships, each stored as two rows, one for either direction, so that a player's list
 * is found by user_id alone. addFrient leaves a request among the other player's messages;
 * acceptFriend requires that message, deletes it and writes both rows; removeFriend deletes both.
 * Changes that a player did not ask for reach them through raised events.
 */
#include "core/Text.h"
#include "server/operations/Operations.h"

namespace zizovu::server {
namespace {

UserId findPlayer(Database& db, const std::string& find_key)
{
    // Signs and letters are turned away before the conversion, so a key such as "-5" finds nobody.
    const bool digits = find_key.find_first_not_of("0123456789 ") == find_key.npos;
    const auto id = digits ? toInteger(find_key) : std::nullopt;
    if (!id || !userExists(db, *id))
        throw Refusal("没有找到该玩家");
    return *id;
}

/// The game adds the player's own row by itself.
Json getFriendList(const Call& call)
{
    return {{"friend_list", call.db.rows("SELECT users.user_id, user_name, icon_id, level, star "
                                         "FROM friends JOIN users ON users.user_id = friend_id "
                                         "WHERE friends.user_id = ? ORDER BY star DESC, friend_id",
                                         {call.user()})}};
}

/// The request bears the name of the sender's account, not the `user_name` that the request claims.
Json addFrient(const Call& call)
{
    const auto user = call.user();
    const auto other = findPlayer(call.db, call.request.text("find_key"));
    if (other == user)
        throw Refusal("不能添加自己为好友");
    // Checking one direction is enough, because both rows are written and deleted together.
    if (call.db.exists("SELECT 1 FROM friends WHERE user_id = ? AND friend_id = ?", {user, other}))
        throw Refusal("你们已经是好友了");
    // This looks only for a request from this player. One coming the other way does not block it,
    // so two requests can cross.
    if (call.db.exists("SELECT 1 FROM messages WHERE user_id = ? AND send_id = ? AND msg_type = ?",
                       {other, user, msg_type_friend_request}))
        throw Refusal("已经发送过请求,请等待对方同意");
    deliverMessage(call.db, other, {.msg_type = msg_type_friend_request, .send_id = user});
    return {{"msg", "好友请求已发送"}};
}

/// Also drops a request that crossed with the accepted one.
void befriend(Database& db, UserId user, UserId other)
{
    db.run("DELETE FROM messages WHERE user_id = ? AND send_id = ? AND msg_type = ?",
           {user, other, msg_type_friend_request});
    db.run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {user, other});
    raiseEvent(db, user, user_event_friends);
}

Json acceptFriend(const Call& call)
{
    const auto user = call.user();
    const auto other = call.user("aim_id");
    // The message must match in owner, sender and type, so a player can accept only a request
    // addressed to them and sent by aim_id.
    if (!call.db.exists("SELECT 1 FROM messages WHERE msg_id = ? AND user_id = ? AND send_id = ? AND msg_type = ?",
                        {call.request.number("msg_id"), user, other, msg_type_friend_request}))
        throw Refusal("好友请求不存在");
    befriend(call.db, user, other);
    befriend(call.db, other, user);
    return {};
}

Json removeFriend(const Call& call)
{
    const auto user = call.user();
    const auto other = call.user("aim_id");
    if (!call.db.run("DELETE FROM friends WHERE (user_id = ?1 AND friend_id = ?2) OR (user_id = ?2 AND friend_id = ?1)",
                     {user, other}))
        throw Refusal("你们不是好友");
    // The caller learns of the removal from the reply, so only the other player needs an event.
    raiseEvent(call.db, other, user_event_friends);
    return {};
}

} // namespace

Operations friendOperations()
{
    return {{"getFriendList", getFriendList},
            {"addFrient", addFrient},
            {"acceptFriend", acceptFriend},
            {"removeFriend", removeFriend}};
}

} // namespace zizovu::server
