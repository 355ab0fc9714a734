#pragma once

#include "engine/Node.h"

#include <map>

namespace zizovu {

class Game;

/// The nodes of one layout, by the level that each plays.
using LevelList = std::map<int, Node*>;

/// The layer over the map on which the player and their friends stand at the levels they have reached.
class FriendHeads : public Node {
public:
    using Node::Node;

    /// Builds the heads anew when the friends have changed, or after `forget`.
    void refresh(Game& game, const LevelList& level_list);
    void forget() { friend_index_.reset(); }

private:
    /// The list's version and length; removing a friend changes only the length.
    std::optional<std::pair<int, std::size_t>> friend_index_;
};

} // namespace zizovu
