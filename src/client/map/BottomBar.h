#pragma once

#include "client/map/MapBar.h"

namespace zizovu {

class Game;

/// The five buttons on their shelf, with their badges.
class BottomBar {
public:
    BottomBar(Game& game, Node& main_ui);

    void updateBadges();
    void slideAway() { bar_.slide(true, 0.5); }
    void slideBack();

private:
    void openHatchery();

    Game& game_;
    Node& petButton_;
    Node& shopButton_;
    Node& dandanButton_;
    Node& awardButton_;
    Node& friendButton_;
    MapBar bar_;
};

} // namespace zizovu
