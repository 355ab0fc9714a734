#pragma once

#include "core/Json.h"

#include <functional>
#include <vector>

namespace zizovu {

class Player;

struct RedRow {
    std::string red_id;
    double money = 0;
    bool open = false;

    static RedRow read(const Json& row);
};
using RedList = std::vector<RedRow>;

/// The red packets that the server keeps for the player. Their amounts stay there: opening one credits nothing.
class RedPackets {
public:
    using Callback = std::function<void(bool success)>;

    explicit RedPackets(Player& player) : player_(player) {}

    /// As last fetched, with what has been opened since.
    const std::optional<RedList>& red_list() const { return red_list_; }
    void cleanRedData() { red_list_.reset(); }

    /// Both bring the list up to date before they call back, whatever has become of the caller.
    void getRedInfo(Callback callback);
    void openRedItem(const std::string& red_id, Callback callback);

    /// Turns the reminder on when one of these is unopened, and off when none is.
    void remindOf(const RedList& packets);

private:
    Player& player_;
    std::optional<RedList> red_list_;
};

} // namespace zizovu
