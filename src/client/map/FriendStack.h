#pragma once

#include "client/player/Friends.h"
#include "core/Steps.h"
#include "engine/Node.h"

namespace zizovu {

class Game;

/// The heads of those who stand on one level. A tap fans them out into a column with names and stars.
class FriendStack : public Node {
public:
    /// With `to_the_left` the names open on that side.
    FriendStack(Engine& engine, Game& game, const std::vector<FriendRow>& rows, bool to_the_left);

private:
    Node& addHead(Game& game, const FriendRow& row, bool to_the_left);
    void fanOut();
    void foldIn();

    std::vector<Node*> frame_list_;
    bool open_enable_ = false;
    Throttle clicks_;
};

} // namespace zizovu
