/*
 * Logs the player in and keeps the local record and the server's copy in step. A good login reply
 * sets the user id, starts the refresh of messages and friends, and then has synchronise choose
 * between upload, download and neither. Replies arrive later through callbacks that use this
 * object, and awaiting_server_copy_ links them to upload, which stays shut until an expected copy
 * has been adopted. After login, heartbeats ask for news and onEvents passes it to the part
 * concerned.
 */
#include "client/player/Account.h"

#include "client/player/Player.h"

#include <set>

namespace zizovu {
namespace {

constexpr std::string_view user_id_key = "user_id";
constexpr auto heartbeat_tag = "user_event";
constexpr int drawn_heads = 11;

} // namespace

Json Account::request(std::string_view act) const
{
    return request(act, Json::object());
}

// "act" and "user_id" are written last and so replace fields of the same name. A guest's request
// simply lacks "user_id".
Json Account::request(std::string_view act, Json fields) const
{
    fields["act"] = act;
    if (user_id_)
        fields["user_id"] = *user_id_;
    return fields;
}

void Account::user_login()
{
    const Json login{{"act", "login"},
                     {"device_id", player_.device_id},
                     {"account", player_.device_id},
                     {"ch_id", player_.update.get_ch_id()},
                     {"version", player_.update.get_version()}};
    // A failed reply, or one without a positive id, changes nothing: a guest stays a guest.
    player_.link.httpPost(login, [this](int result, const Json& reply) {
        if (result > 0 && json::int64(reply, "user_id") > 0)
            onLogin(reply);
    });
}

void Account::onLogin(const Json& reply)
{
    // Set before anything else, because request() reads it and the steps below may send requests
    // of their own.
    user_id_ = json::int64(reply, "user_id");
    user_data_ = {json::text(reply, "user_name").value_or(""), readIcon(reply)};
    login_count_ = json::integer(reply, "login_count").value_or(0);
    login_award_ = login_count_ > 0 && json::number(reply, "login_award") > 0;
    player_.messages.updata_user_message(true);
    player_.friends.updata_user_friends();
    if (const auto server_time = json::int64(reply, "server_time"))
        player_.server_clock.reset_server_time(*server_time);
    synchronise(reply);
}

// Uploads only if the local record is ahead in both index and time, and downloads if its index is
// behind. Against a server copy at index 5 and time 1000, a local 7 at 2000 is uploaded and a
// local 4 is replaced, while a local 7 at 900 or any local 5 leaves both sides as they are.
void Account::synchronise(const Json& reply)
{
    const auto& log = player_.log;
    const auto server_index = json::int64(reply, "check_index");
    const auto server_time = json::int64(reply, "check_time");
    const bool server_has_copy = server_index && server_time;

    // The record on this device belongs to another account, so comparing versions would mean
    // nothing. It is set aside first, and download is told not to keep the local one again.
    if (const auto earlier_id = player_.settings.number(user_id_key); earlier_id && earlier_id != user_id_) {
        log.cclog("更改用户,下载存档");
        player_.record.keepReplaced();
        player_.record.user_load(true);
        // The other account's record must be off the disk before the settings say that the file is this account's.
        player_.record.write();
        player_.settings.conf_set(user_id_key, *user_id_);
        download(server_has_copy, false);
        return;
    }
    player_.settings.conf_set(user_id_key, *user_id_);

    const auto& local = player_.record.data();
    log.cclog("版本对比: %d %d", local.check_index, server_index.value_or(0));
    log.cclog("时间对比: %d %d", local.check_time, server_time.value_or(0));
    if (!server_has_copy) {
        log.cclog("服务器没版本,上传");
        upload();
    } else if (*server_index < local.check_index && *server_time < local.check_time) {
        log.cclog("服务器版本过旧, 上传");
        upload();
    } else if (local.check_index < *server_index) {
        log.cclog("存档下载");
        download(server_has_copy);
    } else {
        log.cclog("不需要同步");
    }
}

// Success is judged by whether "data_str" reads as a record, not by the result code. If the server
// had a copy and it cannot be read, the flag stays set and blocks uploads until a later download
// clears it; if it had none, uploads remain open.
void Account::download(bool server_has_copy, bool keep_local)
{
    awaiting_server_copy_ = server_has_copy;
    player_.link.httpPost(request("download"), [this, keep_local](int, const Json& reply) {
        std::string why = "no data_str";
        const auto text = json::text(reply, "data_str");
        auto copy = text ? UserRecord::readCopy(json::parse(*text), player_.clock.now(), why) : std::nullopt;
        if (!copy) {
            // Uploads wait, so that the local record cannot overwrite the server's copy, which may be the better one.
            player_.log.cclog("the server's copy is no record (%s): the local one stays", why);
            return;
        }
        // Must come before adopt, which puts the copy in the local record's place.
        if (keep_local)
            player_.record.keepReplaced();
        // The index sent beside the copy wins over the one inside it, which serves only when the
        // reply names none.
        copy->check_index = json::int64(reply, "check_index").value_or(copy->check_index);
        player_.record.adopt(std::move(*copy));
        awaiting_server_copy_ = false;
    });
}

void Account::upload()
{
    if (!user_id_ || awaiting_server_copy_)
        return;
    const auto text = player_.record.prepareUpload();
    const auto& record = player_.record.data();
    player_.log.cclog("upload: %s", text);
    player_.link.httpPost(request(
        "upload", {{"data_str", text}, {"check_time", record.check_time}, {"check_index", record.check_index}}));
}

void Account::get_login_award(const std::string& award_str, const std::function<void(double seconds)>& on_done)
{
    // Cleared on asking rather than on the answer, so the award is no longer on offer while the
    // claim is under way.
    login_award_ = false;
    player_.claims.ask(request("getLoginAward"), {.award = award_str},
                       [this, on_done](int result, const Json& reply, double grant_seconds) {
                           if (const auto msg = json::text(reply, "msg"); msg && result > 0)
                               player_.showNotice({*msg});
                           on_done(grant_seconds);
                       });
}

bool Account::user_level_upload(int level_id, double score, int star)
{
    if (!user_id_)
        return false;
    // True tells the caller only that the score was sent; the reply is not looked at.
    player_.link.httpPost(
        request("setLevelRecode", {{"level_id", level_id}, {"score", json::wholeOrReal(score)}, {"star", star}}));
    return true;
}

bool Account::user_reset_name(const std::string& name, const ReplyCallback& callback)
{
    if (!user_id_ || name.empty() || name == get_user_name())
        return false;
    // The name changes here only once the server agrees, while the callback hears of refusals too.
    player_.link.httpPost(request("resetName", {{"reset_name", name}}), [=, this](int result, const Json& reply) {
        if (result > 0)
            user_data_.user_name = name;
        if (callback)
            callback(result, reply);
    });
    return true;
}

// A missing icon counts as 1. An icon of 0 means one drawn from the user id, so id 25 gives 25 %
// 11 = 3. A text stands for an uploaded picture, and each call that finds one reports the task, so
// this getter is not free of effects.
HeadIcon Account::get_user_icon()
{
    const auto icon = user_data_.icon_id.value_or(1);
    if (std::holds_alternative<std::string>(icon))
        player_.record.completeTask(g_user_check_sjh);
    return icon == HeadIcon(0) ? HeadIcon(static_cast<int>(user_id_.value_or(0) % drawn_heads)) : icon;
}

void Account::set_user_icon(const HeadIcon& icon)
{
    // Takes effect locally without waiting for the server, and for a guest too, though the next
    // login reply replaces it.
    user_data_.icon_id = icon;
    player_.friends.onOwnIconChanged();
    if (user_id_)
        player_.link.httpPost(request("resetIcon", {{"icon_id", toJson(icon)}}));
}

bool Account::upload_user_icon(const std::string& name, const std::string& base64)
{
    if (!user_id_)
        return false;
    auto upload = request("uploadIcon", {{"imgName", name}, {"imgStr", base64}});
    // Names the picture being replaced. The local icon itself is not changed by the upload.
    if (user_data_.icon_id)
        upload["oldName"] = toJson(*user_data_.icon_id);
    player_.link.httpPost(upload);
    return true;
}

bool Account::updata_user_event(double interval)
{
    const Time now = player_.clock.now();
    // Taken while the clock ran ahead, it would hold every heartbeat back for as long.
    if (static_cast<double>(last_heartbeat_ - now) > interval)
        last_heartbeat_ = now;
    // The comparison is strict: at exactly 15 seconds nothing is sent. If the clock fell from 1000
    // to 900, the step above moves the last beat to 900, so this call sends nothing and the next
    // beat is due after 915 instead of 1015.
    if (!user_id_ || player_.link.check_network_tag(heartbeat_tag) ||
        static_cast<double>(now - last_heartbeat_) <= interval)
        return false;
    // Counted from the sending, so a failed reply is not retried before the interval has passed
    // again.
    last_heartbeat_ = now;
    player_.log.cclog("心跳执行");
    const auto on_reply = [this](int result, const Json& reply) {
        if (result > 0)
            onEvents(json::list(reply, "event_list"));
    };
    player_.link.httpPost(request("updataEvent"), on_reply, heartbeat_tag);
    return true;
}

void Account::onEvents(const Json& event_list)
{
    // Several events of one kind in a reply lead to a single refresh; those without an id, or with
    // an unknown one, are passed over.
    std::set<int> seen;
    for (const auto& event : event_list) {
        const auto id = json::integer(event, "id");
        if (!id || !seen.insert(*id).second)
            continue;
        if (id == user_event_message) {
            player_.messages.updata_user_message(false);
        } else if (id == user_event_friends) {
            player_.friends.updata_user_friends();
        } else if (id == user_event_service) {
            player_.reminders.set_user_remind(Reminder::service_msg);
            player_.log.cclog("客服有信息");
        }
    }
}

} // namespace zizovu
