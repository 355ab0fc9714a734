/*
 * Ties a device to a player's row and keeps what hangs on it: the login streak with its award, the
 * saved game, the name and the pending events. login finds the player by device_id, while the
 * other operations take a known user_id through call.user(). They share state through the tables
 * alone: login makes an award due and getLoginAward spends it, and upload writes the record that
 * download gives back.
 */
#include "core/Calendar.h"
#include "core/Text.h"
#include "server/operations/Operations.h"

#include <algorithm>

namespace zizovu::server {
namespace {

constexpr int streak_days = 7;
constexpr int longest_name = 5;

// The default name contains user_id, which exists only once the row is inserted, hence the second
// statement: row 12 becomes 玩家12. A known device inserts nothing and keeps its name.
UserId accountOf(Database& db, const std::string& device_id)
{
    if (db.run("INSERT OR IGNORE INTO users (device_id) VALUES (?)", {device_id}))
        db.run("UPDATE users SET user_name = '玩家' || user_id WHERE device_id = ?", {device_id});
    return db.number("SELECT user_id FROM users WHERE device_id = ?", {device_id}).value();
}

/// The first login of a day lengthens the streak or starts it anew, and makes that day's award due. A login day beyond
/// tomorrow was counted while the clock ran ahead: kept, it would hold every award back until then.
void countLoginDay(const Call& call, UserId user)
{
    const auto today = get_today_time(call.now);
    const auto yesterday = get_today_time(today - 1);
    // A count of 6 becomes 7, and 7 becomes 1. A null login_day equals nothing, so a new player
    // starts at 1. A second login on the same day matches no row and so cannot revive a spent
    // award.
    call.db.run("UPDATE users SET login_count = iif(login_day = ?3, login_count % ?4 + 1, 1), login_day = ?2, "
                "login_award = 1 WHERE user_id = ?1 AND (login_day IS NULL OR login_day < ?2 OR login_day > ?5)",
                {user, today, yesterday, streak_days, nextMidnight(today)});
}

Json login(const Call& call)
{
    const auto user = accountOf(call.db, call.request.text("device_id"));
    countLoginDay(call, user);
    auto reply = call.db.row("SELECT user_id, user_name, icon_id, login_count, login_award, check_time, check_index "
                             "FROM users LEFT JOIN records USING (user_id) WHERE user_id = ?",
                             {user});
    reply["server_time"] = call.now;
    return reply;
}

Json getLoginAward(const Call& call)
{
    // Testing and clearing the award in one statement lets it be taken once; a repeat changes no
    // row.
    if (!call.db.run("UPDATE users SET login_award = 0 WHERE user_id = ? AND login_award", {call.user()}))
        throw Refusal("今天的奖励已经领取过了");
    return {{"msg", "领取成功"}};
}

Json upload(const Call& call)
{
    const auto user = call.user();
    const auto& data_str = call.request.longText("data_str");
    const auto record = json::parse(data_str);
    if (!record.is_object())
        throw Refusal::malformed();
    call.db.run("REPLACE INTO records VALUES (?, ?, ?, ?)",
                {user, call.request.number("check_time"), call.request.number("check_index"), data_str});
    // The friend list and the hatchery's slots read these copies, so they need not parse the saved
    // game.
    call.db.run("UPDATE users SET level = ?, star = ? WHERE user_id = ?",
                {json::integer(record, "level").value_or(1), json::integer(record, "star").value_or(0), user});
    return {};
}

Json download(const Call& call)
{
    auto record = call.db.row("SELECT data_str, check_index FROM records WHERE user_id = ?", {call.user()});
    if (record.is_null())
        throw Refusal("没有存档");
    return record;
}

Json resetName(const Call& call)
{
    const auto user = call.user();
    const auto name = call.request.text("reset_name");
    if (text_size(name) > longest_name)
        throw Refusal("名字过长");
    // The bytes of Chinese characters lie above 127. As signed chars they would be negative and
    // pass for control characters.
    const bool has_control = std::ranges::any_of(name, [](unsigned char byte) { return byte < ' '; });
    // An empty name also gives npos here, so it is refused like one of spaces alone.
    if (has_control || name.find_first_not_of(' ') == name.npos)
        throw Refusal("不能使用这个名字");
    call.db.run("UPDATE users SET user_name = ? WHERE user_id = ?", {name, user});
    return {{"msg", "修改成功"}};
}

Json updataEvent(const Call& call)
{
    // Deleting while reading hands out each event once.
    return {{"event_list", call.db.rows("DELETE FROM events WHERE user_id = ? RETURNING id", {call.user()})}};
}

} // namespace

Operations accountOperations()
{
    return {{"login", login},       {"getLoginAward", getLoginAward}, {"upload", upload},
            {"download", download}, {"resetName", resetName},         {"updataEvent", updataEvent}};
}

} // namespace zizovu::server
