/*
 * Fetches the player's red packets and marks them open once the server agrees. Neither request
 * touches the reminder: remindOf has to be called with the list it should judge.
 */
#include "client/player/RedPackets.h"

#include "client/player/Player.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zizovu {

RedRow RedRow::read(const Json& row)
{
    return {.red_id = json::text(row, "red_id").value_or(""),
            .money = json::number(row, "money").value_or(0),
            .open = json::integer(row, "open") == 1};
}

void RedPackets::getRedInfo(Callback callback)
{
    const auto on_reply = [this, callback = std::move(callback)](int result, const Json& reply) {
        if (result > 0) {
            // The old list is replaced only on success, so a failed fetch keeps what was there.
            red_list_.emplace();
            for (const auto& row : json::list(reply, "red_list"))
                if (row.is_object())
                    red_list_->push_back(RedRow::read(row));
        }
        callback(result > 0);
    };
    player_.link.httpPost(player_.account.request("getRedInfo"), on_reply);
}

void RedPackets::openRedItem(const std::string& red_id, Callback callback)
{
    // The id is captured by value, as the caller's string may be gone when the reply comes.
    // cleanRedData may have dropped the list meanwhile, hence the test below.
    const auto on_reply = [this, red_id, callback = std::move(callback)](int result, const Json&) {
        if (result > 0 && red_list_)
            if (const auto packet = std::ranges::find(*red_list_, red_id, &RedRow::red_id); packet != red_list_->end())
                packet->open = true;
        callback(result > 0);
    };
    player_.link.httpPost({{"act", "openRedItem"}, {"red_id", red_id}}, on_reply);
}

void RedPackets::remindOf(const RedList& packets)
{
    // An empty list counts as all open and clears the reminder.
    if (std::ranges::all_of(packets, &RedRow::open))
        player_.reminders.clean_remind(Reminder::red_award);
    else
        player_.reminders.set_user_remind(Reminder::red_award);
}

} // namespace zizovu
