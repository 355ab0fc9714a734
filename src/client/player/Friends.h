#pragma once

#include "client/player/User.h"

#include <functional>
#include <vector>

namespace zizovu {

class Player;
struct MessageRow;

struct FriendRow {
    /// None in a guest's own row.
    std::optional<UserId> user_id;
    std::optional<std::string> user_name;
    std::optional<HeadIcon> icon_id;
    int level = 0;
    int star = 0;

    static FriendRow read(const Json& row);
};

/// The friends as last loaded, with the player's own row among them.
class Friends {
public:
    explicit Friends(Player& player) : player_(player) {}

    /// Does nothing for a guest and while a load is under way.
    void updata_user_friends();

    const std::vector<FriendRow>& get_user_friends() const { return rows_; }
    /// Grows with every load and every change of the own head; screens redraw when it has.
    int version() const { return version_; }

    /// Makes sure of the own row. True when its level or stars changed, and the rows were sorted by stars anew.
    bool reset_self_friend();
    void onOwnIconChanged();
    bool remove_local_friend(UserId user_id);

    /// Sends a friend request to the player with that id. The server's answer is shown, whatever it is.
    void add(const std::string& find_key, std::function<void(bool sent)> on_done);
    /// Both hold at once, whatever the server answers.
    void accept(const MessageRow& request);
    void remove(UserId user_id);

private:
    void onLoaded(const Json& friend_list);

    Player& player_;
    std::vector<FriendRow> rows_;
    int version_ = 0;
    bool loaded_before_ = false;
};

} // namespace zizovu
