/*
 * Holds the friend list with the player's own row in it. A load replaces the rows with the
 * server's, and reset_self_friend then overwrites the own row from the account and the record,
 * which are the source for it. Adding, accepting and removing send requests; new friends enter the
 * rows only through a later load.
 */
#include "client/player/Friends.h"

#include "client/player/Player.h"

#include <algorithm>

namespace zizovu {
namespace {

constexpr auto friends_tag = "user_friend";

} // namespace

FriendRow FriendRow::read(const Json& row)
{
    return {.user_id = json::int64(row, "user_id"),
            .user_name = json::text(row, "user_name"),
            .icon_id = readIcon(row),
            .level = json::integer(row, "level").value_or(0),
            .star = json::integer(row, "star").value_or(0)};
}

void Friends::updata_user_friends()
{
    // The tag keeps a second request from starting while one is on its way.
    if (!player_.account.user_is_login() || player_.link.check_network_tag(friends_tag))
        return;
    player_.log.cclog("正在更新好友");
    const auto on_reply = [this](int result, const Json& reply) {
        if (result > 0)
            onLoaded(json::list(reply, "friend_list"));
        else
            reset_self_friend();
    };
    player_.link.httpPost(player_.account.request("getFriendList"), on_reply, friends_tag);
}

void Friends::onLoaded(const Json& friend_list)
{
    rows_.clear();
    for (const auto& row : friend_list)
        if (row.is_object())
            rows_.push_back(FriendRow::read(row));
    reset_self_friend();
    ++version_;
    // The first list only sets the flag; from the second one on, each raises the reminder.
    if (std::exchange(loaded_before_, true))
        player_.reminders.set_user_remind(Reminder::new_friend);
}

// Finds or adds the own row and refreshes it. True only if level or star changed and the list was
// sorted again; a new name or icon alone answers false.
bool Friends::reset_self_friend()
{
    const auto own_id = player_.account.get_user_id();
    // A row without a user_id is taken for the player's own.
    auto own = std::ranges::find_if(rows_, [own_id](const auto& row) { return !row.user_id || row.user_id == own_id; });
    if (own == rows_.end())
        own = rows_.insert(own, {.user_id = own_id});
    own->user_name = "自己";
    own->icon_id = player_.account.get_user_data().icon_id;

    const int level = player_.record.user_get_level();
    const int star = player_.record.user_star_get();
    if (own->level == level && own->star == star)
        return false;
    own->level = level;
    own->star = star;
    // Most stars first, and equal stars keep their order. `own` may point to another row
    // afterwards.
    std::ranges::stable_sort(rows_, std::greater{}, &FriendRow::star);
    return true;
}

void Friends::onOwnIconChanged()
{
    reset_self_friend();
    // Raised here regardless, since reset_self_friend does not report an icon change.
    ++version_;
}

bool Friends::remove_local_friend(UserId user_id)
{
    return std::erase_if(rows_, [user_id](const auto& row) { return row.user_id == user_id; }) > 0;
}

void Friends::add(const std::string& find_key, std::function<void(bool)> on_done)
{
    const auto& account = player_.account;
    const auto on_reply = [this, on_done = std::move(on_done)](int result, const Json& reply) {
        // The server's text is shown for success and refusal alike.
        if (const auto msg = json::text(reply, "msg"))
            player_.showNotice({*msg});
        on_done(result > 0);
    };
    player_.link.httpPost(
        account.request("addFrient", {{"user_name", account.get_user_name()}, {"find_key", find_key}}), on_reply);
}

void Friends::accept(const MessageRow& request)
{
    player_.link.httpPost(
        player_.account.request("acceptFriend", {{"aim_id", request.send_id}, {"msg_id", request.msg_id}}));
    // Removed without waiting for the reply.
    player_.messages.remove_local_message(request.msg_id);
}

void Friends::remove(UserId user_id)
{
    player_.link.httpPost(player_.account.request("removeFriend", {{"aim_id", user_id}}));
    // Also done at once; if the request fails, the next load brings back a friend whom the server
    // still lists.
    remove_local_friend(user_id);
}

} // namespace zizovu
