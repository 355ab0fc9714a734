#pragma once

#include "base/services/ServerLink.h"
#include "client/player/User.h"
#include "core/Clock.h"

namespace zizovu {

class Player;

/// What a heartbeat's reply can announce.
enum UserEvent { user_event_message, user_event_friends, user_event_service };

struct UserData {
    std::string user_name;
    std::optional<HeadIcon> icon_id;
};

/// The player as the server knows them. Without a login they are a guest: nothing is sent, and whatever would send
/// answers false.
class Account {
public:
    explicit Account(Player& player) : player_(player) {}

    /// The reply decides whether the local record or the server's copy wins. All that it leads to has ended when the
    /// link has nothing pending. The record must be loaded.
    void user_login();

    bool user_is_login() const { return user_id_.has_value(); }
    std::optional<UserId> get_user_id() const { return user_id_; }
    const std::string& get_user_name() const { return user_data_.user_name; }
    const UserData& get_user_data() const { return user_data_; }
    /// The day of the current run of daily logins.
    int user_login_count() const { return login_count_; }
    bool user_login_award() const { return login_award_; }

    /// A request that holds "act" and "user_id", to which the operation's own `fields` are added.
    Json request(std::string_view act) const;
    Json request(std::string_view act, Json fields) const;

    /// Claims today's award. If the server agrees, its message is shown and `award_str` granted, whatever has become of
    /// the caller; an answer that is lost is asked for again. Either way `on_done` is then told how long the grant's
    /// animation lasts.
    void get_login_award(const std::string& award_str, const std::function<void(double seconds)>& on_done);

    /// Sends the record, unless that could overwrite a better copy that failed to download.
    void upload();
    bool user_level_upload(int level_id, double score, int star);

    /// False as well for an empty name and for the current one.
    bool user_reset_name(const std::string& name, const ReplyCallback& callback = {});
    /// Noticing an uploaded picture completes a task.
    HeadIcon get_user_icon();
    void set_user_icon(const HeadIcon& icon);
    bool upload_user_icon(const std::string& name, const std::string& base64);

    /// The heartbeat: asks what is new, when more than `interval` seconds have passed since it last did.
    bool updata_user_event(double interval = 15);

private:
    void onLogin(const Json& reply);
    void synchronise(const Json& reply);
    /// Replaces the local record with the server's copy when that is a record, keeping the local one beside the file
    /// unless `keep_local` is false (because it was kept already).
    void download(bool server_has_copy, bool keep_local = true);
    void onEvents(const Json& event_list);

    Player& player_;
    std::optional<UserId> user_id_;
    UserData user_data_;
    int login_count_ = 0;
    bool login_award_ = false;
    bool awaiting_server_copy_ = false;
    Time last_heartbeat_ = 0;
};

} // namespace zizovu
