#pragma once

#include "engine/widgets/ListView.h"

namespace zizovu {

class Game;
struct MessageRow;

/// The last page of the friends dialog: mails, some with items to claim, and friend requests.
class Mailbox {
public:
    Mailbox(Game& game, Node& page);

    /// Draws the messages unless they are as last drawn.
    void resetMailPanel();
    /// Whether messages have come that this page has not drawn, and whether the player is to be told of them.
    bool isBehind() const;
    bool hasNews() const;

private:
    void addRow(const MessageRow& message);
    void addItemIcons(Node& itemLayer, std::string_view award_str);
    /// Shows one of the row's buttons. Whatever it does, the row then leaves.
    void offer(Node& row, std::string_view button, std::function<void()> action);

    Game& game_;
    ListView& mailList_;
    Node& newsLabel_;
    std::optional<int> drawn_version_;
};

} // namespace zizovu
