/*
 * Loads the conversation with customer service and sends the player's lines into it. Fetched rows
 * go through `append`, which puts them behind the rows already held, while a sent line is added
 * here once the server answers with a positive result. Nothing can be sent until the first load
 * has been answered.
 */
#include "client/player/ServiceChat.h"

#include "client/player/Player.h"

#include <algorithm>

namespace zizovu {
namespace {

constexpr auto conversation_tag = "service_conversation";

} // namespace

ServiceRow ServiceRow::read(const Json& row)
{
    return {.msg_data = json::text(row, "msg_data").value_or(""),
            .send_id = json::int64(row, "send_id").value_or(0),
            .msg_time = json::number(row, "msg_time").value_or(0)};
}

void ServiceChat::updataMsgInfo(bool all)
{
    // A screen that is opened again before the first answer would get every line twice.
    if (!player_.account.user_is_login() || (all && player_.link.check_network_tag(conversation_tag)))
        return;
    const auto on_reply = [this](int, const Json& reply) { append(json::list(reply, "msg_list")); };
    // Only the full load carries the tag, so fetches of new lines are not held back by one
    // another.
    player_.link.httpPost(player_.account.request("getServiceMsg", {{"get_all", all}}), on_reply,
                          all ? conversation_tag : "");
}

void ServiceChat::append(const Json& msg_list)
{
    loaded_ = true;
    const auto known = std::ssize(rows_);
    for (const auto& row : msg_list)
        if (row.is_object())
            rows_.push_back(ServiceRow::read(row));
    // Only the new batch is sorted. Rows before `known` keep their places, so a position that was
    // valid stays valid.
    std::ranges::stable_sort(rows_.begin() + known, rows_.end(), {}, &ServiceRow::msg_time);
}

void ServiceChat::send_msg(const std::string& text)
{
    const auto own_id = player_.account.get_user_id();
    if (!own_id)
        return;
    if (!loaded_)
        return player_.showNotice({"读取消息中"});
    // This row has no time, so its `msg_time` stays 0; later batches are sorted apart from it and
    // cannot move it.
    const auto on_reply = [this, row = ServiceRow{text, *own_id}](int result, const Json& reply) {
        if (result > 0)
            rows_.push_back(row);
        else
            player_.showNotice({json::text(reply, "msg").value_or("")});
    };
    player_.link.httpPost(player_.account.request("sendServiceMsg", {{"msg_data", text}}), on_reply);
}

} // namespace zizovu
