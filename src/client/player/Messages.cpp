/*
 * Keeps a local copy of the mailbox and passes changes on to the server. Loads arrive later
 * through `onLoaded`, while removals take effect on `rows_` without waiting for the answer.
 * `version_` tells an empty mailbox from one that was never loaded, and both removing through the
 * server and claiming are refused until a load has raised it.
 */
#include "client/player/Messages.h"

#include "client/player/Player.h"

#include <algorithm>

namespace zizovu {
namespace {

constexpr auto messages_tag = "user_message";

} // namespace

MessageRow MessageRow::read(const Json& row)
{
    return {.msg_id = json::int64(row, "msg_id").value_or(0),
            .msg_type = static_cast<MessageType>(json::integer(row, "msg_type").value_or(0)),
            .send_id = json::int64(row, "send_id").value_or(0),
            .send_name = json::text(row, "send_name"),
            .icon_id = readIcon(row),
            .msg_data = json::text(row, "msg_data"),
            .msg_items = json::text(row, "msg_items").value_or("")};
}

Messages::Messages(Player& player) : player_(player)
{
    // The checker looks at `rows_` when it is asked, so removals need not report to the reminder.
    player_.reminders.setChecker(Reminder::new_msg, [this] { return !rows_.empty(); });
}

bool Messages::updata_user_message(bool full)
{
    if (!player_.account.user_is_login() || player_.link.check_network_tag(messages_tag))
        return false;
    player_.log.cclog("正在更新消息");
    auto request = player_.account.request("getMessage");
    if (full)
        request["get_all"] = true;
    const auto on_reply = [this, full](int result, const Json& reply) {
        // A failed reply, or one without a list, changes neither the rows nor the version.
        if (const auto& msg_list = json::field(reply, "msg_list"); result > 0 && msg_list.is_array())
            onLoaded(msg_list, full);
    };
    player_.link.httpPost(request, on_reply, messages_tag);
    return true;
}

void Messages::onLoaded(const Json& msg_list, bool full)
{
    // A full load replaces the rows even by an empty list and raises the version; a partial one
    // that is empty changes nothing.
    if (full)
        rows_.clear();
    else if (msg_list.empty())
        return;
    for (const auto& row : msg_list)
        if (row.is_object())
            rows_.push_back(MessageRow::read(row));
    ++version_;
}

bool Messages::remove_local_message(std::int64_t msg_id)
{
    // Erases the first match alone and leaves `version_` as it is.
    const auto row = std::ranges::find(rows_, msg_id, &MessageRow::msg_id);
    if (row == rows_.end())
        return false;
    rows_.erase(row);
    return true;
}

bool Messages::remove_user_message(std::int64_t msg_id, ReplyCallback callback)
{
    if (version_ == 0)
        return false;
    // Sent even when the id is not in `rows_`, so true does not mean that a row was found.
    player_.link.httpPost(player_.account.request("removeMessage", {{"msg_id", msg_id}}), std::move(callback));
    remove_local_message(msg_id);
    return true;
}

bool Messages::claim(const MessageRow& mail)
{
    // A mail that is no longer listed has been claimed already.
    if (version_ == 0 || !remove_local_message(mail.msg_id))
        return false;
    player_.claims.ask(player_.account.request("removeMessage", {{"msg_id", mail.msg_id}}), {.award = mail.msg_items},
                       [this](int result, const Json&, double) {
                           if (result > 0)
                               player_.showNotice({"领取成功"});
                       });
    return true;
}

} // namespace zizovu
