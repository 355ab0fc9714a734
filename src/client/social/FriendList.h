#pragma once

#include "base/LayerPara.h"
#include "engine/widgets/ListView.h"

namespace zizovu {

class Game;
struct FriendRow;

/// The first page of the friends dialog, where friends are also removed.
class FriendList {
public:
    FriendList(Game& game, Node& page, Callback on_own_row);

    /// Draws the list unless it is as last drawn, and leaves the remove mode.
    void resetFriendPanel();
    /// Whether a list has come that this page has not drawn, and whether the player is to be told of it.
    bool isBehind() const;
    bool hasNews() const;

private:
    void resetFriendList();
    void addRow(const FriendRow& entry, int position);
    void toggleRemoveMode();
    void setRemoveMode(bool on);
    void showInvitation();

    Game& game_;
    Node& page_;
    ListView& friendList_;
    Callback on_own_row_;
    std::optional<int> drawn_version_;
    std::vector<Weak<Node>> remove_buttons_;
    bool remove_mode_ = false;
};

} // namespace zizovu
